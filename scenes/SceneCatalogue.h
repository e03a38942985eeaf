#pragma once
#include <string>

namespace scenes {

// Registers every scene and template of the game with the engine; safe to call more than once.
void registerAll();
// The scene the application boots into.
std::string firstScene();

}  // namespace scenes
