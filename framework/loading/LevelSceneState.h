#pragma once

// Whether the level-scene controller is present and its ride is under way. The ride ambience
// asks this.
bool levelSceneIsInGame();
