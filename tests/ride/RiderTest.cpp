#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/ride/RideKit.h"

using ridekit::Ride;
using ridekit::Save;

namespace {

// The shirt's defence and the rider set how many hits the rider takes.
TEST(Rider, CrashLimitByShirtAndRider) {
    struct Case {
        Save save;
        int limit;
    };
    const Case cases[] = {
        {{}, 6},  // a fresh folder has no shirt
        {{{"shirtColor", "shirt1"}}, 6},
        {{{"shirtColor", "shirt2"}}, 7},
        {{{"shirtColor", "shirt4"}, {"riderSelect", 1}}, 9},
        {{{"shirtColor", "shirt10"}, {"riderSelect", 1}}, 12},
        {{{"shirtColor", "shirt11"}}, 6},
        {{{"shirtColor", "shirt0"}}, 6},
        {{{"shirtColor", "shirtX"}}, 6},
        {{{"shirtColor", "shirt10"}, {"riderSelect", 5}}, 11},  // no such rider: the first
    };
    for (const Case& c : cases) {
        Ride ride(ridekit::plainLevel(c.save));
        ride.sim().frames(1);
        EXPECT_EQ(heavyBikeTurnControls::getCrashAttackCount(), c.limit);
        EXPECT_EQ(ride.rider().crashAttackCount, c.limit);
    }
}

// Obstacles one at a time, each after the last stagger: the limit's hit is the last.
TEST(Rider, ObstacleHitsCountUpToTheLimit) {
    const std::pair<Save, int> cases[] = {{{}, 6}, {{{"shirtColor", "shirt10"}, {"riderSelect", 1}}, 12}};
    for (const auto& [save, limit] : cases) {
        Ride ride(ridekit::plainLevel(save));
        ride.sim().frames(10);
        for (int hit = 1; hit < limit; ++hit) {
            ride.rider().colliding();
            ride.sim().seconds(1.f);
            ASSERT_FALSE(heavyBikeTurnControls::isdead) << "hit " << hit;
        }
        EXPECT_EQ(ride.bike().counter, limit - 1);
        ride.rider().colliding();
        EXPECT_TRUE(heavyBikeTurnControls::isdead);
        EXPECT_EQ(ride.bike().counter, limit);
    }
}

// While the rider staggers (the "unstable" clip, 0.8 s from the counted hit) hits do not count; an
// obstacle replays the clip, a kick is ignored.
TEST(Rider, HitsInsideTheStaggerWindowDoNotCount) {
    Ride ride;
    ride.sim().frames(10);
    ride.rider().colliding();
    ride.sim().seconds(0.4f);
    ride.rider().colliding();
    ride.rider().CrashPlayer();
    EXPECT_EQ(ride.rider().attackCount, 1);
    EXPECT_TRUE(ride.rider().unstability);
    EXPECT_TRUE(ride.rider().object().getComponent<engine::Animation>()->isPlaying("unstable"));
    ride.sim().seconds(0.5f);
    EXPECT_FALSE(ride.rider().unstability);  // the window ends with the first hit's clip
    ride.rider().CrashPlayer();
    EXPECT_EQ(ride.rider().attackCount, 2);

    // A kick during the rider's own punch, or one a shield charge took, does not count either.
    ride.sim().seconds(1.f);
    ride.rider().isAttacking = true;
    ride.rider().CrashPlayer();
    ride.rider().isAttacking = false;
    heavyBikeTurns::isShielded = true;
    ride.rider().CrashPlayer();
    EXPECT_EQ(ride.rider().attackCount, 2);
}

TEST(Rider, AFatalCrashThrowsTheRiderAndOffersARevivalOneAndAHalfGameSecondsLater) {
    Ride ride;
    ride.untilIntroEnds();
    ride.rider().carCrash();
    EXPECT_TRUE(heavyBikeTurnControls::isdead);
    EXPECT_TRUE(heavyBikeTurns::isdead);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.006f);
    ASSERT_TRUE(ride.rider().ragdoll);
    engine::Object& bone = *ride.rider().ragdoll_rigid;
    EXPECT_EQ(bone.name(), "Bip01");
    EXPECT_EQ(ride.chase().target.get(), &bone);
    EXPECT_TRUE(ride.chase().isBip01);
    EXPECT_FALSE(ride.rider().object().findDeep("biker-v3")->activeSelf());
    const float thrownAt = bone.transform().position().z;

    const float died = engine::Time::time();
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "Revival"; }, 10.f));
    EXPECT_NEAR(engine::Time::time() - died, 1.5f, 0.01f);
    EXPECT_GT(bone.transform().position().z, thrownAt + 1.f);
    EXPECT_TRUE(endlessmodeGraphics::instance->canvas->activeSelf()) << "the revive screen";
    EXPECT_EQ(endlessmodeGraphics::instance->chances, 2);
    // A second death in the same life is ignored.
    ride.rider().carCrash();
    EXPECT_EQ(endlessmodeGraphics::instance->chances, 2);
}

TEST(Rider, OnTheMineLevelsAFatalCrashThrowsNoRagdoll) {
    Ride ride({{"levels", 11}});
    ride.untilIntroEnds();
    ride.rider().carCrash();
    EXPECT_FALSE(ride.rider().ragdoll);
    ride.sim().frames(3);
    EXPECT_EQ(ride.chase().target.get(), &ride.bikeObject());
}

// The kick that reaches the limit: the rider stays on the bike, and the offer waits for the survive
// clip (2.55 s played at 1.7 times its speed).
TEST(Rider, ASurvivalCrashStopsTheBikeAndOffersARevivalWhenTheClipEnds) {
    Ride ride;
    ride.untilIntroEnds();
    for (int kick = 0; kick < ride.rider().crashAttackCount; ++kick) {
        ride.rider().CrashPlayer();
        ride.sim().seconds(1.f);
    }
    EXPECT_TRUE(heavyBikeTurnControls::isdead);
    EXPECT_TRUE(ride.rider().crash);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.006f);
    EXPECT_FALSE(ride.rider().ragdoll);
    EXPECT_NEAR(ride.bikeObject().transform().position().y, 0.1f, 0.01f);
    EXPECT_LT(glm::length(ride.bikeObject().getComponent<engine::Rigidbody>()->velocity()), 0.5f);
}

TEST(Rider, TheSurvivalOfferFollowsTheSurviveClip) {
    Ride ride;
    ride.untilIntroEnds();
    ride.rider().attackCount = ride.rider().crashAttackCount - 1;
    ride.rider().CrashPlayer();
    ASSERT_TRUE(ride.rider().crash);
    const float died = engine::Time::time();
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "Revival"; }, 5.f));
    EXPECT_NEAR(engine::Time::time() - died, 2.55f / 1.7f, 0.02f);
}

// Once the level is cleared or its time is over, nothing hurts the rider any more.
TEST(Rider, NoHitsOrDeathsAfterTheLevelEnds) {
    for (bool* ended : {&heavyBikeTurnControls::levelClear, &heavyBikeTurnControls::timeover}) {
        Ride ride;
        ride.untilIntroEnds();
        *ended = true;
        ride.rider().colliding();
        ride.rider().CrashPlayer();
        ride.rider().carCrash();
        EXPECT_EQ(ride.rider().attackCount, 0);
        EXPECT_FALSE(heavyBikeTurnControls::isdead);
    }
}

TEST(Rider, ARevivalBringsTheRiderBackAndKeepsTheRideWallet) {
    Ride ride(ridekit::plainLevel({{"PlayerMoney", 100}}));
    ride.untilIntroEnds();
    EXPECT_EQ(heavyBikeTurnControls::score, 100);
    heavyBikeTurnControls::score += 20;  // two coins picked up
    ride.rider().carCrash();
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "Revival"; }, 10.f));

    endlessmodeGraphics::gameMode = "Idle";
    ride.bike().revivalStart();
    ride.rider().RevivalStart();
    EXPECT_FALSE(heavyBikeTurnControls::isdead);
    EXPECT_FALSE(heavyBikeTurns::isdead);
    EXPECT_EQ(ride.rider().attackCount, 0);
    EXPECT_EQ(endlessmodeGraphics::instance->chances, 3);
    EXPECT_EQ(heavyBikeTurnControls::score, 120);
    EXPECT_FALSE(ride.rider().ragdoll->activeSelf());
    EXPECT_TRUE(ride.rider().object().findDeep("biker-v3")->activeSelf());
    ride.sim().seconds(0.2f);
    EXPECT_TRUE(heavyBikeTurnControls::startGame);  // set again by the bike's next step
    ride.sim().seconds(0.5f);
    for (const char* part : {"biker-v3", "bike_crb"})
        EXPECT_TRUE(ride.rider().object().findDeep(part)->getComponent<engine::Renderer>()->enabled()) << part;
    ride.rider().colliding();
    EXPECT_EQ(ride.rider().attackCount, 1);
}

// A punch lands once on a rival riding just to the left; before the controls are live it is refused.
TEST(Rider, PunchesAndKicksReachARivalAlongside) {
    Ride ride;
    ride.sim().frames(10);
    ride.rider().PunchAttack();
    EXPECT_FALSE(ride.rider().leftPunchbool);
    ride.untilIntroEnds();

    // A rival's flank, long enough to stay beside the hand while the bike rides on.
    const glm::vec3 hand = ride.rider().hand->transform().position();
    auto rival = engine::Object::create("opponentFatguy");
    rival->setLayer(engine::LayerMask::NameToLayer("Rival"));
    rival->transform().setLocalPosition({hand.x - 0.12f, hand.y, hand.z + 10.f});
    rival->addComponent<engine::BoxCollider>().setSize({0.1f, 1.f, 30.f});
    engine::spawn(std::move(rival));
    const auto landed = [] {
        int n = 0;
        for (const auto& line : engine::Log::lines()) n += line.find("punch lands on \"opponentFatguy\"") != std::string::npos;
        return n;
    };
    ride.rider().PunchAttack();
    ride.sim().frames(1);
    EXPECT_TRUE(ride.rider().isAttacking);
    ride.sim().frames(10);
    EXPECT_EQ(landed(), 1);
    ride.rider().PunchAttack();  // still in the first punch's second
    EXPECT_FALSE(ride.rider().leftPunchbool);
    ride.sim().seconds(1.1f);
    EXPECT_FALSE(ride.rider().isAttacking);
    EXPECT_TRUE(ride.rider().punchOnce);
}

TEST(Rider, DressesInTheEquippedShirtAndPaint) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"shirt3", "yellow", "shirt3", "heavyyellow"},
        {"shirt10", "blue", "shirt10", "heavyblue"},
        {"shirt7", "orange", "shirt7", "heavyblack"},  // orange wears black's texture
        {"shirt12", "pink", "shirt1", "heavyyellow"},  // unknown: the model's own
    };
    for (const auto& [shirt, paint, shirtTexture, paintTexture] : cases) {
        Ride ride(ridekit::plainLevel({{"shirtColor", shirt}, {"bikeColor", paint}}));
        ride.sim().frames(1);
        EXPECT_EQ(ride.rider().bikerMat->mainTexture()->name, shirtTexture) << shirt;
        EXPECT_EQ(ride.rider().bikeMat->mainTexture()->name, paintTexture) << paint;
    }
}

// Time over at the finish: the rider brakes, the bike stops, and the game is over when the clip ends.
TEST(Rider, TimeOverBrakesThenEndsTheGame) {
    Ride ride;
    ride.untilIntroEnds();
    heavyBikeTurnControls::timeover = true;
    ride.sim().frames(1);
    EXPECT_TRUE(ride.rider().object().getComponent<engine::Animation>()->isPlaying("brake"));
    const float at = engine::Time::time();
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "GameOver"; }, 3.f));
    EXPECT_NEAR(engine::Time::time() - at, 1.2f, 0.05f);
    EXPECT_TRUE(endlessmodeGraphics::instance->gameOverPanel->activeSelf());
}

// The speed-up after a hit never restarts a game that something stopped.
TEST(Rider, TheTimeScaleRecoveryLeavesAStopAlone) {
    Ride ride;
    ride.untilIntroEnds();
    engine::Time::setTimeScale(0.2f);
    ride.rider().colliding();
    ride.sim().seconds(0.15f);
    EXPECT_GT(engine::Time::timeScale(), 0.2f);  // recovering
    endlessmodeGraphics::gameMode = "Pause";
    engine::Time::setTimeScale(0.f);
    ride.sim().frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    endlessmodeGraphics::gameMode = "Idle";
    engine::Time::setTimeScale(0.5f);
    ride.sim().frames(60);
    EXPECT_GE(engine::Time::timeScale(), 0.985f);
}

}  // namespace
