// The revive offer after a death: its ten seconds of real time, the helmets it costs, the bundle
// panel that holds it without one, and where a revive puts the bike and the rivals.
#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/Rocketshoot.h"
#include "combat/enemies/heliMissileShoot.h"
#include "combat/rivals/newLevelHarley.h"
#include "combat/weapons/weaponAI.h"
#include "engine/media/AudioListener.h"
#include "platform/AdNetwork.h"
#include "platform/Platform.h"
#include "ride/level/fillingSprite.h"
#include "ride/level/revivePlayer.h"
#include "services/offers/BundleMenuScript.h"
#include "tests/ride/RideKit.h"

namespace {

using ridekit::Ride;

revivePlayer& revive(Ride& ride) { return *ride.bikeObject().getComponent<revivePlayer>(); }
engine::Object& offer(Ride& ride) { return *revive(ride).reviveCanvas; }
bool offered(Ride& ride) { return endlessmodeGraphics::gameMode == "Revival" && ride.shown(revive(ride).reviveCanvas); }
std::string secondsShown(Ride& ride) { return *ride.sim().text("countDown"); }

// The rider dies at once (as on a car), in slow motion, and the offer opens 1.5 s of game time later.
void dieAndWaitForTheOffer(Ride& ride) {
    ride.rider().carCrash();
    ASSERT_EQ(engine::Time::timeScale(), 0.2f);
    ASSERT_TRUE(ride.sim().runUntil([&] { return offered(ride); }, 10.f));
}

// The count is of real seconds, whatever the time scale: "10" in its first second, then down to
// "01", and the game is over at ten.
TEST(Revival, TheOfferCountsTenRealSecondsInSlowMotion) {
    Ride ride;
    ride.untilIntroEnds();
    ridekit::withoutRivals();
    const float died = engine::Time::realtimeSinceStartup();
    dieAndWaitForTheOffer(ride);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - died, 7.5f, 0.05f) << "1.5 s of game time at 0.2";
    EXPECT_TRUE(platform::headlessAds().bannerVisible());
    const float opened = engine::Time::realtimeSinceStartup();
    EXPECT_EQ(secondsShown(ride), "10");
    const std::pair<float, const char*> shown[] = {{0.9f, "10"}, {1.1f, "09"}, {5.5f, "05"}, {9.9f, "01"}};
    for (const auto& [at, text] : shown) {
        ride.sim().realSeconds(opened + at - engine::Time::realtimeSinceStartup());
        EXPECT_EQ(secondsShown(ride), text) << at;
        EXPECT_EQ(endlessmodeGraphics::gameMode, "Revival");
    }
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "GameOver"; }, 1.f));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - opened, 10.f, 0.05f);
    EXPECT_TRUE(ride.shown(ride.canvas().gameOverPanel));
    EXPECT_FALSE(offer(ride).parent()->activeSelf());
    EXPECT_FALSE(platform::headlessAds().bannerVisible());
}

TEST(Revival, TheHelmetLineShowsThePriceAndWhatIsOwned) {
    const std::pair<int, const char*> cases[] = {{2, "1/2"}, {0, "1/0"}, {-1, "0X"}};
    for (const auto& [helmets, line] : cases) {
        Ride ride(ridekit::plainLevel({{"helmets", helmets}}));
        ride.untilIntroEnds();
        ridekit::withoutRivals();
        dieAndWaitForTheOffer(ride);
        ride.sim().frames(1);
        EXPECT_EQ(ride.sim().text("Helmets"), line);
    }
}

// Without a helmet the revive button opens the bundle panel: all sound is held, and so is the
// count, however long the panel stays; closing it ends the game at once.
TEST(Revival, WithoutAHelmetTheBundlePanelHoldsTheCountUntilItCloses) {
    struct Bundles : BundleMenuScript {
        int started = 0, stopped = 0;
        void StartCheckItemAvail() override { ++started; }
        void StopCheckItemAvail() override { ++stopped; }
    };
    Ride ride(ridekit::plainLevel({{"helmets", 0}}));
    auto& bundles = sim::spawnWith<Bundles>("BundleMenu");
    ride.untilIntroEnds();
    ridekit::withoutRivals();
    dieAndWaitForTheOffer(ride);
    ride.sim().realSeconds(3.f);
    ASSERT_TRUE(ride.sim().tap("Button_Revive"));
    EXPECT_TRUE(ride.shown(revive(ride).bundlePanel));
    EXPECT_FALSE(ride.shown(revive(ride).reviveCanvas));
    EXPECT_TRUE(engine::AudioListener::pause);
    EXPECT_TRUE(revivePlayer::stopTimer);
    EXPECT_EQ(bundles.started, 1);
    const float adder = offer(ride).getComponent<fillingSprite>()->adder;
    ride.sim().realSeconds(15.f);
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Revival");
    EXPECT_FLOAT_EQ(offer(ride).getComponent<fillingSprite>()->adder, adder);
    ASSERT_TRUE(ride.sim().tap("Button_BundleClose"));
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    EXPECT_TRUE(ride.shown(ride.canvas().gameOverPanel));
    EXPECT_FALSE(ride.shown(revive(ride).bundlePanel));
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_EQ(bundles.stopped, 1);
    EXPECT_EQ(ride.sim().store().getInt("helmets", -1), 0);
}

// A revive spends a helmet and puts the bike twenty ahead, riding at full pace again, the rivals
// 200 behind on their edges; 2.5 s later they follow from the level's enemy distance. On the jeep
// and helicopter levels their launchers hold their fire.
TEST(Revival, AReviveSpendsAHelmetAndPutsTheBikeAheadOfTheRivals) {
    struct Launcher : Rocketshoot {
        int revived = 0;
        void revive() override { ++revived; }
    };
    struct Helicopter : heliMissileShoot {
        int revived = 0;
        void revive() override { ++revived; }
    };
    struct Case {
        int global;
        float behind;
        bool jeep, helicopter;
    };
    const Case cases[] = {{40, 80.f, true, false}, {15, 93.f, false, true}, {12, 94.f, false, false}};
    for (const Case& c : cases) {
        Ride ride(ridekit::plainLevel({{"levels", c.global}, {"helmets", 2}}));
        auto& launcher = sim::spawnWith<Launcher>("jeepLauncher");
        auto& helicopter = sim::spawnWith<Helicopter>("heliLauncher");
        revive(ride).jeepControls = &launcher;
        revive(ride).heliMissileScript = &helicopter;
        ride.untilIntroEnds();
        dieAndWaitForTheOffer(ride);
        const float z = ride.z();
        ASSERT_TRUE(ride.sim().tap("Button_Revive"));
        EXPECT_EQ(ride.sim().store().getInt("helmets", 0), 1);
        EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
        EXPECT_NEAR(ride.z() - z, 20.f, 0.01f);
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
        EXPECT_FALSE(heavyBikeTurnControls::isdead);
        EXPECT_FALSE(heavyBikeTurns::isdead);
        EXPECT_EQ(ride.bike().counter, 0);
        EXPECT_TRUE(ride.chase().target.is(&ride.bikeObject()));
        EXPECT_FALSE(ride.shown(revive(ride).reviveCanvas));
        EXPECT_FALSE(revivePlayer::stopTimer);
        EXPECT_EQ(launcher.revived, c.jeep ? 1 : 0);
        EXPECT_EQ(helicopter.revived, c.helicopter ? 1 : 0);
        const std::pair<engine::Object*, float> rivals[] = {{&ride.leftRival(), 0.95f}, {&ride.rightRival(), 4.7f}};
        for (const auto& [rival, x] : rivals) {
            EXPECT_FLOAT_EQ(rival->transform().position().x, x);
            EXPECT_NEAR(ride.z() - rival->transform().position().z, 200.f, 0.01f);
            EXPECT_FALSE(rival->getComponent<newLevelHarley>()->FollowPlayer);
        }
        const float revived = engine::Time::time();
        ASSERT_TRUE(ride.sim().runUntil([&] { return ride.leftRival().getComponent<newLevelHarley>()->FollowPlayer; }, 3.f));
        EXPECT_NEAR(engine::Time::time() - revived, 2.5f, 0.02f);
        for (const auto& [rival, x] : rivals) {
            EXPECT_FLOAT_EQ(rival->transform().position().x, x) << c.global;
            EXPECT_NEAR(ride.z() - rival->transform().position().z, c.behind, 0.01f) << c.global;
            EXPECT_TRUE(rival->getComponent<newLevelHarley>()->FollowPlayer);
        }
    }
}

// After a revive the rider can die again, and the next offer counts from ten again.
TEST(Revival, ASecondDeathCountsFromTenAgain) {
    Ride ride(ridekit::plainLevel({{"helmets", 1}}));
    ride.untilIntroEnds();
    ridekit::withoutRivals();
    dieAndWaitForTheOffer(ride);
    ride.sim().realSeconds(4.5f);
    EXPECT_EQ(secondsShown(ride), "06");
    ASSERT_TRUE(ride.sim().tap("Button_Revive"));
    ride.sim().seconds(3.f);
    ASSERT_FALSE(heavyBikeTurnControls::isdead);
    dieAndWaitForTheOffer(ride);
    const float opened = engine::Time::realtimeSinceStartup();
    ride.sim().frames(1);
    EXPECT_EQ(secondsShown(ride), "10");
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "GameOver"; }, 11.f));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - opened, 10.f, 0.05f);
    EXPECT_EQ(ride.sim().store().getInt("helmets", -1), 0);
}

// A revive asked for outside the offer (a helmet bought or won at another moment) does nothing, and
// a count held by the last ride's bundle panel runs in this one.
TEST(Revival, AReviveOnlyActsDuringTheOffer) {
    revivePlayer::stopTimer = true;
    Ride ride(ridekit::plainLevel({{"helmets", 2}}));
    ride.untilIntroEnds();
    ridekit::withoutRivals();
    const float z = ride.z();
    revive(ride).revival();
    revive(ride).reStartPlayer();
    EXPECT_EQ(ride.sim().store().getInt("helmets", 0), 2);
    EXPECT_LT(ride.z() - z, 5.f);
    EXPECT_FALSE(revivePlayer::stopTimer);
    dieAndWaitForTheOffer(ride);
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "GameOver"; }, 11.f));
    revive(ride).revival();
    EXPECT_EQ(endlessmodeGraphics::gameMode, "GameOver");
    EXPECT_EQ(ride.sim().store().getInt("helmets", 0), 2);
}

// Kicked down by the rivals the rider survives on the bike; its offer opens when the fall ends.
TEST(Revival, KickedDownTheRiderIsOfferedARevive) {
    Ride ride(ridekit::plainLevel({{"helmets", 1}}));
    ride.untilIntroEnds();
    ASSERT_TRUE(ride.sim().runUntil([] { return heavyBikeTurnControls::isdead; }, 40.f)) << "the rivals' kicks";
    EXPECT_TRUE(ride.rider().crash);
    ASSERT_TRUE(ride.sim().runUntil([&] { return offered(ride); }, 5.f));
    ASSERT_TRUE(ride.sim().tap("Button_Revive"));
    EXPECT_FALSE(ride.rider().crash);
    EXPECT_EQ(ride.rider().attackCount, 0);
    EXPECT_TRUE(weaponAI::Instance->callOnce);
    EXPECT_FALSE(weaponAI::Instance->isAttacking);
}

}  // namespace
