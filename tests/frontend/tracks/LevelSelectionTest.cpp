// The level grid of the selected track, its tip line, the bonus notice, the weather switch and
// the way into the ride.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/windows/UIMainController.h"
#include "frontend/LobbyHarness.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/tracks/levelScript.h"

namespace {

using lobbytest::LobbySim;

// Both ends are included. A level counts as unlocked when its key holds the string "true", not a
// number.
void unlock(engine::KeyValueStore& store, int from, int to) {
    for (int n = from; n <= to; ++n) store.setString(TracksManager::LevelUnlockedKey(n), "true");
}

// The cells that are on.
std::vector<int> onCells(LobbySim& sim) {
    // Holds cell numbers from 1 to 16, not global levels: on the city track cell 3 stands for
    // level 19.
    std::vector<int> on;
    for (int i = 1; i <= 16; ++i)
        if (sim.toggleOn("Level_" + std::to_string(i))) on.push_back(i);
    return on;
}

// The lobby on its level panel, laid out a frame later as a finger finds it.
void openPanel(LobbySim& sim) {
    // Tests fill the store before calling this, since the grid is built from it. Button_Play
    // serves twice: here it opens the level panel, and once the panel is up the same button starts
    // the ride.
    sim.noDailyRewardDue();
    sim.open();
    ASSERT_TRUE(sim.tap("Button_Play"));
    sim.frames(1);
}

TEST(LevelGrid, AFirstRunOffersLevelOneWithItsTipAndTheWeatherSwitchOn) {
    LobbySim sim;
    openPanel(sim);
    EXPECT_EQ(sim.store().getInt("levels", 0), 1);
    EXPECT_TRUE(sim.pressable("Level_1"));
    EXPECT_EQ(onCells(sim), std::vector<int>{1});
    for (int i = 2; i <= 16; ++i) EXPECT_FALSE(sim.pressable("Level_" + std::to_string(i))) << i;
    // The tips are indexed from 0, so cell 1 shows levelObjs[0].
    EXPECT_EQ(sim.text("Text_LevelTip"), "Tip : " + levelScript::Instance->levelObjs[0]);
    EXPECT_EQ(levelScript::Instance->levelObjs.size(), 16u);
    EXPECT_TRUE(sim.toggleOn("Toggle_RandomWeather"));
    EXPECT_FALSE(sim.store().hasKey("RandomWeather")) << "a missing switch reads as on";
}

TEST(LevelGrid, TheGridShowsTheGlobalLevelsOfTheSelectedTrack) {
    // Each track covers 16 levels, so the first numbers step by 16. A name that is no known track,
    // here "moon", falls back to the grid starting at 1.
    const std::vector<std::pair<std::string, int>> tracks = {{"beach", 1}, {"city", 17}, {"desert", 33}, {"town", 49},
                                                             {"port", 65}, {"canyon", 81}, {"moon", 1}};
    for (const auto& [track, first] : tracks) {
        LobbySim sim;
        sim.store().setString("SelectedTrack", track);
        openPanel(sim);
        for (int i = 1; i <= 16; ++i) EXPECT_EQ(sim.text("Level_" + std::to_string(i)), std::to_string(first + i - 1)) << track;
    }
}

TEST(LevelGrid, PressingACellSelectsItsLevelAndTheGridSettlesOnIt) {
    LobbySim sim;
    sim.store().setString("SelectedTrack", "city");
    unlock(sim.store(), 17, 20);
    sim.store().setInt("levels", 17);
    openPanel(sim);
    ASSERT_TRUE(sim.tap("Level_3"));
    // The city grid starts at 17, so the third cell is 17 + 3 - 1 = 19.
    EXPECT_EQ(sim.store().getInt("levels", 0), 19);
    EXPECT_EQ(onCells(sim), std::vector<int>{3});
    EXPECT_EQ(sim.text("Text_LevelTip"), "Tip : " + levelScript::Instance->levelObjs[2]);
    // A plain toggle would switch itself off on the second press. The chosen cell has to stay on.
    ASSERT_TRUE(sim.tap("Level_3")) << "pressing the chosen cell again";
    EXPECT_EQ(onCells(sim), std::vector<int>{3});
    ASSERT_TRUE(sim.tap("Level_4"));
    EXPECT_EQ(sim.store().getInt("levels", 0), 20);
    EXPECT_EQ(onCells(sim), std::vector<int>{4});
}

TEST(LevelGrid, ALockedLevelIsNeverShownChosenAndCannotBePlayed) {
    LobbySim sim;
    unlock(sim.store(), 1, 3);
    // The store selects level 5 while only 1 to 3 are unlocked, so the selection points at a
    // locked cell.
    sim.store().setInt("levels", 5);
    openPanel(sim);
    EXPECT_TRUE(onCells(sim).empty());
    EXPECT_FALSE(sim.tap("Level_5"));
    EXPECT_FALSE(sim.pressable("Level_5"));
    EXPECT_TRUE(sim.pressable("Level_3"));
    ASSERT_TRUE(sim.tap("Button_Play"));
    // Six seconds is the time within which the confirmed bonus ride below reaches its scene, so a
    // ride started by mistake would show here.
    sim.seconds(6.f);
    EXPECT_EQ(sim.scene(), "Start");
    EXPECT_TRUE(UIMainController::instance->Stack().empty()) << "no loading window, no message";
    EXPECT_EQ(sim.store().getInt("levels", 0), 5);
}

TEST(LevelGrid, TheTwoBonusLevelsOfEachTrackAnnounceTheirExtraCoins) {
    // The 15th level of a track starts at 20,000 and the 16th at 30,000, with 1,000 more for each
    // further track: level 95 is on the sixth, so 20,000 + 5 * 1,000 = 25,000.
    const std::vector<std::pair<int, std::string>> bonuses = {
        {15, "20,000"}, {16, "30,000"}, {31, "21,000"}, {32, "31,000"}, {47, "22,000"}, {48, "32,000"},
        {63, "23,000"}, {64, "33,000"}, {79, "24,000"}, {80, "34,000"}, {95, "25,000"}, {96, "35,000"}};
    for (const auto& [level, amount] : bonuses) {
        LobbySim sim;
        // The selected track must be the one that contains the level, or the grid would show other
        // numbers.
        sim.store().setString("SelectedTrack", TracksManager::GetTrackOfLevel(level));
        unlock(sim.store(), level, level);
        sim.store().setInt("levels", level);
        openPanel(sim);
        ASSERT_TRUE(sim.tap("Button_Play"));
        EXPECT_TRUE(sim.shown("IndicationBox")) << level;
        EXPECT_EQ(sim.text("Text_Indication"), "COMPLETE  THE  LEVEL TO WIN EXTRA " + amount + " COINS!") << level;
        EXPECT_TRUE(UIMainController::instance->Stack().empty()) << level << ": the ride waits for the notice";
    }
}

TEST(LevelGrid, OnABonusLevelTheRideStartsOnlyFromTheNoticesConfirm) {
    LobbySim sim;
    sim.store().setString("SelectedTrack", "port");
    unlock(sim.store(), 65, 80);
    sim.store().setInt("levels", 80);
    openPanel(sim);
    ASSERT_TRUE(sim.tap("Button_Play"));
    ASSERT_TRUE(sim.tap("Button_IndicationClose"));
    EXPECT_FALSE(sim.shown("IndicationBox"));
    // Closing the notice only dismisses it. The wait shows that no ride was started behind it.
    sim.seconds(6.f);
    EXPECT_EQ(sim.scene(), "Start");
    ASSERT_TRUE(sim.tap("Button_Play"));
    ASSERT_TRUE(sim.tap("Button_IndicationOk"));
    EXPECT_EQ(UIMainController::instance->GetCurrentUIType(), UIType::Loading);
    // Level 80 belongs to the "port" track but rides in the scene "desert", so the scene's name
    // cannot be taken from the track's.
    EXPECT_TRUE(sim.runUntil([&] { return sim.scene() == "desert"; }, 6.f));
    EXPECT_EQ(sim.store().getInt("levels", 0), 80);
}

TEST(LevelGrid, AnyOtherLevelPlaysAtOnce) {
    LobbySim sim;
    sim.store().setString("SelectedTrack", "town");
    unlock(sim.store(), 49, 62);
    // Level 62 is the 14th of the town's 49 to 64, the last one before the bonus pair.
    sim.store().setInt("levels", 62);
    openPanel(sim);
    ASSERT_TRUE(sim.tap("Button_Play"));
    EXPECT_FALSE(sim.shown("IndicationBox"));
    EXPECT_EQ(UIMainController::instance->GetCurrentUIType(), UIType::Loading);
}

TEST(LevelGrid, TheWeatherSwitchIsStoredAtOnce) {
    LobbySim sim;
    // Stored as off before opening, so the first tap has to write 1 and the second 0, without the
    // panel being closed.
    sim.store().setInt("RandomWeather", 0);
    openPanel(sim);
    EXPECT_FALSE(sim.toggleOn("Toggle_RandomWeather"));
    ASSERT_TRUE(sim.tap("Toggle_RandomWeather"));
    EXPECT_EQ(sim.store().getInt("RandomWeather", -1), 1);
    ASSERT_TRUE(sim.tap("Toggle_RandomWeather"));
    EXPECT_EQ(sim.store().getInt("RandomWeather", -1), 0);
}

}  // namespace
