#pragma once

// Whether the level-scene controller is present and its ride is under way. The ride ambience
// asks this; until that controller exists there is never a ride in progress.
bool levelSceneIsInGame();
