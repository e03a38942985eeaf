// The lobby window: its four states, the guards of settings, the pop-ups when it opens, the
// avatar, free coins and the hand-off to a ride.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "framework/events/EventStringEnum.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/startup/bikeSelection.h"
#include "framework/windows/UIMainController.h"
#include "frontend/LobbyHarness.h"
#include "frontend/garage/GarageManager.h"
#include "frontend/garage/ShopCameraRotate.h"
#include "frontend/garage/storeBtnHandlers.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "frontend/rewards/DailyRewardSystem.h"
#include "platform/Platform.h"
#include "ride/killrace/TimeChallengeController.h"
#include "services/promotion/AdHighlyRecommented.h"
#include "services/promotion/PromotionGameManager.h"

namespace {

using lobbytest::LobbySim;

UIMainController& stack() { return *UIMainController::instance; }
// Dereferences the static instance, so it may be used only after the lobby has been opened.
MapChoosePlane& lobby() { return *MapChoosePlane::Instance; }

// The viewpoints the lobby asked the camera for.
std::string viewpoint() {
    // All five flags are read and those set are joined in this order. Two at once would read
    // "shop+map" and match no expected value, so a viewpoint that was not cleared is noticed.
    const std::pair<const char*, bool> flags[] = {
        {"shop", ShopCameraRotate::rotateToShopCamera},
        {"lobby", ShopCameraRotate::rotateToLobbyCamera},
        {"cold", ShopCameraRotate::rotateToColdWeaponCamera},
        {"thermal", ShopCameraRotate::rotateToThermalWeaponCamera},
        {"map", ShopCameraRotate::rotateToMapCamera}};
    std::string set;
    for (const auto& [name, on] : flags) {
        if (!on) continue;
        if (!set.empty()) set += '+';
        set += name;
    }
    return set;
}

TEST(LobbyWindow, EachStateShowsItsPartsAndOnlyThePanelAndTheShopLockSettings) {
    struct Case {
        const char* state;
        std::vector<std::string> taps;
        bool mainMenu, panel, bottomBar, garage, bike, settings;
        std::vector<UIType> stacked;
        std::string camera;
    };
    // The camera is empty where nothing was asked of it: at the first opening and on the
    // leaderboard. Coming home from another state does ask for the lobby view, so "home" appears
    // with both values. The leaderboard is the one state that hides the garage, and it keeps the
    // bottom bar and the settings button.
    const Case cases[] = {
        {"home", {}, true, false, true, true, true, true, {}, ""},
        {"level panel", {"Button_Map"}, false, true, false, true, false, false, {}, "map"},
        {"level panel by play", {"Button_Play"}, false, true, false, true, false, false, {}, "map"},
        {"shop", {"Button_Shop"}, false, false, false, true, true, false, {UIType::ShopPlane}, "shop"},
        {"leaderboard", {"Button_Rank"}, false, false, true, false, true, true, {UIType::LeaderBoard}, ""},
        {"home from the panel", {"Button_Map", "Button_MapBack"}, true, false, true, true, true, true, {}, "lobby"},
        {"home from the leaderboard", {"Button_Rank", "Button_LeaderBoardBack", "Button_Home"}, true, false, true, true, true,
         true, {}, "lobby"},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        sim.open();
        // A tap that fails ends the whole test, as the checks below would describe a state that
        // was never reached.
        for (const std::string& name : c.taps) ASSERT_TRUE(sim.tap(name)) << c.state << ": " << name;
        EXPECT_EQ(sim.shown("MainMenu"), c.mainMenu) << c.state;
        EXPECT_EQ(sim.shown("MapLevelScr"), c.panel) << c.state;
        EXPECT_EQ(sim.shown("BottomPlane"), c.bottomBar) << c.state;
        EXPECT_TRUE(sim.shown("TopPlane")) << c.state;
        EXPECT_EQ(sim.shown("GarageRoot"), c.garage) << c.state;
        // With the garage hidden the two bike flags are not compared, so the leaderboard row's
        // value for the bike is never read.
        if (c.garage) {
            EXPECT_EQ(GarageManager::shouldShowBike, c.bike) << c.state;
            // Dragging goes with the bike: where it is not shown, a drag must not turn the camera.
            EXPECT_EQ(ShopCameraRotate::dragEnabled, c.bike) << c.state;
        }
        // This reads the lock on the button; the handler's own refusal has its own test.
        EXPECT_EQ(lobby()._settingBtn->interactable(), c.settings) << c.state;
        EXPECT_EQ(stack().Stack(), c.stacked) << c.state;
        EXPECT_EQ(viewpoint(), c.camera) << c.state;
    }
}

TEST(LobbyWindow, HomeThePanelAndTheLeaderboardEmptyTheStackFirst) {
    struct Case {
        const char* action;
        // A pointer to the handler, so that each case can press its button while two windows lie
        // on top and might cover it.
        void (MapChoosePlane::*press)();
        std::vector<UIType> after;
    };
    const Case cases[] = {
        {"home", &MapChoosePlane::OnClickLobbyBtn, {}},
        {"tracks", &MapChoosePlane::OnClickMapBtn, {}},
        {"leaderboard", &MapChoosePlane::OnClickRankBtn, {UIType::LeaderBoard}},
        {"shop", &MapChoosePlane::OnClickShopBtn, {UIType::ShopPlane}},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        sim.open();
        ASSERT_TRUE(sim.tap("Button_Setting"));
        // The stack is now Setting, SelfProfile. The leaderboard case must end with LeaderBoard
        // alone, which shows that both were removed before the new window was pushed and not just
        // the top one.
        stack().Push(UIType::SelfProfile);
        (lobby().*c.press)();
        EXPECT_EQ(stack().Stack(), c.after) << c.action;
    }
}

TEST(LobbyWindow, SettingsOpenOnlyOverHomeOrTheLeaderboard) {
    struct Case {
        const char* state;
        std::vector<std::string> taps;
        std::vector<UIType> after;
    };
    // The shop and the level panel leave the stack as it was. With the settings already open, a
    // second press adds no second entry.
    const Case cases[] = {
        {"home", {}, {UIType::Setting}},
        {"leaderboard", {"Button_Rank"}, {UIType::LeaderBoard, UIType::Setting}},
        {"level panel", {"Button_Map"}, {}},
        {"shop", {"Button_Shop"}, {UIType::ShopPlane}},
        {"settings", {"Button_Setting"}, {UIType::Setting}},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        sim.open();
        for (const std::string& name : c.taps) ASSERT_TRUE(sim.tap(name)) << c.state;
        // The direct call gets past the button's lock, so what refuses here is the handler itself.
        lobby().OnClickSettingBtn();
        EXPECT_EQ(stack().Stack(), c.after) << c.state;
    }
    // A fresh lobby for the other half of the guard: on the level panel the button cannot be
    // pressed at all.
    LobbySim sim;
    sim.open();
    ASSERT_TRUE(sim.tap("Button_Map"));
    EXPECT_FALSE(sim.tap("Button_Setting")) << "on the level panel the button is locked";
    EXPECT_FALSE(sim.pressable("Button_Setting"));
}

TEST(LobbyWindow, ItStartsTheMenuMusicHalfASecondAfterOpeningAtFullVolume) {
    LobbySim sim;
    // The volume is static and could be 1 already. Turning it down first shows that opening the
    // lobby is what raises it.
    engine::AudioListener::volume = 0.2f;
    sim.open();
    EXPECT_EQ(engine::AudioListener::volume, 1.f);
    auto* music = sim.find("AudioSource_Music")->getComponent<engine::AudioSource>();
    // Silent right after opening, so the music starting half a second later is the lobby's delayed
    // start.
    EXPECT_FALSE(music->isPlaying());
    sim.seconds(0.5f);
    EXPECT_TRUE(music->isPlaying());
    // The bottom bar's five buttons share its width.
    EXPECT_FLOAT_EQ(lobby().bottomGrid->cellSize().x, 1334.f / 5.f);
    // The width the buttons are shared out from: 1334 / 5 = 266.8 for each cell.
    EXPECT_FLOAT_EQ(GameConfig::realScreenWidth, 1334.f);
}

TEST(LobbyWindow, RateOpensTheStorePageOrThePromptAndOffersOpenTheShopOnItsSalesTab) {
    LobbySim sim;
    sim.open();
    ASSERT_TRUE(sim.tap("ButtonRate"));
    // The launcher only records the address. Comparing the whole list also shows that one tap
    // opens one page.
    EXPECT_EQ(platform::headlessLauncher().openedUrls(), std::vector<std::string>{GameConfig::RateGameAndroidUrl});
    ASSERT_TRUE(sim.tap("Button_RateUs"));
    EXPECT_TRUE(platform::headlessRating().showing());

    ASSERT_TRUE(sim.tap("Button_SpecialOffer"));
    EXPECT_EQ(stack().Stack(), std::vector<UIType>{UIType::ShopPlane});
    EXPECT_EQ(viewpoint(), "shop");
    ASSERT_TRUE(storeBtnHandlers::Instance);
    // The shop first opens on tab 1 as usual, and the jump to tab 7 follows within a tenth of a
    // second. A check made only at once or only later would miss one of the two steps.
    EXPECT_EQ(storeBtnHandlers::Instance->characteristicNumber, 1);
    sim.seconds(0.1f);
    EXPECT_EQ(storeBtnHandlers::Instance->characteristicNumber, 7);
    EXPECT_TRUE(sim.shown("salesPanel"));
}

TEST(LobbyWindow, TheBackButtonLeadsHomeOnlyFromTheBikeCatalogue) {
    LobbySim sim;
    sim.open();
    ASSERT_FALSE(sim.shown("Button_Back"));
    ASSERT_TRUE(sim.tap("Button_Map"));
    // The button is hidden here, so the handler is called directly to show that it leaves the
    // level panel alone.
    lobby().OnClickBcakBtn();
    EXPECT_TRUE(sim.shown("MapLevelScr")) << "not over the level panel";
    ASSERT_TRUE(sim.tap("Button_MapBack"));
    ASSERT_TRUE(sim.tap("Button_Shop"));
    // Shown by hand, so that its being hidden afterwards is the handler's work.
    lobby()._backBtn->object().setActive(true);
    lobby().OnClickBcakBtn();
    EXPECT_FALSE(sim.shown("Button_Back"));
    EXPECT_TRUE(sim.shown("MainMenu"));
    EXPECT_TRUE(sim.shown("BottomPlane"));
    // The shop's window has to leave the stack too, or a later check of what is on top would still
    // find it.
    EXPECT_TRUE(stack().Stack().empty());
    EXPECT_EQ(viewpoint(), "lobby");
}

// ---------------------------------------------------------------- the pop-ups when it opens

class RaceStandIn : public TimeChallengeController {
public:
    bool running = false;
    bool ended = false;
    // The questions in the order they came, so a test can check both which were asked and which
    // were left out.
    std::vector<std::string> asked;
    // The comma operator notes the question first and then returns the flag, so asking is recorded
    // whatever the answer.
    bool IsInTimeRace() override { return note("race"), running; }
    bool CheckTimeRaceResult() override { return note("result"), ended; }
    bool OpenTimeRaceInvitation() override { return note("invitation"), true; }

private:
    void note(const char* what) { asked.emplace_back(what); }
    // Takes the place of the base's start-up: it only puts this object where the lobby looks for
    // the controller.
    void onCreate() override { Instance = this; }
};

// Answers the question of the daily reward with a fixed value, so the result depends on neither
// the clock nor the store.
class DailyStandIn : public DailyRewardSystem {
public:
    bool due = false;
    bool HasDailyReward() override { return due; }

private:
    void onCreate() override { Instance = this; }
};

// Records each request instead of showing anything. It does not register itself, so a test must
// put it in the lobby's field by hand.
class PopUpStandIn : public AdHighlyRecommented {
public:
    std::vector<bool> shows;  // the force of each
    void CheckIsShowAdHighlyRecommented(bool force) override { shows.push_back(force); }
};

// Spawns the object that carries flags from one scene to the next. The tests call it before the
// lobby opens, because the lobby reads those flags on the way in.
LoadingOnces& root() { return sim::spawnWith<LoadingOnces>("LoadingOnce"); }

// One entry with the fields the tests fill in. What matters to them is that the list is no longer
// empty.
HighlyPromotionGameInfo promotedGame() {
    HighlyPromotionGameInfo game;
    game.gameName = "Other Game";
    game.highlyGamePackageId = "com.maker.other";
    game.showWeight = 1;
    return game;
}

TEST(LobbyWindow, OpeningItShowsTheRaceResultOrTheDailyCalendarOrTheInvitationATenthOfASecondLater) {
    struct Case {
        const char* name;
        bool race, running, ended, dailyDue, toNextLevel;
        std::vector<std::string> asked;
        bool calendar;
    };
    // The order of questions, traced: without a race controller nothing happens, even with a
    // reward due. A running race is asked for its result, and an ended one stops there. Otherwise
    // the calendar shows if it is due and the player is not going on to the next level. If it does
    // not show and no race runs, the invitation is made.
    const Case cases[] = {
        {"an ended race's result", true, true, true, true, false, {"race", "result"}, false},
        {"a running race lets the calendar show", true, true, false, true, false, {"race", "result"}, true},
        {"a running race is never invited to", true, true, false, false, false, {"race", "result"}, false},
        {"the calendar before the invitation", true, false, false, true, false, {"race"}, true},
        {"the invitation", true, false, false, false, false, {"race", "invitation"}, false},
        {"going on to the next level skips the calendar", true, false, false, true, true, {"race", "invitation"}, false},
        {"nothing without the kill race", false, false, false, true, false, {}, false},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        // Set before opening, because it decides both the panel the lobby opens on and whether the
        // calendar may show.
        root().isToNextLevel = c.toNextLevel;
        sim.open();
        RaceStandIn* race = nullptr;
        // The lobby's own kill race goes; the stand-in takes its place.
        engine::destroy(*sim.find("TimeChallengeController"));
        sim.frames(1);
        if (c.race) {
            race = &sim::spawnWith<RaceStandIn>("Race");
            race->running = c.running;
            race->ended = c.ended;
        }
        sim::spawnWith<DailyStandIn>("Daily").due = c.dailyDue;
        EXPECT_TRUE(!race || race->asked.empty()) << c.name;
        sim.seconds(0.1f);
        EXPECT_EQ(race ? race->asked : std::vector<std::string>{}, c.asked) << c.name;
        EXPECT_EQ(sim.shown("DailyBonusPanel"), c.calendar) << c.name;
        EXPECT_EQ(sim.shown("MapLevelScr"), c.toNextLevel) << c.name << ": back to go on, on the level panel";
    }
}

TEST(LobbyWindow, BackFromALevelEndItOffersThePromotedGameOnce) {
    struct Case {
        const char* name;
        bool interstitial, firstVisit;
        std::vector<bool> shows;
    };
    // The pop-up is forced when no interstitial was shown or when this is the first visit. Only an
    // interstitial on a later visit leaves the decision to the pop-up.
    const Case cases[] = {
        {"forced without an interstitial", false, false, {true}},
        {"by the play count after an interstitial", true, false, {false}},
        {"forced on the first visit after an interstitial", true, true, {true}},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        platform::headlessAds().setInterstitialFill(c.interstitial);
        LoadingOnces& flags = root();
        // Marks the lobby as entered from a level's end, which is what makes it offer the game at
        // all in the cases that are not a first visit.
        flags.isShowAdsFromSettlement = true;
        flags.isFirstAppShowHighRecommented = c.firstVisit;
        auto& promotion = sim::spawnWith<PromotionGameManager>("PromotionGameManager");
        // Opening the lobby loads a scene, which would otherwise destroy this object and its list.
        engine::dontDestroyOnLoad(promotion.object());
        promotion._highlyPromotionGameList.push_back(promotedGame());
        sim.open();
        auto& popUp = sim::spawnWith<PopUpStandIn>("AdHighlyRecommented");
        // Put in place after opening but before the delay runs out, so the lobby's request reaches
        // the recorder.
        lobby().adHighlyRecommentedPlane = &popUp;
        sim.seconds(0.2f);
        EXPECT_EQ(popUp.shows, c.shows) << c.name;
        // The flag is used up by the offer, so coming back to the lobby another way does not
        // repeat it.
        EXPECT_FALSE(flags.isShowAdsFromSettlement) << c.name;
        // This says something only in the first-visit case; in the others the right-hand side is
        // false and the check passes whatever the flag is.
        EXPECT_FALSE(flags.isFirstAppShowHighRecommented && c.firstVisit) << c.name;
    }
}

TEST(LobbyWindow, OnTheFirstVisitThePromotedGameShowsOnceTheListHasAGame) {
    LobbySim sim;
    LoadingOnces& flags = root();
    flags.isFirstAppShowHighRecommented = true;
    auto& promotion = sim::spawnWith<PromotionGameManager>("PromotionGameManager");
    engine::dontDestroyOnLoad(promotion.object());
    sim.open();
    auto& popUp = sim::spawnWith<PopUpStandIn>("AdHighlyRecommented");
    lobby().adHighlyRecommentedPlane = &popUp;
    sim.seconds(0.2f);
    EXPECT_TRUE(popUp.shows.empty()) << "an empty list shows nothing";
    // Nothing was shown, so the first visit is not used up and the offer can still come once the
    // list has arrived.
    EXPECT_TRUE(flags.isFirstAppShowHighRecommented);

    // The list now has a game, and the event announces it. The loading window on top must still
    // hold the offer back without using it up, as the second event shows.
    promotion._highlyPromotionGameList.push_back(promotedGame());
    stack().Push(UIType::Loading);
    EventStringEnum::OnHighlyRecommentedDataDownload.raise();
    sim.seconds(0.1f);
    EXPECT_TRUE(popUp.shows.empty()) << "not over the loading window";
    stack().Clear();
    EventStringEnum::OnHighlyRecommentedDataDownload.raise();
    EXPECT_TRUE(popUp.shows.empty()) << "a hundredth of a second later";
    // Twice the hundredth of a second that the offer waits after the event.
    sim.seconds(0.02f);
    EXPECT_EQ(popUp.shows, std::vector<bool>{true});
    // A third event with the same list must add nothing, as the first visit has been used up.
    EventStringEnum::OnHighlyRecommentedDataDownload.raise();
    sim.seconds(0.1f);
    EXPECT_EQ(popUp.shows.size(), 1u) << "once";
}

// ---------------------------------------------------------------- the player

TEST(LobbyWindow, AMissingOrUnsetAvatarIsReplacedByARandomOneAndStored) {
    struct Case {
        std::optional<int> stored;
        bool random;
    };
    // Valid avatars run from 1 to 12. A missing key, 0 and -3 are replaced; 7 and the upper limit
    // 12 are kept.
    const Case cases[] = {{std::nullopt, true}, {0, true}, {-3, true}, {7, false}, {12, false}};
    for (const Case& c : cases) {
        LobbySim sim;
        if (c.stored) sim.store().setInt("SelfHeadIndex", *c.stored);
        sim.open();
        // The fallback lies outside the valid range, so an avatar that was picked but not stored
        // fails the check.
        const int index = sim.store().getInt("SelfHeadIndex", -99);
        if (c.random) {
            EXPECT_GE(index, 1);
            EXPECT_LE(index, 12);
        } else {
            EXPECT_EQ(index, *c.stored);
        }
        // The picture must match the stored number; a random one drawn for the screen alone would
        // differ from it.
        EXPECT_EQ(sim.find("Button_Profile")->getComponent<engine::Image>()->sprite(), "HeadSprite" + std::to_string(index));
        EXPECT_EQ(sim.text("Text_Name"), "Skarrow");
    }
}

TEST(LobbyWindow, ARenamedPlayerShowsAtOnceInTheTopBar) {
    LobbySim sim;
    sim.open();
    sim.store().setString("SelfName", "Rider Two");
    sim.store().setInt("SelfHeadIndex", 3);
    // The store alone does not reach the top bar; the event does. No frame runs before the texts
    // are read, so the update happens inside the call.
    EventStringEnum::OnSelfInfoChanged.raise();
    EXPECT_EQ(sim.text("Text_Name"), "Rider Two");
    EXPECT_EQ(sim.find("Button_Profile")->getComponent<engine::Image>()->sprite(), "HeadSprite3");
}

TEST(LobbyWindow, FreeCoinsShowWhileAVideoIsReadyAndACompletedOnePaysAThousandCountedUpTwentyAFrame) {
    using platform::VideoShow;
    struct Case {
        const char* name;
        VideoShow show;
        int paid;
    };
    // A default VideoShow counts as watched to the end. The other two end without a reward, one by
    // closing early and one by failing to show.
    const Case cases[] = {
        {"completed", VideoShow{}, 1000},
        {"closed early", VideoShow{VideoShow::Outcome::ClosedEarly, true, 0.5f, false}, 0},
        {"failed", VideoShow{VideoShow::Outcome::ShowFailed, true, 0.5f, false}, 0},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        // No video may arrive by itself, or the button would already show before the test makes
        // one ready.
        platform::headlessAds().setVideoFill(std::nullopt, std::nullopt);
        sim.store().setInt("PlayerMoney", 300);
        sim.noDailyRewardDue();
        sim.open();
        sim.seconds(1.f);  // the counter has reached the wallet
        EXPECT_FALSE(sim.shown("Button_FreeCoins")) << c.name;
        platform::headlessAds().setVideoReady(true);
        sim.frames(3);
        ASSERT_TRUE(sim.shown("Button_FreeCoins")) << c.name;
        // The outcome is set before the tap, since the tap starts the video.
        platform::headlessAds().scriptShow(c.show);
        ASSERT_TRUE(sim.tap("Button_FreeCoins")) << c.name;
        std::vector<int> counted;
        for (int frame = 0; frame < 200; ++frame) {
            sim.frames(1);
            const int shown = std::stoi(*sim.text("Text_Num"));
            // Only changes are kept, the first one measured against the opening 300, so frames in
            // which the video plays or the counter rests add nothing.
            if (counted.empty() ? shown != 300 : shown != counted.back()) counted.push_back(shown);
        }
        EXPECT_EQ(sim.store().getInt("PlayerMoney", 0), 300 + c.paid) << c.name;
        EXPECT_FALSE(sim.shown("Button_FreeCoins")) << c.name << ": the video is spent";
        if (c.paid == 0) {
            // The wallet alone would not reveal a counter that moved and came back; an empty list
            // does.
            EXPECT_TRUE(counted.empty()) << c.name;
            continue;
        }
        // 1000 / 50 is 20 a frame, so there are fifty values: 320, 340 and so on up to 1300.
        ASSERT_EQ(counted.size(), 50u) << c.name;
        for (std::size_t i = 0; i < counted.size(); ++i) EXPECT_EQ(counted[i], 300 + 20 * static_cast<int>(i + 1));
    }
}

TEST(LobbyWindow, StartingALevelHandsTheRideTheBikeHidesTheBarsAndLoadsTheRide) {
    LobbySim sim;
    // Stored before the lobby opens, as a bike selected on an earlier visit would be. A 2 differs
    // from the first bike, so a fixed default would be noticed.
    sim.store().setInt("FirstWeapon", 2);
    sim.open();
    ASSERT_TRUE(sim.tap("Button_Play"));
    EXPECT_FALSE(GarageManager::shouldShowBike);
    // The same name is tapped twice: the first tap leads from home to the level panel, the second
    // one there starts the level.
    ASSERT_TRUE(sim.tap("Button_Play"));
    EXPECT_EQ(bikeSelection::bikeCount, 2);
    // The level panel had turned this off. It is turned on again together with dragging, so the
    // flags do not stay off after the lobby is left.
    EXPECT_TRUE(GarageManager::shouldShowBike);
    EXPECT_TRUE(ShopCameraRotate::dragEnabled);
    EXPECT_FALSE(sim.shown("TopPlane"));
    EXPECT_FALSE(sim.shown("BottomPlane"));
    // The loading window is on top while the ride is still to come; the scene changes only later.
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::Loading);
    EXPECT_EQ(sim.store().getInt("levels", 0), 1);
    // Loading takes a while, so the test waits for the scene up to a limit instead of counting on
    // a fixed number of frames.
    EXPECT_TRUE(sim.runUntil([&] { return sim.scene() == "desert"; }, 6.f));
}

TEST(LobbyWindow, BackFromARideToGoOnOrRetryItOpensOnTheLevelPanelAndOtherwiseAtHome) {
    struct Case {
        bool toNext, retry, panel;
    };
    // Either flag alone leads to the level panel; with neither the lobby opens at home.
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        LobbySim sim;
        sim.load("desert");
        // The flags are set while the ride is still the current scene, and they must survive the
        // change to the lobby.
        LoadingOnces& flags = root();
        flags.isToNextLevel = c.toNext;
        flags.isRetryCurrentLevel = c.retry;
        // The way every ending of a ride goes back, with the flags it left.
        LoadingScenesManager::GetInstance().LoadStartScene();
        sim.frames(2);
        // Reaching the lobby comes first; without it the checks below would look at the ride.
        ASSERT_EQ(sim.scene(), "Start");
        EXPECT_EQ(sim.shown("MapLevelScr"), c.panel);
        EXPECT_EQ(sim.shown("MainMenu"), !c.panel);
        EXPECT_EQ(sim.shown("BottomPlane"), !c.panel);
        EXPECT_TRUE(sim.shown("TopPlane"));
        // The panel is a state of the lobby and not a window, so the stack is empty in all three
        // cases.
        EXPECT_TRUE(stack().Stack().empty());
    }
}

}  // namespace
