#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace platform {

// A texture from the bytes of a PNG file, named `name`: the signature and a sound header chunk
// (its size, its checksum, a bit depth its colour type allows) make it a picture. Anything else
// reads as nothing, so a file that only claims to be an image is never shown.
std::optional<engine::Texture> textureFromPng(std::string_view bytes, std::string name);

}  // namespace platform
