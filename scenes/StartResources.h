#pragma once

namespace scenes {

// Registers the typed resources loaded by path from the lobby on: the clips under "Music/",
// the avatars, the rank medals and the promotion icon's glitter frames.
void registerStartResources();

}  // namespace scenes
