#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The app's two folders: the persistent data folder (read and write) and the read-only assets.
// Names that come from outside (JSON, records) are joined only as bare file names, so they can
// never reach another folder; writes go through a temporary file and a rename, so a file is either
// the old one or the new one, never half written. Failures are logged and read as no value / false.
class Files {
public:
    // The running App's data folder (empty when it has none) and the engine's assets root.
    std::filesystem::path dataFolder() const;
    std::filesystem::path assetsFolder() const;

    // A plain file name: not empty, not "." or "..", without '/', '\\' or NUL.
    static bool isBareName(std::string_view name);
    // Bare names joined by '/', as code spells its own folders ("Cache/JsonData").
    static bool isPlainRelative(std::string_view path);

    // `name` inside `folder`, where `folder` is the data or assets folder or a folder below them.
    std::optional<std::filesystem::path> join(const std::filesystem::path& folder, std::string_view name) const;
    // A folder below the data folder (the folder itself for ""); nothing without a data folder.
    std::optional<std::filesystem::path> dataPath(std::string_view subfolder = {}) const;
    std::optional<std::filesystem::path> assetPath(std::string_view subfolder = {}) const;

    // Reading works in either folder; writing, removing and making folders only in the data folder.
    std::optional<std::string> read(const std::filesystem::path& file) const;
    bool write(const std::filesystem::path& file, std::string_view bytes) const;
    bool remove(const std::filesystem::path& file) const;
    bool exists(const std::filesystem::path& file) const;
    bool makeFolder(const std::filesystem::path& folder) const;
    // The names of the regular files in `folder`, sorted; empty when it is missing.
    std::vector<std::string> list(const std::filesystem::path& folder) const;

    bool isInDataFolder(const std::filesystem::path& path) const;
    bool isInAssets(const std::filesystem::path& path) const;
    // Whether `path`, with every link along it followed, still lies inside `folder`, and `folder`,
    // links followed, inside the data or assets folder. A link planted in a cache folder cannot
    // lead a read or a write anywhere else.
    bool resolvesInside(const std::filesystem::path& path, const std::filesystem::path& folder) const;
};

}  // namespace platform
