#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Service.h"
#include "platform/Signal.h"

namespace platform {

// The interface texts by key, in the current language. Languages go by name ("English",
// "ChineseSimplified", "Japanese" ...).
class Localization : public Service {
public:
    // Switches to `name` when its table can be read; otherwise logs, keeps the current language and
    // returns false. Listeners hear a change (not a repeat of the current language).
    virtual bool setLanguage(const std::string& name) = 0;
    virtual const std::string& language() const = 0;
    // Every language a table exists for, sorted.
    virtual std::vector<std::string> languages() const = 0;
    virtual std::optional<std::string> find(const std::string& key) const = 0;
    // The text of `key`, or the key itself when the table has none (so a gap shows, not a blank).
    std::string text(const std::string& key) const { return find(key).value_or(key); }

    Signal<const std::string&>& languageChanged() { return languageChanged_; }

protected:
    void raiseChanged(const std::string& language) const { languageChanged_.emit(language); }

private:
    Signal<const std::string&> languageChanged_;
};

// Tables are JSON objects of key to text in the assets, "Localization/<Language>.json", read when
// first needed. Starts in English.
class HeadlessLocalization : public Localization {
public:
    static constexpr const char* kFolder = "Localization";

    bool setLanguage(const std::string& name) override;
    const std::string& language() const override { return language_; }
    std::vector<std::string> languages() const override;
    std::optional<std::string> find(const std::string& key) const override;

    // A language name is letters and digits only: it picks a file, so nothing else gets through.
    static bool isLanguageName(const std::string& name);

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    const Table* table(const std::string& language) const;

    std::string language_ = "English";
    mutable std::map<std::string, std::optional<Table>, std::less<>> tables_;
};

}  // namespace platform
