/*
 * Looks up interface texts in one JSON file per language, each read on first use and then kept in
 * memory. Both setLanguage and find go through table(), which gives null for a language whose file
 * can't be read. Names are filtered by isLanguageName before a switch and when the folder is
 * listed.
 */
#include "platform/Localization.h"

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace platform {
namespace {
constexpr std::string_view kExtension = ".json";
}

bool HeadlessLocalization::isLanguageName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

const HeadlessLocalization::Table* HeadlessLocalization::table(const std::string& language) const {
    if (auto it = tables_.find(language); it != tables_.end()) return it->second ? &*it->second : nullptr;
    // The empty slot is stored before the file is read, so a failed load is remembered too: later
    // calls return null without reading or logging again.
    std::optional<Table>& slot = tables_[language];
    const Files files;
    const auto folder = files.assetPath(kFolder);
    const auto file = folder ? files.join(*folder, language + std::string(kExtension)) : std::nullopt;
    const auto text = file ? files.read(*file) : std::nullopt;
    if (!text) {
        engine::Log::error("localisation table missing: " + language);
        return nullptr;
    }
    const auto json = parseJson(*text, "localisation table " + language);
    if (!json || !json->is_object()) {
        if (json) engine::Log::error("localisation table is not an object: " + language);
        return nullptr;
    }
    Table entries;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string()) entries.emplace(key, value.get<std::string>());
        else engine::Log::warning("localisation entry is not text: " + language + " " + key);
    }
    // Map nodes don't move when other languages are added and no entry is erased, so the returned
    // pointer holds for this object's lifetime.
    slot = std::move(entries);
    return &*slot;
}

bool HeadlessLocalization::setLanguage(const std::string& name) {
    if (!isLanguageName(name)) {
        engine::Log::error("language name refused: " + name);
        return false;
    }
    if (!table(name)) return false;
    if (name == language_) return true;
    // Set before the event, so a listener that looks up a text gets the new language.
    language_ = name;
    raiseChanged(language_);
    return true;
}

std::vector<std::string> HeadlessLocalization::languages() const {
    std::vector<std::string> out;
    const Files files;
    const auto folder = files.assetPath(kFolder);
    if (!folder) return out;
    for (const std::string& name : files.list(*folder)) {
        // The name must be longer than the extension, so a bare ".json" is skipped; "English.json"
        // has 12 characters, and less 5 that leaves "English".
        if (name.size() <= kExtension.size() || name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
            continue;
        std::string language = name.substr(0, name.size() - kExtension.size());
        if (isLanguageName(language)) out.push_back(std::move(language));
    }
    return out;
}

std::optional<std::string> HeadlessLocalization::find(const std::string& key) const {
    const Table* entries = table(language_);
    if (!entries) return std::nullopt;
    if (auto it = entries->find(key); it != entries->end()) return it->second;
    return std::nullopt;
}

}  // namespace platform
