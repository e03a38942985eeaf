#pragma once
#include <string>

namespace engine {

// An image as the headless engine knows it: its name and size. Scene code makes the textures
// that materials show.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace engine
