/*
 * Guards file access by comparing paths with the data and assets folders before touching the disk.
 * Two kinds of check exist: isUnder compares spellings only, while resolvesInside first follows
 * links through resolved(). Callers usually build a path with dataPath or assetPath plus join,
 * then hand it to read or write, which check the folder again.
 */
#include "platform/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Works on the spelling alone: relative paths are taken from the current directory and "." and
// ".." are folded, but links are not followed. Empty means failure, which isUnder turns into
// false.
fs::path normalised(const fs::path& p) {
    std::error_code ec;
    fs::path absolute = fs::absolute(p, ec);
    if (ec) return {};
    return absolute.lexically_normal();
}

// True when `path` is `root` or lies below it, judged on the normalised spelling.
bool isUnder(const fs::path& path, const fs::path& root) {
    if (root.empty() || path.empty()) return false;
    const fs::path p = normalised(path), r = normalised(root);
    if (p.empty() || r.empty()) return false;
    auto pi = p.begin();
    // Comparing part by part, not as text, keeps "/data2/x" from counting as below "/data".
    for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
        if (ri->empty()) continue;  // the trailing "" of "dir/"
        if (pi == p.end() || *pi != *ri) return false;
    }
    return true;
}

std::optional<fs::path> below(const fs::path& root, std::string_view subfolder, const char* what) {
    if (root.empty()) {
        engine::Log::error(std::string("no ") + what + " folder");
        return std::nullopt;
    }
    if (subfolder.empty()) return root;
    if (!Files::isPlainRelative(subfolder)) {
        engine::Log::error("folder refused: " + std::string(subfolder));
        return std::nullopt;
    }
    return root / fs::path(std::string(subfolder));
}

// The path with every link along it followed, one part at a time, dangling links and links to
// links included; empty when it cannot be resolved or the links go round in a loop.
fs::path resolved(const fs::path& p) {
    // The parts still to visit wait in a queue, and `out` holds the stretch already free of links.
    // A link's target goes back to the front of the queue, so links inside the target are followed
    // as well.
    const fs::path start = normalised(p);
    if (start.empty()) return {};
    std::deque<fs::path> parts(start.begin(), start.end());
    fs::path out;
    int hops = 0;
    while (!parts.empty()) {
        const fs::path part = parts.front();
        parts.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // `out` has no links left in it, so its textual parent is the real parent.
            out = out.parent_path();
            continue;
        }
        if (part == start.root_path() || part == start.root_directory()) {
            out = part;
            continue;
        }
        out /= part;
        std::error_code ec;
        // A part that does not exist is no link and is simply kept, so a file yet to be created
        // can still be resolved.
        if (!fs::is_symlink(fs::symlink_status(out, ec))) continue;
        constexpr int kMostHops = 40;
        const fs::path target = fs::read_symlink(out, ec);
        // A loop of links would refill the queue forever; the 41st link gives up.
        if (ec || ++hops > kMostHops) return {};
        // A relative target counts from the folder holding the link. With /a/link pointing to
        // ../b, the path /a/link/f goes back to /a with "..", "b", "f" queued, and ends as /b/f.
        out = out.parent_path();
        if (target.is_absolute()) out.clear();
        parts.insert(parts.begin(), target.begin(), target.end());
    }
    return out;
}

}  // namespace

// Without a running App the path is empty, and isUnder then refuses whatever is asked of the data
// folder.
fs::path Files::dataFolder() const { return engine::App::exists() ? engine::App::current().dataFolder() : fs::path{}; }

fs::path Files::assetsFolder() const { return engine::Resources::assetsRoot(); }

bool Files::isBareName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is needed, because a view made from the literal alone would stop at the NUL and
    // never search for it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Empty parts fail as bare names, so "", "/a", "a/" and "a//b" are all refused.
bool Files::isPlainRelative(std::string_view path) {
    std::size_t start = 0;
    for (;;) {
        const auto slash = path.find('/', start);
        if (!isBareName(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start)))
            return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool Files::isInDataFolder(const fs::path& path) const { return isUnder(path, dataFolder()); }
bool Files::isInAssets(const fs::path& path) const { return isUnder(path, assetsFolder()); }

bool Files::resolvesInside(const fs::path& path, const fs::path& folder) const {
    // The data and assets folders are resolved too, since they may themselves be reached through a
    // link, and a resolved path must be compared with a resolved root.
    const fs::path realFolder = resolved(folder);
    if (realFolder.empty()) return false;
    if (!isUnder(realFolder, resolved(dataFolder())) && !isUnder(realFolder, resolved(assetsFolder()))) return false;
    return isUnder(resolved(path), realFolder);
}

std::optional<fs::path> Files::join(const fs::path& folder, std::string_view name) const {
    if (!isBareName(name)) {
        engine::Log::error("file name refused: " + std::string(name));
        return std::nullopt;
    }
    if (!isInDataFolder(folder) && !isInAssets(folder)) {
        engine::Log::error("folder refused: " + folder.string());
        return std::nullopt;
    }
    return folder / fs::path(std::string(name));
}

std::optional<fs::path> Files::dataPath(std::string_view subfolder) const { return below(dataFolder(), subfolder, "data"); }

std::optional<fs::path> Files::assetPath(std::string_view subfolder) const {
    return below(assetsFolder(), subfolder, "assets");
}

std::optional<std::string> Files::read(const fs::path& file) const {
    if (!isInDataFolder(file) && !isInAssets(file)) {
        engine::Log::error("read refused: " + file.string());
        return std::nullopt;
    }
    std::error_code ec;
    // A missing file, or a folder, gives no value without a log line; an absent file is an
    // ordinary answer here.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::error("file unreadable: " + file.string());
        return std::nullopt;
    }
    std::ostringstream bytes;
    // For an empty file this sets the fail state of `bytes`, not of `in`, so the result is an
    // empty string, not a missing value.
    bytes << in.rdbuf();
    if (in.bad()) {
        engine::Log::error("file unreadable: " + file.string());
        return std::nullopt;
    }
    return bytes.str();
}

bool Files::write(const fs::path& file, std::string_view bytes) const {
    // isInDataFolder also accepts the data folder itself, hence the second test.
    if (!isInDataFolder(file) || normalised(file) == normalised(dataFolder())) {
        engine::Log::error("write refused: " + file.string());
        return false;
    }
    std::error_code ec;
    // The error is not looked at here: if the folder is still missing, opening the scratch file
    // fails and is reported below.
    fs::create_directories(file.parent_path(), ec);
    // A scratch name of this process and this write alone, so two writers of one file (two runs on
    // one data folder) never write into each other's scratch file.
    static std::atomic<unsigned> writes{0};
    // The scratch file sits beside its target, which keeps the rename within one folder, where it
    // replaces the old file in a single step.
    fs::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++writes);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the test brings out errors that buffered bytes would hide. The stream
        // closes at the end of this block, before the rename.
        out.flush();
        if (!out) {
            engine::Log::error("file not written: " + file.string());
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // Logged before the cleanup, because removing the scratch file overwrites `ec`.
        engine::Log::error("file not written: " + file.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool Files::remove(const fs::path& file) const {
    if (!isInDataFolder(file) || normalised(file) == normalised(dataFolder())) {
        engine::Log::error("remove refused: " + file.string());
        return false;
    }
    std::error_code ec;
    // False also when there was nothing to remove.
    return fs::remove(file, ec) && !ec;
}

bool Files::exists(const fs::path& file) const {
    if (!isInDataFolder(file) && !isInAssets(file)) return false;
    std::error_code ec;
    return fs::exists(file, ec);
}

bool Files::makeFolder(const fs::path& folder) const {
    if (!isInDataFolder(folder)) {
        engine::Log::error("folder refused: " + folder.string());
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) engine::Log::error("folder not made: " + folder.string() + ": " + ec.message());
    // Judged by what is there afterwards, so a folder that already existed counts as success.
    return fs::is_directory(folder, ec);
}

std::vector<std::string> Files::list(const fs::path& folder) const {
    std::vector<std::string> names;
    if (!isInDataFolder(folder) && !isInAssets(folder)) return names;
    std::error_code ec;
    // When the folder cannot be opened the iterator starts at its end, and the list stays empty.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
