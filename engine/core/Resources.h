#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Object;

// Things loaded by path: object templates (builders registered by the game), typed assets
// (clips, sprites) and text assets read from the assets folder. A missing path is logged.
class Resources {
public:
    using TemplateBuilder = std::function<std::unique_ptr<Object>()>;

    static void registerTemplate(const std::string& path, TemplateBuilder builder);
    static bool hasTemplate(std::string_view path);
    // The template at `path`, built once per App; instantiate() it to use it. nullptr when missing.
    static const Object* load(std::string_view path);

    template <class T>
    static void registerAsset(const std::string& path, T value) {
        registerAny(path, typeid(T), std::make_shared<T>(std::move(value)));
    }
    template <class T>
    static const T* get(std::string_view path) {
        return static_cast<const T*>(findAny(path, typeid(T), true));
    }
    template <class T>
    static bool has(std::string_view path) {
        return findAny(path, typeid(T), false) != nullptr;
    }
    // Every asset of type T directly in `folder` ("Music/" holds "Music/x"), in path order.
    template <class T>
    static std::vector<std::pair<std::string, const T*>> getAll(std::string_view folder) {
        std::vector<std::pair<std::string, const T*>> out;
        for (auto& [path, ptr] : listAny(folder, typeid(T))) out.emplace_back(path, static_cast<const T*>(ptr));
        return out;
    }

    // A text asset: the file under the assets folder whose path without extension is `path`
    // (or the exact file). Only plain relative paths are accepted.
    static std::optional<std::string> loadText(std::string_view path);
    static void setAssetsRoot(std::filesystem::path root);
    static const std::filesystem::path& assetsRoot();

private:
    static void registerAny(const std::string& path, std::type_index type, std::shared_ptr<const void> value);
    static const void* findAny(std::string_view path, std::type_index type, bool logMissing);
    static std::vector<std::pair<std::string, const void*>> listAny(std::string_view folder, std::type_index type);
};

}  // namespace engine
