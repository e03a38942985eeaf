// The track table, the first-run unlocks of the track list, track clicks and the levels text of
// the cloud record.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/ArchiveData.h"
#include "frontend/LobbyHarness.h"
#include "frontend/tracks/TracksManager.h"
#include "services/offers/CoinShopEntrypoint.h"

namespace {

using lobbytest::LobbySim;

// A sorted snapshot with each value as text, so two states of the store compare in one step
// whatever types they hold.
std::map<std::string, std::string> keys(engine::KeyValueStore& store) {
    std::map<std::string, std::string> all;
    for (const engine::StoreEntry& entry : store.entries()) all[entry.key] = engine::formatValue(entry.value);
    return all;
}

// Both ends are included, and the value is the text "true", not a number as for the track flags.
void unlock(engine::KeyValueStore& store, int from, int to) {
    for (int n = from; n <= to; ++n) store.setString(TracksManager::LevelUnlockedKey(n), "true");
}

TEST(TrackTable, EachGlobalLevelBelongsToOneTrackAndEachTrackStartsWhereTheTableSays) {
    sim::Sim sim;
    // Each track holds 16 levels, so the track's place is (level - 1) / 16: 48 gives 47 / 16 = 2,
    // the third track, and 49 gives 3. Levels outside 1 to 96 belong to no track and give an empty
    // name.
    const std::vector<std::pair<int, std::string>> levels = {{-5, ""},      {0, ""},       {1, "beach"}, {16, "beach"},
                                                             {17, "city"},  {48, "desert"}, {49, "town"}, {80, "port"},
                                                             {96, "canyon"}, {97, ""}};
    for (const auto& [level, track] : levels) EXPECT_EQ(TracksManager::GetTrackOfLevel(level), track) << level;
    // A start is place * 16 + 1, so port, at place 4, starts at 65. Names are matched by exact
    // case, and an unknown one falls back to 1.
    const std::vector<std::pair<std::string, int>> starts = {{"beach", 1}, {"city", 17},  {"desert", 33}, {"town", 49},
                                                             {"port", 65}, {"canyon", 81}, {"", 1},        {"Canyon", 1}};
    for (const auto& [track, start] : starts) EXPECT_EQ(TracksManager::GetTrackStartLevel(track), start) << track;
    EXPECT_EQ(TracksManager::tracksNumber * TracksManager::levelsPerTrack, 96);
}

TEST(TrackList, OpeningItTheFirstTimeUnlocksEveryTrackAndItsFirstLevelButKeepsWhatIsStored) {
    LobbySim sim;
    // Stored before the list is first made, to prove that the first-run unlock fills in missing
    // keys only and leaves a stored 0 alone.
    sim.store().setInt("TrackportUnlocked", 0);
    sim.open();
    EXPECT_FALSE(sim.store().hasKey("TrackcityUnlocked")) << "not before the list is made";
    ASSERT_TRUE(sim.tap("Button_Map"));
    sim.frames(1);
    for (const std::string& track : TracksManager::trackNames)
        EXPECT_EQ(sim.store().getInt("Track" + track + "Unlocked", -1), track == "port" ? 0 : 1) << track;
    // Includes 65: port's first level is opened even though the track itself stays locked.
    for (int first : {1, 17, 33, 49, 65, 81}) EXPECT_TRUE(TracksManager::IsLevelUnlocked(first)) << first;
    // Levels that are not unlocked get a written "false", so a missing key and a locked level are
    // different states in the store.
    EXPECT_EQ(sim.store().getString("level2Unlocked", ""), "false");
    EXPECT_EQ(TracksManager::GetUnlockedLevelsString(), "1,17,33,49,65,81");
    // Only the locked track shows its price, and the selected one its marker.
    const std::string screen = sim.screen();
    EXPECT_NE(screen.find("text Text_Price \"8000\""), std::string::npos) << screen;
    EXPECT_EQ(screen.find("text Text_Price \"2000\""), std::string::npos) << screen;
    // The text is matched with its line breaks and indentation, so the marker has to come straight
    // after the label inside beach's button.
    EXPECT_NE(screen.find("button Track_beach (can press)\n            text Label \"Beach\"\n            text Selected"),
              std::string::npos)
        << screen;
}

TEST(TrackList, TheListMovesToTheRowOfTheSelectedTrackAndToTheFirstForAnyOtherName) {
    const std::vector<std::pair<std::optional<std::string>, float>> cases = {
        {"beach", -265.f}, {"city", -265.f}, {"desert", -250.f}, {"town", 250.f},
        {"port", 265.f},   {"canyon", 265.f}, {"moon", -265.f},  {std::nullopt, -265.f}};
    for (const auto& [track, y] : cases) {
        LobbySim sim;
        sim.open();
        // Written after the lobby has opened and before the list is made, as that is when the list
        // takes its position. The empty optional stands for a missing key, which is not the same
        // as an unknown name.
        if (track) sim.store().setString("SelectedTrack", *track);
        else sim.store().deleteKey("SelectedTrack");
        ASSERT_TRUE(sim.tap("Button_Map"));
        sim.frames(1);
        EXPECT_FLOAT_EQ(TracksManager::Instance->rect->anchoredPosition().y, y) << track.value_or("missing");
        // Wherever the list sits, every track is there to press.
        for (const std::string& name : TracksManager::trackNames) EXPECT_TRUE(sim.pressable("Track_" + name)) << name;
    }
}

// Answers within the same call, so the sale is complete when the tap returns. It takes the money
// and sets the track's flag but neither opens level 65 nor selects port, so those results have to
// come from the track list.
class ShopStandIn : public CoinShopEntrypoint {
public:
    bool sells = true;
    std::vector<std::pair<std::string, int>> asked;
    void BuyProductWithCoins(const std::string& productId, int price) override {
        // Recorded before the refusal, so a test can see that the shop was asked even when nothing
        // was sold.
        asked.emplace_back(productId, price);
        if (!sells) return;
        ArchiveData::GetInstance().UseMoney(price);
        engine::App::current().store().setInt(TracksManager::TrackUnlockedKey(productId), 1);
    }

private:
    // Puts itself in the shared pointer on creation, so the track list reaches this shop instead
    // of the lobby's.
    void onCreate() override { Instance = this; }
};

TEST(TrackList, PressingAnOpenTrackSelectsItAtItsLastUnlockedLevel) {
    struct Case {
        const char* name;
        int unlockedUpTo;  // of city, 0: none
        int levels;
    };
    // The last unlocked level becomes the stored one. With none unlocked, city's first level is
    // opened and 17 is stored.
    const Case cases[] = {{"only its first level", 17, 17}, {"levels up to 20", 20, 20}, {"its last", 32, 32},
                          {"none at all: the first is opened", 0, 17}};
    for (const Case& c : cases) {
        LobbySim sim;
        sim.open();
        ASSERT_TRUE(sim.tap("Button_Map"));
        sim.frames(1);
        // Making the list has already unlocked 17, so the case with no unlocked level must take
        // the key away again.
        if (c.unlockedUpTo == 0) sim.store().deleteKey("level17Unlocked");
        else unlock(sim.store(), 17, c.unlockedUpTo);
        std::map<std::string, std::string> before = keys(sim.store());
        ASSERT_TRUE(sim.tap("Track_city")) << c.name;
        EXPECT_EQ(sim.store().getInt("levels", 0), c.levels) << c.name;
        std::map<std::string, std::string> after = keys(sim.store());
        after.erase("SelectedTrack");
        after.erase("levels");
        before.erase("SelectedTrack");
        before.erase("levels");
        // Level 17 has to be open afterwards in every case, and only the last case needed it
        // written. With the two selection keys taken out of both maps, any other write makes them
        // differ.
        before["level17Unlocked"] = "true";
        EXPECT_EQ(after, before) << c.name << ": nothing else is written";
        EXPECT_EQ(sim.store().getString("SelectedTrack", ""), "city");
        // The level panel follows the selected track: 16 cells from 17 give 17 + 15 = 32 on the
        // last.
        EXPECT_EQ(sim.text("Level_1"), "17");
        EXPECT_EQ(sim.text("Level_16"), "32");
        EXPECT_TRUE(sim.find("Track_city")->transform().find("Selected")->object().activeSelf());
        EXPECT_FALSE(sim.find("Track_beach")->transform().find("Selected")->object().activeSelf());
    }
}

TEST(TrackList, ALockedTrackIsOfferedForItsPriceAndSelectedOnceSold) {
    struct Case {
        const char* name;
        bool shop, sells;
        bool unlocked;
    };
    // The player has 9000 coins in each case, enough for the price of 8000. The refusal in the
    // second comes from the shop's sells flag, not from the purse.
    const Case cases[] = {{"no coin shop", false, false, false},
                          {"short of coins", true, false, false},
                          {"sold", true, true, true}};
    for (const Case& c : cases) {
        LobbySim sim;
        sim.store().setInt("TrackportUnlocked", 0);
        sim.store().setString("level65Unlocked", "false");
        sim.store().setInt("PlayerMoney", 9000);
        sim.open();
        ShopStandIn* shop = nullptr;
        if (!c.shop) {
            engine::destroy(*sim.find("CoinShopEntrypoint"));
            // Lets the destroyed shop go before the list is opened and pressed.
            sim.frames(1);
        } else {
            shop = &sim::spawnWith<ShopStandIn>("CoinShopEntrypoint");
            shop->sells = c.sells;
        }
        ASSERT_TRUE(sim.tap("Button_Map"));
        sim.frames(1);
        ASSERT_TRUE(sim.tap("Track_port")) << c.name;
        if (shop) {
            // Exactly one request, with the bare track name as product and the table's price.
            EXPECT_EQ(shop->asked, (std::vector<std::pair<std::string, int>>{{"port", 8000}})) << c.name;
        }
        EXPECT_EQ(TracksManager::IsTrackUnlocked("port"), c.unlocked) << c.name;
        EXPECT_EQ(TracksManager::IsLevelUnlocked(65), c.unlocked) << c.name;
        EXPECT_EQ(sim.store().getString("SelectedTrack", ""), c.unlocked ? "port" : "beach") << c.name;
        EXPECT_EQ(sim.store().getInt("levels", 0), c.unlocked ? 65 : 1) << c.name;
        // A sale leaves 9000 - 8000 = 1000; a refusal or a missing shop must cost nothing.
        EXPECT_EQ(sim.store().getInt("PlayerMoney", 0), c.unlocked ? 1000 : 9000) << c.name;
        EXPECT_EQ(sim.shown("Text_Price"), !c.unlocked) << c.name << ": the price tag goes with the lock";
        EXPECT_EQ(sim.text("Level_1"), c.unlocked ? "65" : "1") << c.name;
    }
}

// ---------------------------------------------------------------- the levels text

TEST(LevelsText, ItListsEachTracksLastUnlockedLevelWithBeachAtLeastOne) {
    sim::Sim sim;
    // Beach reports 1 even from an empty store, while the other tracks report 0 when nothing is
    // unlocked.
    EXPECT_EQ(TracksManager::GetUnlockedLevelsString(), "1,0,0,0,0,0");
    unlock(sim.store(), 1, 5);
    unlock(sim.store(), 17, 17);
    unlock(sim.store(), 20, 20);  // a gap still counts up to the highest
    unlock(sim.store(), 81, 96);
    unlock(sim.store(), 66, 70);  // port's first level is locked
    // City reports 20 although 18 and 19 are locked. Port reports 0 in spite of 66 to 70, because
    // a track whose first level is locked counts as not reached.
    EXPECT_EQ(TracksManager::GetUnlockedLevelsString(), "5,20,0,0,0,96");
}

TEST(LevelsText, ApplyingItOnlyAddsUnlocksUpToEachPartAndLeavesTheRestAlone) {
    struct Case {
        const char* text;
        std::vector<int> unlocked;
        std::vector<int> locked;
        std::string tracks;
    };
    // Each part opens its track from the first level up to that number: 20 in city's place opens
    // 17 to 20 and sets the city flag. Zero or less opens nothing, except that beach always gets
    // level 1. Only six parts are read, so "99" and "abc" in the third text do no harm.
    const Case cases[] = {
        {"0,20", {1, 17, 18, 19, 20}, {2, 21, 33}, "110000"},
        {"-4", {1}, {2, 17}, "100000"},
        {"3,17,33,49,65,81,99,abc", {1, 2, 3, 17, 81}, {4, 82}, "111111"},
        {"1,0,40", {1, 33, 40}, {17, 41}, "101000"},
    };
    for (const Case& c : cases) {
        sim::Sim sim;
        // A level in town that is open beforehand. It must survive each apply, yet by itself it
        // does not set town's flag, as the fourth digit 0 in the expected tracks shows.
        unlock(sim.store(), 50, 50);
        TracksManager::SetUnlockedLevelsString(c.text);
        for (int n : c.unlocked) EXPECT_TRUE(TracksManager::IsLevelUnlocked(n)) << c.text << " " << n;
        for (int n : c.locked) EXPECT_FALSE(TracksManager::IsLevelUnlocked(n)) << c.text << " " << n;
        EXPECT_TRUE(TracksManager::IsLevelUnlocked(50)) << "nothing is locked";
        EXPECT_EQ(TracksManager::GetTracksString(), c.tracks) << c.text;
    }
}

TEST(LevelsText, APartThatIsNotANumberStopsTheApplyWithWhatCameBeforeItWritten) {
    // Parts are applied one by one as they are read. "a,5" fails before any write, "2,x" has
    // already opened level 2 when it fails on city, and an empty text counts as one part that is
    // not a number.
    for (const auto& [text, beachWritten] : std::vector<std::pair<std::string, bool>>{{"a,5", false}, {"2,x", true}, {"", false}}) {
        sim::Sim sim;
        EXPECT_THROW(TracksManager::SetUnlockedLevelsString(text), std::invalid_argument) << text;
        EXPECT_EQ(TracksManager::IsLevelUnlocked(2), beachWritten) << text;
        EXPECT_FALSE(sim.store().hasKey("TrackcityUnlocked")) << text;
    }
}

TEST(LevelsText, TheRecordsCheckTakesIntegersWithinTheirOwnTrackAndIgnoresExtraParts) {
    sim::Sim sim;
    // Each number may not exceed its track's last level nor, unless it is zero or negative, lie
    // below its first: "1,16" fails because city begins at 17. Spaces and a plus sign are
    // accepted, and missing parts are fine. 2000000000 fits an int but no track; 2147483648 is one
    // more than a 32-bit int holds and must give false, not throw.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1,17,33,49,65,81", true},   {"16,32,48,64,80,96", true}, {"0,0,0,0,0,0", true},
        {"-1,-7", true},              {"5", true},                 {" 5 ,+20", true},
        {"1,17,33,49,65,81,x,999", true},
        {"17", false},                {"1,16", false},             {"1,33", false},
        {"1,17,33,49,65,97", false},  {"2000000000", false},       {"1,x", false},
        {"", false},                  {"1,,3", false},             {"2147483648", false},
        {"1.5", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(TracksManager::CheckUnlockedLevelsString(text), ok) << text;
    // The store began empty, so a single stray write by any of the checks would show here.
    EXPECT_TRUE(sim.store().entries().empty()) << "a check writes nothing";
}

TEST(TrackFlags, TheTracksTextSetsEachFlagAndAnEmptyOneLeavesOnlyBeach) {
    // Missing digits leave their tracks locked and those past the sixth are ignored. In "1x0111"
    // the x turns city on, so any character but 0 counts as set here. "000000" locks even beach,
    // unlike the empty text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "100000"}, {"101", "101000"}, {"1x0111", "110111"}, {"11111111", "111111"}, {"000000", "000000"}};
    for (const auto& [text, flags] : cases) {
        sim::Sim sim;
        sim.store().setString("SelectedTrack", "port");
        TracksManager::SetTracks(text);
        EXPECT_EQ(TracksManager::GetTracksString(), flags) << text;
        EXPECT_EQ(TracksManager::IsAllTracksUnlocked(), flags == "111111") << text;
        // Only the empty text moves the selection back to beach. With "101" port stays selected
        // although its flag is now 0.
        EXPECT_EQ(sim.store().getString("SelectedTrack", ""), text.empty() ? "beach" : "port") << text;
    }
}

}  // namespace
