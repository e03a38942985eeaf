#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "services/promotion/PromotionTypes.h"

// The promotion's cache in the data folder: the JSON texts in "Cache/JsonData", the icons in
// "Cache/Texture/Highly" and "Cache/Texture/Common". Its files are outside input: they are reached
// only through the platform's files, by bare names, and a path that leaves "Cache" once its links
// are followed is neither read nor written.
class PromotionCache {
public:
    // The JSON folder, made (and logged) when missing; nothing without a usable data folder.
    std::optional<std::filesystem::path> jsonFolder() const;
    // A cached JSON text; nothing (logged) when it cannot be read.
    std::optional<std::string> readJson(std::string_view fileName) const;
    bool hasJson(std::string_view fileName) const;
    bool writeJson(std::string_view fileName, std::string_view text) const;
    // The cached icon `fileName` of that list as a texture named `textureName`; nothing when it is
    // missing or not a PNG picture.
    std::optional<engine::Texture> icon(PromotionType type, std::string_view fileName, std::string textureName) const;

private:
    std::optional<std::filesystem::path> inside(std::string_view subfolder, std::string_view fileName) const;
};
