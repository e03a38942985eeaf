/*
 * Checks text lookup and language switching against JSON tables in the assets folder, where a
 * file's name without its extension is the language's name. The fixture writes the tables, then
 * each test queries or switches platform::localization(), which starts in English.
 */
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

class LocalizationTest : public platformtest::PlatformFixture {
protected:
    LocalizationTest() {
        // "Odd" holds a number and the Japanese table lacks "Coins", so both ways of having no
        // usable text are covered.
        writeAsset("Localization/English.json", R"({"Play": "Play", "Coins": "Coins", "Odd": 3})");
        writeAsset("Localization/Japanese.json", R"({"Play": "プレイ"})");
        writeAsset("Localization/Broken.json", R"({"Play": )");
        writeAsset("Localization/notes.txt", "not a table");
    }
};

TEST_F(LocalizationTest, TextsComeFromTheCurrentLanguagesTable) {
    auto& l10n = platform::localization();
    EXPECT_EQ(l10n.language(), "English");
    // Broken is listed because names come from the .json files without their content being
    // checked; notes.txt is left out by its extension.
    EXPECT_EQ(l10n.languages(), (std::vector<std::string>{"Broken", "English", "Japanese"}));
    EXPECT_EQ(l10n.text("Play"), "Play");
    EXPECT_EQ(l10n.text("Odd"), "Odd") << "a value that is not text is skipped";
    EXPECT_FALSE(l10n.find("Missing"));
    EXPECT_EQ(l10n.text("Missing"), "Missing");

    std::vector<std::string> changes;
    auto connection = l10n.languageChanged().connect([&](const std::string& name) { changes.push_back(name); });
    EXPECT_TRUE(l10n.setLanguage("Japanese"));
    // Choosing the current language again succeeds but signals nothing, hence the single change
    // below.
    EXPECT_TRUE(l10n.setLanguage("Japanese"));
    EXPECT_EQ(changes, std::vector<std::string>{"Japanese"});
    EXPECT_EQ(l10n.text("Play"), "プレイ");
    EXPECT_EQ(l10n.text("Coins"), "Coins");
}

TEST_F(LocalizationTest, ALanguageWithoutAUsableTableKeepsTheCurrentOne) {
    auto& l10n = platform::localization();
    // Klingon has no file and Broken does not parse; the other names are not bare names and are
    // refused as such.
    for (const char* name : {"Klingon", "Broken", "../English", "Localization/English", ""}) {
        EXPECT_FALSE(l10n.setLanguage(name)) << name;
        EXPECT_EQ(l10n.language(), "English");
    }
    EXPECT_TRUE(engine::Log::contains("localisation table missing: Klingon"));
    EXPECT_TRUE(engine::Log::contains("malformed JSON in localisation table Broken"));
    EXPECT_TRUE(engine::Log::contains("language name refused: ../English"));
    EXPECT_EQ(l10n.text("Play"), "Play");
}

}  // namespace
