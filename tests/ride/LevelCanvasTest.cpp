// The level canvas: the start of a level by its real level, the weapon-trial decision, the pause
// window and the ways out of a paused ride, and the promoted game.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/weapons/weaponAI.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/startup/bikeSelection.h"
#include "platform/DateText.h"
#include "services/offers/BuyTriedWeaponController.h"
#include "services/offers/TryWeaponController.h"
#include "services/promotion/PromotionGameManager.h"
#include "tests/ride/RideKit.h"

namespace {
using ridekit::Ride;
using WeaponType = TryWeaponController::WeaponType;

// One row per level: the text expected in Text_Message and whether the shield button shows. An
// empty mission stands for a level without a text, and the test treats a missing text and an empty
// one alike.
struct StartCase {
    int level;
    const char* mission;
    bool shield;
};

TEST(LevelCanvas, EachLevelStartsIdleWithItsMissionTextAndTheShieldButtonOnTheShieldLevels) {
    const StartCase cases[] = {
        {7, "Destroy the Jeep with Gun", true}, {8, "Explode the Jeep with Gun", true}, {9, "", false},
        {22, "Kill the Gangster with Gun", false}, {45, "Destroy 10 Cars with Gun", false},
        {30, "Explode 15 Cars with Gun", false},  {12, "", true},  {32, "", true},
    };
    for (const StartCase& c : cases) {
        Ride ride({{"levels", c.level}, {"shields", 2}});
        // Set after the first ride exists and before the scene is loaded again, so the 0 expected
        // below can only come from the start of the level and not from the counter's initial
        // value.
        endlessmodeGraphics::crashedOpponent = 5;
        ride.sim().load("desert");
        ride.sim().frames(10);  // the toast panel looks for news every 0.1 s
        endlessmodeGraphics& canvas = ride.canvas();
        EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle") << c.level;
        EXPECT_EQ(endlessmodeGraphics::crashedOpponent, 0) << c.level;
        EXPECT_EQ(canvas.levelNumber, c.level);
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << c.level;
        EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f) << c.level;
        EXPECT_EQ(ride.shown(canvas.shieldBtn), c.shield) << c.level;
        if (c.shield) {
            // The button's label repeats the saved shield count, which each row seeds with 2.
            EXPECT_EQ(canvas.noOfshield->text(), "2") << c.level;
        }
        const std::string mission = c.mission;
        EXPECT_EQ(ride.sim().text("Text_Message").value_or(""), mission) << c.level;
        // The default of -1 tells a counter that was written as 0 from one that was never written.
        EXPECT_EQ(ride.sim().store().getInt("Killed_Opponent", -1), 0);
        EXPECT_TRUE(canvas.levelCompleteAdd);
        EXPECT_EQ(canvas.player.get(), ride.bike().player.get()) << "the rider model replaces the bike";
    }
}

TEST(LevelCanvas, SoundAndMusicFollowTheirSwitchesAtTheStart) {
    // A switch holding 1 means off. Both switches get the same value in a pass: with 0 the volume
    // is 1, the source on the graphics object is enabled and the music plays; with 1 all three are
    // the other way round.
    for (const int off : {0, 1}) {
        Ride ride({{"levels", 1}, {"SoundOff", off}, {"MusicOff", off}});
        ride.sim().frames(2);
        EXPECT_EQ(engine::AudioListener::volume, off ? 0.f : 1.f);
        EXPECT_EQ(engine::find("graphics")->getComponent<engine::AudioSource>()->enabled(), off == 0);
        EXPECT_EQ(engine::find("BgMusic")->getComponent<engine::AudioSource>()->isClipPlaying(), off == 0);
    }
}

// ---------------------------------------------------------------- the weapon trial

class Trial : public TryWeaponController {
public:
    // Canned answers that the decision asks for through the overrides below, so a case sets what
    // is left to try without touching any purchases.
    bool cold = false, inf = false;
    int gunWeight = 0;
    // Stays empty until ShowRandomWeapon is called. An empty value therefore means that nothing
    // was offered, and it compares directly with the expected kind of a case.
    std::optional<WeaponType> shown;
    int hidden = 0;
    bool HasUnPurchasedColdWeapon() override { return cold; }
    int GetCanTryThermalWeaponProbability() override { return gunWeight; }
    bool HasUnPurchasedInfinityConsumables() override { return inf; }
    void ShowRandomWeapon(WeaponType kind) override { shown = kind; }
    void HideWeapons() override { ++hidden; }
};

// The inputs of one decision and its outcome. An empty kind means no offer: StartTryWeapon must
// return false, no weapon may be shown and the panel must stay closed.
struct TrialCase {
    const char* name;
    bool cold, inf;
    int gunWeight;  // guns are offered from 10
    int level;      // real
    bool prizeGun;  // a kill-race prize gun is lent
    std::optional<WeaponType> kind;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const TrialCase& c, std::ostream* out) { *out << c.name; }

class WeaponTrial : public ::testing::TestWithParam<TrialCase> {};

TEST_P(WeaponTrial, TheKindOfferedFollowsWhatIsLeftToTryAndTheLevel) {
    const TrialCase& c = GetParam();
    Ride ride({{"levels", c.level}});
    // The loan runs out one day from now, so it is still valid when the decision is made. With it
    // even a gun weight of 50 gives no gun, and the melee weapon is offered instead.
    if (c.prizeGun) {
        ride.sim().store().setString("TimeRacePrize", "missile");
        ride.sim().store().setString("TimeRacePrizeFinishTime",
                                     platform::formatDateTime(platform::addDays(platform::now(), 1)));
    }
    auto& trial = sim::spawnWith<Trial>("TryWeapon");
    trial.cold = c.cold;
    trial.inf = c.inf;
    trial.gunWeight = c.gunWeight;
    auto& tried = sim::spawnWith<BuyTriedWeaponController>("BuyTriedWeapon");
    tried.triedWeapon = "stickPurchased";  // left over from the last level
    ride.video(true);

    const bool offered = ride.canvas().StartTryWeapon(c.level);
    EXPECT_EQ(offered, c.kind.has_value());
    EXPECT_EQ(trial.shown, c.kind);
    // The leftover name has to go whether or not something new is offered, or the end of this
    // level would still see the weapon of the last one.
    EXPECT_EQ(tried.triedWeapon, "");
    EXPECT_EQ(ride.shown(ride.canvas().tryWeaponPanel), offered);
    // The steps below close an open offer, which a case such as NothingLeft does not have.
    if (!offered) return;
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // Declined: the ride goes on.
    tried.triedWeapon = "swordPurchased";
    // Trial only records the kind and picks no weapon, so the test puts a name in by hand before
    // closing. Declining must clear that name, hide the weapons once and bring the time scale from
    // 0 back to 1.
    ASSERT_TRUE(ride.sim().tap("Button_CloseTryWeapon"));
    EXPECT_FALSE(ride.shown(ride.canvas().tryWeaponPanel));
    EXPECT_EQ(trial.hidden, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(tried.triedWeapon, "");
}

// Neighbouring rows pin the order of choice. On level 9 a gun weight of 5 still gives the melee
// weapon while 10 gives a gun; bullets go before melee at weight 0, but at weight 50 the gun goes
// before bullets. The last argument turns each case name into a test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Offers, WeaponTrial,
    ::testing::Values(TrialCase{"MeleeOnAGunLevel", true, false, 0, 7, false, WeaponType::ColdWeapon},
                      TrialCase{"BulletsBeforeMeleeOnAGunLevel", true, true, 0, 7, false, WeaponType::InfinityConsumables},
                      TrialCase{"MeleeOnAPlainLevel", true, false, 5, 9, false, WeaponType::ColdWeapon},
                      TrialCase{"OnlyBulletsLeft", false, true, 0, 9, false, WeaponType::InfinityConsumables},
                      TrialCase{"NothingLeft", false, false, 9, 9, false, std::nullopt},
                      TrialCase{"AGunFromItsThreshold", false, false, 10, 9, false, WeaponType::ThermalWeapon},
                      TrialCase{"AGunOverMeleeOnAGunLevel", true, false, 30, 13, false, WeaponType::ThermalWeapon},
                      TrialCase{"NoBulletsOnceManyGunsAreLeft", false, true, 50, 9, false, WeaponType::ThermalWeapon},
                      TrialCase{"APrizeGunLeavesNoGunToTry", true, false, 50, 7, true, WeaponType::ColdWeapon}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelCanvas, WithNoVideoReadyTheRideStartsAtFullSpeedAndForgetsTheWeaponTriedLastLevel) {
    Ride ride({{"levels", 7}});
    auto& trial = sim::spawnWith<Trial>("TryWeapon");
    // Both kinds are left to try, so the missing video is the one reason for not offering
    // anything.
    trial.cold = trial.inf = true;
    auto& tried = sim::spawnWith<BuyTriedWeaponController>("BuyTriedWeapon");
    tried.triedWeapon = "stickPurchased";
    // Both controllers have to outlive the load below, because it is the start of the newly loaded
    // ride that is under test.
    for (engine::Object* o : {&trial.object(), &tried.object()}) engine::dontDestroyOnLoad(*o);
    // Has to come before the load, since the new ride decides about the offer while it starts.
    ride.video(false);
    ride.sim().load("desert");
    ride.sim().frames(2);
    EXPECT_EQ(tried.triedWeapon, "");
    EXPECT_FALSE(trial.shown.has_value());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

// ---------------------------------------------------------------- pause

struct Refusal {
    // The function brings a fresh ride into a state in which the pause button must be ignored; the
    // name marks the row in failure messages.
    const char* name;
    std::function<void(Ride&)> before;
};

TEST(LevelCanvas, PauseDoesNothingInTheIntroWithABuyPanelOpenAfterADeathOrAClear) {
    // The intro row stops after 20 frames, well inside the camera sweep of about six seconds; the
    // other rows first wait for its end, or the intro alone would explain the refusal. The
    // slow-motion row empties the saved timers first, so that pressing the button opens the bundle
    // instead of slowing the ride.
    const Refusal refusals[] = {
        {"intro", [](Ride& ride) { ride.sim().frames(20); }},
        {"boost bundle", [](Ride& ride) { ride.untilIntroEnds(); weaponAI::boostBundleOpened = true; }},
        {"ammo bundle", [](Ride& ride) { ride.untilIntroEnds(); weaponAI::ammoBundleOpened = true; }},
        {"shield bundle", [](Ride& ride) { ride.untilIntroEnds(); weaponAI::shieldBundleOpened = true; }},
        {"slow-motion bundle", [](Ride& ride) { ride.untilIntroEnds(); ride.sim().store().setInt("timers", 0); ride.sim().tap("Button_SlowMotion"); }},
        {"death", [](Ride& ride) { ride.untilIntroEnds(); ride.rider().carCrash(); ride.sim().frames(1); }},
        {"clear", [](Ride& ride) { ride.untilIntroEnds(); heavyBikeTurnControls::levelClear = true; ride.sim().frames(1); }},
    };
    for (const Refusal& r : refusals) {
        Ride ride;
        r.before(ride);
        // Read after the setup, because the rows leave the ride in different modes and at
        // different speeds. A refused pause is one that changes neither of them.
        const float scale = engine::Time::timeScale();
        const std::string mode = endlessmodeGraphics::gameMode;
        // The press itself must succeed, so that the unchanged state below is the handler's
        // refusal and not a button that could not be pressed.
        ASSERT_TRUE(ride.sim().tap("Button_Pause")) << r.name;
        EXPECT_EQ(endlessmodeGraphics::gameMode, mode) << r.name;
        EXPECT_EQ(engine::Time::timeScale(), scale) << r.name;
        EXPECT_FALSE(ride.shown(ride.canvas().pausePanel)) << r.name;
    }
}

TEST(LevelCanvas, PauseStopsTheRideAndASecondPressOrResumeGoesOnSavingNothing) {
    // Both ways of going on must leave the same state behind, so the same checks run for each.
    for (const char* second : {"Button_Pause", "Button_Resume"}) {
        Ride ride({{"levels", 1}, {"PlayerMoney", 300}});
        ride.untilIntroEnds();
        // Writes out whatever the start of the ride has changed. Without it the last check could
        // not tell those changes from ones made by pausing and resuming.
        ride.sim().store().save();
        ASSERT_TRUE(ride.sim().tap("Button_Pause"));
        EXPECT_EQ(endlessmodeGraphics::gameMode, "Pause");
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        EXPECT_EQ(engine::AudioListener::volume, 0.f);
        EXPECT_TRUE(ride.shown(ride.canvas().pausePanel));
        EXPECT_TRUE(ride.shown(ride.canvas().statsPanel));
        // Compared exactly after 30 frames: with a time scale of 0 the bike may not move even by a
        // rounding error.
        const float z = ride.z();
        ride.sim().frames(30);
        EXPECT_EQ(ride.z(), z) << "nothing moves while paused";
        ASSERT_TRUE(ride.sim().tap(second)) << second;
        EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle") << second;
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << second;
        EXPECT_EQ(engine::AudioListener::volume, 1.f) << second;
        EXPECT_FALSE(ride.shown(ride.canvas().pausePanel)) << second;
        EXPECT_FALSE(ride.shown(ride.canvas().statsPanel)) << second;
        EXPECT_FALSE(ride.shown(ride.canvas()._appPlane)) << second;
        EXPECT_EQ(ride.money(), 300) << second;
        EXPECT_FALSE(ride.sim().store().hasUnsavedChanges()) << second;
    }
}

// Puts the object with the cross-scene flags into the game and keeps it through scene loads, so a
// test can hold the returned reference and still read the flags after a retry or a return to the
// menu. The resource and its component must exist, as both pointers are dereferenced unchecked.
LoadingOnces& persistentRoot() {
    engine::Object& root = engine::instantiate(*engine::Resources::load("LoadingOnce/LoadingOnce"));
    engine::dontDestroyOnLoad(root);
    return *root.getComponent<LoadingOnces>();
}

TEST(LevelCanvas, LeavingAPausedRideSavesTheRideWalletPlusTheDistanceCoins) {
    struct Case {
        const char* button;
        const char* scene;
        bool retry;
    };
    for (const Case c : {Case{"Button_Retry", "desert", true}, Case{"Button_Menu", "Start", false}}) {
        Ride ride({{"levels", 1}, {"PlayerMoney", 300}});
        LoadingOnces& flags = persistentRoot();
        // Starts as true so that the two exits can be told apart: the menu has to reset it, and a
        // retry has to leave it as it was.
        flags.isToNextLevel = true;
        ride.untilIntroEnds();
        heavyBikeTurnControls::score = 340;  // 300 saved, 40 picked up
        ride.ridden(250.f);
        ASSERT_TRUE(ride.sim().tap("Button_Pause"));
        ASSERT_TRUE(ride.sim().tap(c.button)) << c.button;
        // A coin for every 10 m makes 25 for the 250 m. The score of 340 already contains the
        // saved 300, so the new total is 340 + 25 = 365, and it replaces the old one instead of
        // being added to it.
        EXPECT_EQ(ride.money(), 365) << c.button;
        EXPECT_FALSE(ride.sim().store().hasUnsavedChanges()) << c.button;
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_EQ(flags.isRetryCurrentLevel, c.retry) << c.button;
        EXPECT_EQ(flags.isToNextLevel, c.retry) << "only the menu clears it";
        if (c.retry) {
            // The ride's loading window holds the reload for its five seconds.
            EXPECT_TRUE(ride.shown(ride.canvas().loadingPanel));
            // Turns false once the old canvas is destroyed, which shows when the reload really
            // happens. The scene name cannot show it, because a retry loads the same scene again.
            const engine::Ref<endlessmodeGraphics> leaving = &ride.canvas();
            ride.sim().seconds(4.5f);
            EXPECT_TRUE(leaving) << "still the same ride";
            // After 4.5 s about half a second of the window is left. The wait ends when the old
            // canvas is gone and a new one has registered itself, so the scene check below sees
            // the finished reload.
            ASSERT_TRUE(ride.sim().runUntil([&] { return !leaving && endlessmodeGraphics::instance; }, 3.f));
        } else {
            // The menu has no loading window to wait for, so two frames are enough for the change
            // of scene. backFromLevel stays false here, unlike after moving on to the next level.
            ride.sim().frames(2);
            EXPECT_TRUE(bikeSelection::backToMode);
            EXPECT_FALSE(bikeSelection::backFromLevel);
            EXPECT_TRUE(flags.isShowAdsFromSettlement);
        }
        EXPECT_EQ(ride.sim().scene(), c.scene) << c.button;
    }
}

TEST(LevelCanvas, RetryFromAResultWindowKeepsTheMoneyTheEndingSettled) {
    Ride ride({{"levels", 1}, {"PlayerMoney", 300}});
    heavyBikeTurnControls::score = 300;
    ride.ridden(100.f);
    ride.finish().gameOver();
    // The ending settles 300 + 10 coins for the 100 m. ASSERT is used because the check after the
    // retry means nothing without this starting value.
    ASSERT_EQ(ride.money(), 310);
    // A larger distance makes a second settlement visible: if the retry counted the metres again,
    // as it does from the pause window, the money would no longer be 310.
    ride.ridden(400.f);  // the bike rolled on
    ASSERT_TRUE(ride.sim().tap("Button_Retry"));
    EXPECT_EQ(ride.money(), 310);
}

TEST(LevelCanvas, NextLevelMovesOnButNeverPastTheLastLevel) {
    // An ordinary step, a step to level 17 on the city track, and the last level, 96, which stays
    // selected.
    for (const auto& [level, next] : {std::pair{5, 6}, std::pair{16, 17}, std::pair{96, 96}}) {
        Ride ride({{"levels", level}});
        LoadingOnces& flags = persistentRoot();
        ride.canvas().nextLevelFtn();
        // Checked before any frame runs: the new level must already be saved when the change of
        // scene is still to come.
        EXPECT_FALSE(ride.sim().store().hasUnsavedChanges()) << level;
        ride.sim().frames(2);
        EXPECT_EQ(ride.sim().store().getInt("levels", 0), next) << level;
        EXPECT_EQ(ride.sim().scene(), "Start") << level;
        EXPECT_TRUE(flags.isToNextLevel && flags.isShowAdsFromSettlement && !flags.isRetryCurrentLevel) << level;
        EXPECT_TRUE(bikeSelection::backToMode && bikeSelection::backFromLevel) << level;
    }
}

// ---------------------------------------------------------------- the promoted game

std::vector<HighlyPromotionGameInfo> games(const std::vector<int>& weights) {
    // Each game's icon is named after its position from 0, so the texture shown tells which entry
    // was picked.
    std::vector<HighlyPromotionGameInfo> list;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        HighlyPromotionGameInfo g;
        g.highlyGameIconTexture.name = "icon" + std::to_string(i);
        g.showWeight = weights[i];
        list.push_back(g);
    }
    return list;
}

TEST(LevelCanvas, ThePauseShowsAPromotedGamePickedByWeightAmongTheFirstEight) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        const char* icon;
    };
    // Each row has one possible result whatever number is drawn. In the first the whole weight
    // lies on index 3; in the second it lies on indexes 8 and 9, beyond the first eight, so the
    // pick falls back to the first game, as it does when all weights are 0.
    const Case cases[] = {
        {"only the fourth weighs", {0, 0, 0, 5, 0}, "icon3"},
        {"the draw falls past the eighth", {0, 0, 0, 0, 0, 0, 0, 0, 3, 4}, "icon0"},
        {"nothing weighs", {0, 0, 0}, "icon0"},
    };
    for (const Case& c : cases) {
        Ride ride;
        // Must exist before the pause, since the game is picked when the pause window opens.
        sim::spawnWith<PromotionGameManager>("PromotionGameManager")._highlyPromotionGameList = games(c.weights);
        ride.untilIntroEnds();
        ASSERT_TRUE(ride.sim().tap("Button_Pause"));
        EXPECT_TRUE(ride.shown(ride.canvas()._appPlane)) << c.name;
        EXPECT_EQ(ride.canvas()._recommentedImg->texture(), c.icon) << c.name;
        // The spaces before and after the word are part of the text searched for.
        EXPECT_TRUE(ride.sim().logged("     totalNum  ")) << c.name;
        ASSERT_TRUE(ride.sim().tap("Button_CloseApp"));
        EXPECT_FALSE(ride.shown(ride.canvas()._appPlane)) << c.name;
    }
    // Without the promotion manager there is nothing to show.
    Ride ride;
    // A new ride without the manager: pausing must still work and just leave the game's panel
    // closed.
    ride.untilIntroEnds();
    ASSERT_TRUE(ride.sim().tap("Button_Pause"));
    EXPECT_FALSE(ride.shown(ride.canvas()._appPlane));
}

}  // namespace

namespace {

// ---------------------------------------------------------------- back from a video

TEST(LevelCanvas, BackFromAVideoARunningRideGetsItsPaceBackAndAnyOtherStateKeepsItsOwn) {
    // The time scale when the video is asked for, the one set while it covers the game, and the
    // one expected afterwards. Only Idle goes back to the first; in the LevelComplete row the 0.3
    // set during the video stays, although the scale was 1 before.
    struct Case {
        const char* state;
        float before, during, after;
    };
    const Case cases[] = {
        {"Idle", 0.2f, 1.f, 0.2f},            // slowed down before the video: slowed again
        {"Pause", 0.f, 0.f, 0.f},              // a paused ride stays stopped
        {"LevelComplete", 1.f, 0.3f, 0.3f},    // an ending keeps what it set meanwhile
        {"Revival", 0.2f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        Ride ride;
        ride.untilIntroEnds();
        ride.video(true);
        // The mode is written directly, so a row needs no real pause, ending or revival to test
        // how the return treats it.
        endlessmodeGraphics::gameMode = c.state;
        engine::Time::setTimeScale(c.before);
        AdSourcesManager::instance->ShowRewardVedio([](bool) {});
        // The scale may be changed only once the application is paused. Earlier, the new value
        // would be taken for the pace from before the video, and the Idle row would no longer test
        // the restoring.
        ASSERT_TRUE(ride.sim().runUntil([] { return platform::headlessAds().applicationPaused(); }, 1.f)) << c.state;
        engine::Time::setTimeScale(c.during);
        ASSERT_TRUE(ride.sim().runUntil([] { return !platform::headlessAds().applicationPaused(); }, 5.f)) << c.state;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.after) << c.state;
    }
}

}  // namespace
