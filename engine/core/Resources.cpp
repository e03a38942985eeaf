/*
 * Resolves paths to object templates, typed assets and text. Builders and assets sit in one
 * process-wide registry and must be registered before they are looked up, while the templates
 * built from them are cached in the current World. Typed assets are handed out as raw pointers
 * that the registry still owns; text is read from disk again on each call.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// std::less<> lets templates be searched with a string_view without building a string. Assets are
// keyed by path and exact type, so a clip and a sprite may share one path.
struct Registry {
    std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> assets;
    std::filesystem::path assetsRoot = "assets";
};
Registry& registry() {
    static Registry r;
    return r;
}

// Asset paths are plain relative names: no root, no "..", no empty parts.
bool isPlainRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: "Music/" leaves start at
    // 6, equal to the size, and the empty last part is refused.
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}
}  // namespace

// Registering a path again replaces its builder, but a template already cached in the World stays
// in use, since load() looks there first.
void Resources::registerTemplate(const std::string& path, TemplateBuilder builder) {
    registry().templates[path] = std::move(builder);
}

bool Resources::hasTemplate(std::string_view path) {
    return registry().templates.find(path) != registry().templates.end();
}

const Object* Resources::load(std::string_view path) {
    auto& cache = world().templates;
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    auto it = registry().templates.find(path);
    if (it == registry().templates.end()) {
        Log::error("resource not found: " + std::string(path));
        return nullptr;
    }
    auto built = it->second();
    const Object* result = built.get();
    cache.emplace(std::string(path), std::move(built));
    return result;
}

void Resources::registerAny(const std::string& path, std::type_index type, std::shared_ptr<const void> value) {
    // Replacing an entry drops the registry's hold on the old value, so pointers obtained earlier
    // must not be used after that.
    registry().assets[{path, type}] = std::move(value);
}

const void* Resources::findAny(std::string_view path, std::type_index type, bool logMissing) {
    auto it = registry().assets.find({std::string(path), type});
    if (it == registry().assets.end()) {
        if (logMissing) Log::error("resource not found: " + std::string(path));
        return nullptr;
    }
    return it->second.get();
}

std::vector<std::pair<std::string, const void*>> Resources::listAny(std::string_view folder, std::type_index type) {
    std::string prefix(folder);
    // The added slash keeps "Music" from matching "Musical/x". An empty folder stays empty and
    // lists the top-level assets.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::pair<std::string, const void*>> out;
    for (const auto& [key, value] : registry().assets) {
        if (key.second != type || key.first.compare(0, prefix.size(), prefix) != 0) continue;
        // A further slash means a subfolder: "Music/old/x" is not directly in "Music/".
        if (key.first.find('/', prefix.size()) != std::string::npos) continue;
        out.emplace_back(key.first, value.get());
    }
    return out;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    if (!isPlainRelative(path)) {
        Log::error("resource path refused: " + std::string(path));
        return std::nullopt;
    }
    namespace fs = std::filesystem;
    const fs::path root = registry().assetsRoot;
    fs::path file = root / fs::path(std::string(path));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        // Without an extension: the first file in the folder with that stem.
        file.clear();
        // The path "texts/intro" searches "texts" for files whose stem is "intro", such as
        // "intro.txt". A folder that cannot be opened yields no candidates.
        const fs::path wanted = root / fs::path(std::string(path));
        std::vector<fs::path> candidates;
        for (const auto& entry : fs::directory_iterator(wanted.parent_path(), ec))
            if (entry.is_regular_file() && entry.path().stem() == wanted.filename()) candidates.push_back(entry.path());
        // Directory order is unspecified, so sorting makes the choice repeatable: "intro.json"
        // wins over "intro.txt".
        std::sort(candidates.begin(), candidates.end());
        if (!candidates.empty()) file = candidates.front();
    }
    if (file.empty()) {
        Log::error("resource not found: " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::error("resource unreadable: " + std::string(path));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty string, distinct from the nullopt returned on failure.
    return text.str();
}

void Resources::setAssetsRoot(std::filesystem::path root) { registry().assetsRoot = std::move(root); }
const std::filesystem::path& Resources::assetsRoot() { return registry().assetsRoot; }

}  // namespace engine
