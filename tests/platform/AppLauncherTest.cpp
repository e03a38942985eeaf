/*
 * Checks the package id rule, the store page address and URL escaping as free functions, then the
 * launcher that applies them. Tests act through platform::launcher() and look at the headless
 * launcher's lists of launched packages and opened addresses, so a refused request must both
 * return false and leave no entry.
 */
#include <string>

#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

TEST(PackageNames, OnlyAndroidPackageIdsPass) {
    struct Case {
        const char* id;
        bool valid;
    };
    // An id passes with at least two parts joined by single dots, each starting with an ASCII
    // letter and going on with letters, digits or underscores. So "com" fails for its single part,
    // "com..game" for an empty one and "com.1game" for its leading digit.
    const Case cases[] = {
        {"com.studio.game", true},   {"com.Studio.game_2", true}, {"a.b", true},
        {"com.example;reboot", false}, {"../x", false},           {"com", false},
        {"", false},                 {"com..game", false},        {"com.game.", false},
        {".com.game", false},        {"com.1game", false},        {"com._game", false},
        {"com.ga me", false},        {"com.game/x", false},       {"com.gäme", false},
        {"com.game&id=x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::isValidPackageName(c.id), c.valid) << c.id;
}

TEST(PackageNames, StorePagesCarryTheEncodedIdAndOnlyValidOnes) {
    EXPECT_EQ(platform::storePageUrl("com.studio.game"), "market://details?id=com.studio.game");
    EXPECT_EQ(platform::storePageUrl("com.example;reboot"), "");
    // Escaping works on UTF-8 bytes: é is the two bytes C3 A9 and so becomes two escapes.
    EXPECT_EQ(platform::urlEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

class AppLauncherTest : public platformtest::PlatformFixture {};

TEST_F(AppLauncherTest, LaunchesOnlyInstalledValidPackagesAndOpensTheirStorePage) {
    auto& launcher = platform::headlessLauncher();
    launcher.install("com.studio.game");
    EXPECT_TRUE(platform::launcher().isInstalled("com.studio.game"));
    EXPECT_TRUE(platform::launcher().launch("com.studio.game"));
    // This id is well formed but was never installed; the next two fail on their form.
    EXPECT_FALSE(platform::launcher().launch("com.studio.other"));
    EXPECT_FALSE(platform::launcher().launch("com.example;reboot"));
    EXPECT_FALSE(platform::launcher().launch("../x"));
    EXPECT_TRUE(engine::Log::contains("package id refused: com.example;reboot"));
    EXPECT_EQ(launcher.launched(), std::vector<std::string>{"com.studio.game"});

    // A store page needs a valid id, not an installed package.
    EXPECT_TRUE(platform::launcher().openStorePage("com.studio.other"));
    EXPECT_FALSE(platform::launcher().openStorePage("../x"));
    EXPECT_EQ(launcher.openedUrls(), std::vector<std::string>{"market://details?id=com.studio.other"});
}

TEST_F(AppLauncherTest, OpensHttpsAndStorePagesOnly) {
    auto& launcher = platform::headlessLauncher();
    for (const char* url : {"https://store.example.com/app", "market://details?id=com.studio.game"})
        EXPECT_TRUE(platform::launcher().openUrl(url)) << url;
    for (const char* url : {"http://store.example.com/app", "intent://x#Intent;end", "file:///sdcard/x",
                            "javascript:alert(1)", "https://", "https://a b", ""})
        EXPECT_FALSE(platform::launcher().openUrl(url)) << url;
    EXPECT_EQ(launcher.openedUrls().size(), 2u);
}

}  // namespace
