// The map level panel beside the track and level panel: its twenty cells, the map announcement,
// a locked map's notice and its unlock by a video, the level grid's scroll and the promoted tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/events/EventStringEnum.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "frontend/LobbyHarness.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "frontend/tracks/MapLevelPlane.h"
#include "frontend/tracks/MapLevelToggle.h"
#include "platform/Platform.h"
#include "services/promotion/PromotionGameManager.h"

namespace {

using lobbytest::LobbySim;

// Dereferences the shared instance without a check, so tests call this only after the tap on
// Button_Play has brought the panel up.
MapLevelPlane& plane() { return *MapLevelPlane::instance; }
// Before the track panel first shows, the panel is not made yet: its scene data can still change.
MapLevelPlane& unmadePlane() {
    // Goes through the scene tree because the instance cannot be relied on yet. A change to
    // _mapList or screenWidth has to fall between sim.open() and the first tap on Button_Play.
    return *MapChoosePlane::Instance->_mapLevelScr->findChild("MapLevelPlane")->getComponent<MapLevelPlane>();
}

// Writes the maps the panel announces.
class Announcements : public engine::Component {
public:
    // Kept in the order heard, with repeats, so comparing the whole vector also proves that no
    // announcement came twice.
    std::vector<std::string> maps;
    int unlocks = 0;
    void selected(std::string map) { maps.push_back(std::move(map)); }
    void unlocked() { ++unlocks; }

private:
    // Listening starts when the component is enabled, so whatever was raised before it was spawned
    // is missed. Tests therefore spawn it before the tap whose events they count.
    void onEnable() override {
        EventStringEnum::OnSelectedMapChanged.add(*this, &Announcements::selected);
        EventStringEnum::OnUnlockMapByMoney.add(*this, &Announcements::unlocked);
    }
};

// The lobby with nothing due, its track and level panel open.
void openPanel(LobbySim& sim) {
    // Comes before open(), so that no daily reward window is due when the lobby appears.
    sim.noDailyRewardDue();
    sim.open();
    // A fatal assertion leaves only the function it stands in: if this tap fails, openPanel
    // returns early and the calling test still goes on.
    ASSERT_TRUE(sim.tap("Button_Play"));
    // Long enough for the delayed map announcement, which is still silent after one frame but
    // heard 0.1 s later.
    sim.seconds(0.2f);
}

glm::vec2 at(const engine::Ref<engine::RectTransform>& rect) { return rect->anchoredPosition(); }

TEST(MapLevelPanel, ItMakesTwentyCellsOfTheTemplateInItsGridAndGroup) {
    LobbySim sim;
    openPanel(sim);
    ASSERT_EQ(plane()._mapLevelList.size(), 20u);
    engine::Object& grid = plane()._mapLevelGrid->object();
    for (int i = 1; i <= 20; ++i) {
        // The list counts from 0 while the cells count from 1, so cell i sits at position i - 1.
        MapLevelToggle& cell = *plane()._mapLevelList[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(cell.MapLevelIndex(), i);
        EXPECT_EQ(cell.object().parent(), &grid);
        EXPECT_EQ(cell.object().name(), "MapLevel_" + std::to_string(i));
        EXPECT_EQ(cell.transform().localPosition().z, 0.f);
        EXPECT_EQ(cell.transform().localScale(), glm::vec3(1.f));
        // The group sits on the grid object itself, so all twenty toggles must point at that one
        // group.
        EXPECT_EQ(cell.getComponent<engine::Toggle>()->group(), grid.getComponent<engine::ToggleGroup>());
    }
    EXPECT_EQ(plane()._eachMapLevel, 20);
}

TEST(MapLevelPanel, MadeObjectsThatAreNotCellsAreParentedButNotListed) {
    LobbySim sim;
    // Replaces the cell template with an object that has no MapLevelToggle. It must be registered
    // before the panel opens, because that is when the cells are made.
    engine::Resources::registerTemplate("UIInterface/Toggle_Map", [] { return engine::Object::create("NotACell"); });
    openPanel(sim);
    // The twenty made objects still become children of the grid; only the list of cells, which
    // needs the component, stays empty.
    EXPECT_TRUE(plane()._mapLevelList.empty());
    EXPECT_EQ(plane()._mapLevelGrid->object().children().size(), 20u);
}

TEST(MapLevelPanel, TheChosenMapIsAnnouncedOnceAfterEnablingAndItsButtonScrolledToTheTop) {
    struct Case {
        const char* chosen;  // stored before the lobby opens
        std::vector<std::string> announced;
        float gridY;
    };
    // For ChooseMapBtn4 the grid is expected at 3 * 190 - 30 = 540. A name that matches no button
    // announces nothing and leaves the grid at its top, unlike an empty name, which falls back to
    // the first button.
    const Case cases[] = {
        {"", {"ChooseMapBtn1"}, MapLevelPlane::kMapGridTop},  // nothing chosen yet: the first map
        {"ChooseMapBtn4", {"ChooseMapBtn4"}, 3 * 190.f - 30.f},
        {"NoSuchMap", {}, MapLevelPlane::kMapGridTop},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        sim.store().setString("ChooseMapName", c.chosen);
        sim.noDailyRewardDue();
        sim.open();
        // Spawned after the lobby opens but before the panel does, so it hears the first
        // announcement the panel makes.
        auto& heard = sim::spawnWith<Announcements>("Announcements");
        ASSERT_TRUE(sim.tap("Button_Play"));
        // One frame is too short for the announcement, which proves that it is delayed and not
        // raised while the panel is being enabled.
        sim.frames(1);
        EXPECT_TRUE(heard.maps.empty()) << "0.02 s later";
        sim.seconds(0.1f);
        EXPECT_EQ(heard.maps, c.announced) << c.chosen;
        EXPECT_FLOAT_EQ(at(plane()._mapButtonGrid).y, c.gridY) << c.chosen;
        // Shown again with the same map: nothing new to tell.
        ASSERT_TRUE(sim.tap("Button_MapBack"));
        ASSERT_TRUE(sim.tap("Button_Play"));
        sim.seconds(0.1f);
        // The vector has to equal the same list as before, so a second announcement of an
        // unchanged map would fail here by its length.
        EXPECT_EQ(heard.maps, c.announced) << c.chosen;
    }
}

TEST(MapLevelPanel, WithoutMapButtonsTheAnnouncementSaysNothing) {
    LobbySim sim;
    sim.noDailyRewardDue();
    sim.open();
    // Emptied before the first tap, so the panel finds no buttons when its delayed announcement
    // comes due.
    unmadePlane()._mapList.clear();
    auto& heard = sim::spawnWith<Announcements>("Announcements");
    ASSERT_TRUE(sim.tap("Button_Play"));
    sim.seconds(0.1f);
    EXPECT_TRUE(heard.maps.empty());
}

TEST(MapLevelPanel, ALockedMapShowsHowManyLevelsItsEarlierMapsHaveClearedOfTheHalfItNeeds) {
    struct Case {
        int map;
        std::vector<int> earlierLevels;  // stored for maps 1, 2, ...
        bool locked;
        const char* text;
        float fill;
    };
    // Each earlier map adds 10 to the need, half of its twenty levels, and a map with nothing
    // stored counts as level 1. Map 6 has five earlier maps, so 5 of 50 fills 0.1. Map 3 has 12 +
    // 13 = 25 of 20, which is held at 1. Map 1 would divide 0 by 0, and the bar must show 0.
    const Case cases[] = {
        {6, {}, true, "5/50", 0.1f},  // five earlier maps at level 1
        {3, {12, 13}, true, "25/20", 1.f},  // over full: the bar is full
        {1, {}, true, "0/0", 0.f},  // nothing before the first map: no share to fill
    };
    for (const Case& c : cases) {
        LobbySim sim;
        for (std::size_t i = 0; i < c.earlierLevels.size(); ++i)
            sim.store().setInt("ChooseMapBtn" + std::to_string(i + 1), c.earlierLevels[i]);
        openPanel(sim);
        // Called directly with the locked flag, so the notice can be checked even for map 1, which
        // a tap would not show as locked.
        plane().OnChooseMap("ChooseMapBtn" + std::to_string(c.map), c.map, c.locked);
        EXPECT_TRUE(sim.shown("LevelLockedTips")) << c.map;
        EXPECT_EQ(sim.text("Text_FillAmount"), c.text) << c.map;
        EXPECT_FLOAT_EQ(sim.find("Image_SilderFillAmount")->getComponent<engine::Image>()->fillAmount(), c.fill) << c.map;
    }

    LobbySim sim;
    openPanel(sim);
    ASSERT_TRUE(sim.tap("ChooseMapBtn6"));
    EXPECT_TRUE(sim.shown("LevelLockedTips"));
    EXPECT_EQ(sim.text("Text_FillAmount"), "5/50");
    // The choice is stored even though the map is locked; only the notice tells the player that it
    // cannot be played.
    EXPECT_EQ(sim.store().getString("ChooseMapName", ""), "ChooseMapBtn6");
    EXPECT_EQ(GameConst::GetInstance().currentMapName, "ChooseMapBtn6");
    EXPECT_TRUE(sim.logged("map ChooseMapBtn6 has no scene to load"));
    EXPECT_EQ(sim.scene(), "Start");
    EXPECT_FALSE(sim.shown("Loading")) << "no loading window waits for a scene that is not there";
    ASSERT_TRUE(sim.tap("ChooseMapBtn5"));
    EXPECT_FALSE(sim.shown("LevelLockedTips")) << "maps below the sixth are open";
}

TEST(MapLevelPanel, PastTwentyLevelsTheGridScrollsToItsSecondPage) {
    struct Case {
        int storedLevel;
        bool toNextLevel;
        int currentLevel;
        float gridY;
    };
    // Without the flag the stored level decides: 20 still fits the first page, 21 needs the
    // second. With the flag currentLevel decides and the level after it counts, so 20 scrolls to
    // 494 although the stored level is 1, and 5 stays at 0 although the stored level is 21.
    const Case cases[] = {
        {20, false, 0, 0.f}, {21, false, 0, 494.f}, {1, true, 20, 494.f}, {21, true, 5, 0.f},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        LoadingOnces& root = sim::spawnWith<LoadingOnces>("LoadingOnce");
        sim.store().setInt("ChooseMapBtn2", c.storedLevel);
        openPanel(sim);
        // Set after the panel has opened, so that the tap on ChooseMapBtn2 is what reads the flag
        // and clears it.
        root.isToNextLevel = c.toNextLevel;
        root.currentLevel = c.currentLevel;
        ASSERT_TRUE(sim.tap("ChooseMapBtn2"));
        EXPECT_EQ(at(plane()._mapLevelGrid), glm::vec2(0.f, c.gridY)) << c.storedLevel << " " << c.currentLevel;
        EXPECT_FALSE(root.isToNextLevel) << "the flag is spent";
    }
}

TEST(MapLevelPanel, AWatchedVideoUnlocksTheMapAndOneClosedEarlyLeavesItLocked) {
    using platform::VideoShow;
    const VideoShow shows[] = {VideoShow{}, VideoShow{VideoShow::Outcome::ClosedEarly, true, 0.5f, false}};
    for (const VideoShow& show : shows) {
        // Derived from the scripted show, so one set of expectations serves both runs with
        // opposite results.
        const bool completed = show.outcome == VideoShow::Outcome::Completed;
        LobbySim sim;
        platform::headlessAds().setVideoReady(true);
        openPanel(sim);
        auto& heard = sim::spawnWith<Announcements>("Announcements");
        ASSERT_TRUE(sim.tap("ChooseMapBtn6"));
        // The outcome has to be scripted before the tap, since the tap is what starts the show.
        platform::headlessAds().scriptShow(show);
        ASSERT_TRUE(sim.tap("Button_WatchUnlock"));
        // The map's name is noted at the tap, before the video has ended, because the outcome
        // arrives later and must be applied to this map.
        EXPECT_EQ(plane()._buyMapName, "ChooseMapBtn6");
        sim.seconds(2.f);
        EXPECT_EQ(sim.store().getInt("IsCostMapss_ChooseMapBtn6", 0), completed ? 1 : 0);
        EXPECT_EQ(heard.unlocks, completed ? 1 : 0);
        EXPECT_EQ(GameConst::GetInstance().CheckIsLocked(6), !completed);
        // Choosing the map again makes the panel work out the lock afresh from what the video
        // stored.
        ASSERT_TRUE(sim.tap("ChooseMapBtn6"));
        EXPECT_EQ(sim.shown("LevelLockedTips"), !completed);
    }
}

TEST(MapLevelPanel, AWiderScreenWidensTheLeftColumnOnce) {
    LobbySim sim;
    sim.noDailyRewardDue();
    sim.open();
    // The width is read when the panel first shows, so it must be set on the panel before it is
    // made.
    unmadePlane().screenWidth = 1500.f;
    ASSERT_TRUE(sim.tap("Button_Play"));
    sim.seconds(0.1f);
    // Margin (1500 - 230 - 300 - 35) / 2 on each side of the two columns.
    EXPECT_FLOAT_EQ(plane()._leftContent->sizeDelta().x, 1500.f - 300.f - 467.5f - 35.f);
    EXPECT_EQ(at(plane()._mapContent), glm::vec2(-35.f - 467.5f, 0.f));
    // Laid out again at 1800 the margin would be 617.5 and the column 1800 - 300 - 617.5 - 35 =
    // 847.5. The unchanged 697.5 below shows that the second opening skips the layout.
    plane().screenWidth = 1800.f;
    ASSERT_TRUE(sim.tap("Button_MapBack"));
    ASSERT_TRUE(sim.tap("Button_Play"));
    sim.seconds(0.1f);
    EXPECT_FLOAT_EQ(plane()._leftContent->sizeDelta().x, 697.5f) << "once only";
}

// Game i carries the icon name "icon" plus i, so the texture on the tile tells which entry was
// picked.
std::vector<HighlyPromotionGameInfo> games(const std::vector<int>& weights) {
    std::vector<HighlyPromotionGameInfo> list;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        HighlyPromotionGameInfo info;
        info.gameName = "Game " + std::to_string(i);
        info.highlyGameIconTexture.name = "icon" + std::to_string(i);
        info.showWeight = weights[i];
        list.push_back(info);
    }
    return list;
}

TEST(MapLevelPanel, ThePromotedTileShowsAWeightedPickOfTheFirstEightOnceThereAreGames) {
    LobbySim sim;
    openPanel(sim);
    EXPECT_FALSE(sim.shown("RawImage_MapRecommented")) << "no promotion";
    auto& promotion = sim::spawnWith<PromotionGameManager>("PromotionGameManager");
    // Emptied so that the manager exists but has no games, which is a different case from having
    // no manager at all.
    promotion._highlyPromotionGameList.clear();
    plane().ShowLeftContentPromotion();
    sim.seconds(0.2f);
    EXPECT_FALSE(sim.shown("RawImage_MapRecommented")) << "no games yet";

    promotion._highlyPromotionGameList = games({1, 3});
    EventStringEnum::OnHighlyRecommentedDataDownload.raise();
    // The tile follows the download event by 0.1 s: at 0.05 s it must still be hidden, and at 0.15
    // s it must show.
    sim.seconds(0.05f);
    EXPECT_FALSE(sim.shown("RawImage_MapRecommented")) << "a tenth of a second later";
    sim.seconds(0.1f);
    ASSERT_TRUE(sim.shown("RawImage_MapRecommented"));
    const std::string icon = sim.find("RawImage_MapRecommented")->getComponent<engine::RawImage>()->texture();
    EXPECT_TRUE(icon == "icon0" || icon == "icon1") << icon;

    int second = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) second += plane().GetShowIndex(promotion._highlyPromotionGameList) == 1;
    // Weights 1 and 3 give the second game 3 / 4 of the draws. Over 4000 draws the standard
    // deviation is about 0.007, so the tolerance of 0.03 is more than four of them and chance
    // failures are rare.
    EXPECT_NEAR(static_cast<double>(second) / draws, 0.75, 0.03);

    // Only the first eight take part: a draw that lands past them picks none, and the first shows.
    promotion._highlyPromotionGameList = games({0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    EXPECT_EQ(plane().GetShowIndex(promotion._highlyPromotionGameList), -1);
    // A pick of -1 must not be used as an index; the tile falls back to entry 0, even though its
    // weight is 0.
    plane().ShowAdHighlyRecommented();
    EXPECT_EQ(plane().adhrm.gameName, "Game 0");
    EXPECT_EQ(sim.find("RawImage_MapRecommented")->getComponent<engine::RawImage>()->texture(), "icon0");
}

}  // namespace
