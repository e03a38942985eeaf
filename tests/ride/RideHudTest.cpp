// The ride HUD: the finish line put at its level's place, the metres left, the health bar, the
// speed and the bar line.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ride/level/playerHealthBar.h"
#include "tests/ride/RideKit.h"

namespace {
using ridekit::Ride;

// Looks the bar up on each call and dereferences it unchecked, so a Ride with its scene loaded
// must be alive.
playerHealthBar& hud() { return *engine::findObjectOfType<playerHealthBar>(); }

// The bike's body out of the physics, reading a fixed velocity.
void holdBike(Ride& ride, glm::vec3 velocity) {
    auto& body = *ride.bikeObject().getComponent<engine::Rigidbody>();
    body.setEnabled(false);
    body.setVelocity(velocity);
}

TEST(RideHud, TheFinishLineStandsAtItsLevelsPlaceAndTheMetresLeftCountDownToIt) {
    struct Case {
        int level;
        float finishZ;
    };
    // Levels 7 and 23, like 16 and 96, expect the same place: the pairs lie a multiple of 16 apart
    // (23 - 16 = 7, 96 - 80 = 16).
    for (const Case c : {Case{1, -300.f}, Case{6, -50.f}, Case{7, -410.f}, Case{8, 200.f}, Case{23, -410.f},
                         Case{16, 750.f}, Case{96, 750.f}}) {
        Ride ride({{"levels", c.level}});
        ride.sim().frames(1);
        EXPECT_EQ(engine::find("FinishLine")->transform().position(), glm::vec3(2.85f, -0.075f, c.finishZ)) << c.level;
        EXPECT_EQ(hud().GetTargetPosition(), c.finishZ);
        // The bike starts at z = -900, so level 1 has -300 + 900 = 600 metres to go.
        EXPECT_EQ(playerHealthBar::Remainingdistance, c.finishZ + 900.f) << c.level;
        // The text follows a second in, then every tenth of a second.
        ride.sim().seconds(1.05f);
        const float left = std::nearbyint(c.finishZ - ride.z());
        EXPECT_EQ(playerHealthBar::Remainingdistance, left) << c.level;
        // The distance is already rounded to whole metres, so the cast to int drops nothing.
        EXPECT_EQ(hud().distanceText->text(), std::to_string(static_cast<int>(left)) + " m") << c.level;
    }
}

TEST(RideHud, TheHealthBarShowsTheHitsLeftAgainstTheCrashLimitAndZeroOnceDead) {
    // Rider 1 in the fourth shirt survives seven hits: a crash limit of 8.
    Ride ride(ridekit::plainLevel({{"shirtColor", std::string("shirt4")}}));
    ride.sim().frames(1);
    engine::Slider& bar = *hud().healthSlider;
    // With the top of the bar equal to the crash limit, one unit is one hit: a limit of 8 less a
    // counter of 2 reads 6.
    bar.setMaxValue(8.f);
    ASSERT_EQ(hud().crashAttackCount, 8);
    ride.bike().counter = 2;
    ride.sim().frames(1);
    EXPECT_EQ(bar.value(), 6.f);
    ride.untilIntroEnds();
    // The test has put only two hits on the counter, so the zero below comes from the death itself
    // and not from eight separate hits.
    ride.rider().carCrash();
    ride.sim().frames(1);
    EXPECT_EQ(bar.value(), 0.f);
    EXPECT_FALSE(hud().barLine->activeSelf()) << "no line once every hit is taken";
}

TEST(RideHud, TheHealthBarIsOffInTheAirAtTheEndAndBackWhenRidingOn) {
    Ride ride;
    ride.untilIntroEnds();
    // Held for the whole test, so the last check can read the object after it is switched off
    // without looking it up again.
    playerHealthBar& shown = hud();
    engine::Slider& bar = *shown.healthSlider;
    EXPECT_TRUE(bar.enabled());
    ride.bike().isJumping = true;
    ride.sim().frames(1);
    EXPECT_FALSE(bar.enabled());
    ride.bike().isJumping = false;
    ride.sim().frames(1);
    EXPECT_TRUE(bar.enabled());
    endlessmodeGraphics::gameMode = "GameOver";
    ride.sim().frames(1);
    EXPECT_FALSE(bar.enabled());
    // Cleared, the whole HUD goes.
    endlessmodeGraphics::gameMode = "Idle";
    // The mode is back to "Idle" first, so what hides the HUD here is the cleared level and not
    // the game-over mode.
    heavyBikeTurnControls::levelClear = true;
    ride.sim().frames(1);
    EXPECT_FALSE(shown.object().activeSelf());
}

TEST(RideHud, SpeedReadsSevenAndAHalfTimesTheBikesAndBoostingRaisesItTowardOneAndAHalf) {
    Ride ride;
    ride.untilIntroEnds();
    holdBike(ride, {0.f, 0.f, 20.f});
    ride.sim().seconds(0.2f);
    // 20 × 7.5 × a multiplier of 1 = 150.
    EXPECT_EQ(hud().speed, 150.f);
    EXPECT_EQ(hud().speedText->text(), "150Km/h");
    heavyBikeTurns::boostbool = true;
    ride.sim().frames(120);
    // After 120 frames the multiplier is still short of 1.5, and 20 × 7.5 × 1.43 = 214.5 lies
    // within the tolerance around 215.
    EXPECT_NEAR(hud().speedMul, 1.43f, 0.01f);
    EXPECT_NEAR(hud().speed, 215.f, 1.5f);
    heavyBikeTurns::boostbool = false;
    ride.sim().frames(240);
    EXPECT_NEAR(hud().speedMul, 1.f, 0.01f);
}

TEST(RideHud, TheBarLineHidesInTheJumpViewsAndOffARamp) {
    Ride ride;
    ride.untilIntroEnds();
    ASSERT_TRUE(hud().barLine->activeSelf());
    for (const int view : {11, 12}) {
        PhycamViews::counter = view;
        ride.sim().frames(1);
        EXPECT_FALSE(hud().barLine->activeSelf()) << view;
        PhycamViews::counter = 2;
        // Going back to view 2 must show the line again, so the check for view 12 cannot pass on
        // what view 11 left hidden.
        ride.sim().frames(1);
        EXPECT_TRUE(hud().barLine->activeSelf()) << view;
    }
    // The view is 2 here, which shows the line, so the flyover flag alone hides it.
    ride.bike().flyoverStart = true;
    ride.sim().frames(1);
    EXPECT_FALSE(hud().barLine->activeSelf());
}

}  // namespace
