/*
 * Reads and writes the promotion's cached texts and icons through the platform's file layer. File
 * access by name passes through inside(), which builds the path and checks where it really leads;
 * readJson, writeJson and icon touch the contents only after that. Failures come back as an empty
 * result or false, not as exceptions of its own.
 */
#include "services/promotion/PromotionCache.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/PngTexture.h"

namespace fs = std::filesystem;

namespace {
// The boundary for the link checks: a resolved path has to stay under this folder, not under its
// particular subfolder.
constexpr std::string_view kRoot = "Cache";
constexpr std::string_view kJson = "Cache/JsonData";
constexpr std::string_view kHighlyIcons = "Cache/Texture/Highly";
constexpr std::string_view kCommonIcons = "Cache/Texture/Common";
}  // namespace

std::optional<fs::path> PromotionCache::inside(std::string_view subfolder, std::string_view fileName) const {
    const platform::Files& files = platform::files();
    const auto root = files.dataPath(kRoot);
    const auto folder = files.dataPath(subfolder);
    if (!root || !folder) return std::nullopt;
    // The join can refuse a name, and the result is then empty before any link is followed.
    const auto file = files.join(*folder, fileName);
    if (!file) return std::nullopt;
    if (!files.resolvesInside(*file, *root)) {
        engine::Log::error("promotion cache: refused, it leads outside the cache: " + file->string());
        return std::nullopt;
    }
    return file;
}

std::optional<fs::path> PromotionCache::jsonFolder() const {
    const platform::Files& files = platform::files();
    const auto root = files.dataPath(kRoot);
    const auto folder = files.dataPath(kJson);
    if (!root || !folder) return std::nullopt;
    // A folder that exists but leads outside does not return here; it goes on to the making step,
    // where the second check refuses it.
    if (files.exists(*folder) && files.resolvesInside(*folder, *root)) return folder;
    engine::Log::info("promotion cache: making " + folder->string());
    if (!files.makeFolder(*folder) || !files.resolvesInside(*folder, *root)) {
        engine::Log::error("promotion cache: no folder " + folder->string());
        return std::nullopt;
    }
    return folder;
}

std::optional<std::string> PromotionCache::readJson(std::string_view fileName) const {
    const auto file = inside(kJson, fileName);
    if (!file) return std::nullopt;
    auto text = platform::files().read(*file);
    if (!text) engine::Log::error("promotion cache: cannot read " + file->string());
    return text;
}

// Tests only that the path exists, without the link check, so true does not promise that readJson
// will succeed.
bool PromotionCache::hasJson(std::string_view fileName) const {
    const auto folder = platform::files().dataPath(kJson);
    const auto file = folder ? platform::files().join(*folder, fileName) : std::nullopt;
    return file && platform::files().exists(*file);
}

bool PromotionCache::writeJson(std::string_view fileName, std::string_view text) const {
    const auto file = inside(kJson, fileName);
    // False covers both a refused path and a failed write; callers cannot tell them apart.
    return file && platform::files().write(*file, text);
}

std::optional<engine::Texture> PromotionCache::icon(PromotionType type, std::string_view fileName,
                                                    std::string textureName) const {
    // Any type other than Highly uses the common folder.
    const std::string_view folder = type == PromotionType::Highly ? kHighlyIcons : kCommonIcons;
    const auto base = platform::files().dataPath(folder);
    const auto candidate = base ? platform::files().join(*base, fileName) : std::nullopt;
    // Existence is tested before inside(), so an icon not cached yet gives an empty result without
    // reaching that method's error log.
    if (!candidate || !platform::files().exists(*candidate)) return std::nullopt;
    const auto file = inside(folder, fileName);
    if (!file) return std::nullopt;
    const auto bytes = platform::files().read(*file);
    if (!bytes) return std::nullopt;
    return platform::textureFromPng(*bytes, std::move(textureName));
}
