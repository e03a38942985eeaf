// In each state of the lobby every button the player should press is on screen and uncovered;
// what cannot be pressed is locked on purpose or lies under the panel in front.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ride/killrace/TimeChallengeController.h"
#include "services/promotion/PromotionGameManager.h"
#include "support/Sim.h"

namespace {

// The widgets `show` marks "(cannot press)".
std::set<std::string> unpressable(sim::Sim& sim) {
    std::set<std::string> names;
    std::istringstream lines(sim.screen());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("(cannot press)") == std::string::npos) continue;
        std::istringstream words(line);
        std::string kind, name;
        words >> kind >> name;
        names.insert(name);
    }
    return names;
}

std::set<std::string> levels(int from, int to) {
    std::set<std::string> names;
    for (int i = from; i <= to; ++i) names.insert("Level_" + std::to_string(i));
    return names;
}

TEST(LobbyLayout, EveryStateLeavesItsOwnButtonsToTheFinger) {
    // Levels 1 and 16 are open.
    std::set<std::string> panel = levels(2, 15);
    panel.insert("Button_Setting");
    // The notice lies over the whole panel but for the play button and the bars.
    std::set<std::string> notice = levels(1, 16);
    for (const char* under : {"Button_Setting", "Toggle_RandomWeather", "Button_MapBack", "Track_beach", "Track_city",
                              "Track_desert", "Track_town", "Track_port", "Track_canyon"})
        notice.insert(under);
    // So does the map level panel beside it: its maps, cells and promoted tile.
    for (int map = 1; map <= 6; ++map) notice.insert("ChooseMapBtn" + std::to_string(map));
    for (int cell = 1; cell <= 20; ++cell) notice.insert("MapLevel_" + std::to_string(cell));
    const std::set<std::string> underTheReel = {"Button_Play", "Button_FreeCoins"};
    const std::set<std::string> underTheStore = {"Button_PrizeReel", "Button_StoreBundle", "Button_RateUs",   "Button_Play",
                                                 "ButtonRate",       "Button_FreeCoins",   "AdsPromotionIcon"};
    // The calendar covers the whole lobby.
    std::set<std::string> underTheCalendar = underTheStore;
    for (const char* under : {"Button_Home", "Button_Map", "Button_Shop", "Button_Rank", "Button_SpecialOffer",
                              "Button_Profile", "Button_Add", "Button_Setting"})
        underTheCalendar.insert(under);
    struct Case {
        const char* state;
        std::vector<std::string> taps;
        std::set<std::string> unpressable;
        bool rewardDue = false;
    };
    const std::vector<Case> cases = {
        {"home", {}, {}},
        {"daily calendar", {}, underTheCalendar, true},
        {"level panel", {"Button_Play"}, panel},
        {"bonus notice", {"Button_Play", "Level_16", "Button_Play"}, notice},
        {"reel", {"Button_PrizeReel"}, underTheReel},
        {"ticket store", {"Button_PrizeReel", "Button_TicketStore"}, underTheReel},
        {"store bundle", {"Button_StoreBundle"}, underTheStore},
        {"store bundle, free items", {"Button_StoreBundle", "Button_FreeTab"}, underTheStore},
        {"store bundle, owned items", {"Button_StoreBundle", "Button_OwnedTab"}, underTheStore},
        {"cash bundle", {"Button_Add"}, {}},
    };
    for (const Case& c : cases) {
        sim::SimOptions options;
        sim::Sim sim{std::move(options)};
        // One of our other games, so the lobby's promotion icon is live.
        auto& promotion = sim::spawnWith<PromotionGameManager>("PromotionGameManager");
        sim.frames(1);
        CommonPromotionGameInfo other;
        other.gameName = "Other";
        other.commonGamePackageId = "com.example.other";
        other.commonGameIconTexture.name = "sky_kite";
        promotion._commonPromotionGameList.push_back(other);
        platform::headlessAds().setVideoReady(true);
        sim.store().setInt("PlayerMoney", 1000);
        for (int n = 1; n <= 16; ++n) sim.store().setString("level" + std::to_string(n) + "Unlocked", n == 1 || n == 16 ? "true" : "false");
        if (!c.rewardDue) sim.store().setString("Day1Bonus", "true");
        TimeChallengeController::refuseTimes = TimeChallengeController::maxRefuseTimes;
        sim.load("Start");
        sim.seconds(0.2f);
        for (const std::string& name : c.taps) {
            ASSERT_TRUE(sim.tap(name)) << c.state << ": " << name;
            sim.frames(1);
        }
        EXPECT_EQ(unpressable(sim), c.unpressable) << c.state << "\n" << sim.screen();
    }
}

}  // namespace
