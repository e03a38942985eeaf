// The boost and shield buttons, the bundle panels an empty counter opens instead, and the gauge.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioListener.h"
#include "engine/ui/Image.h"
#include "ride/track/boostercollision.h"
#include "tests/combat/CombatKit.h"

namespace {

using combatkit::Fight;
using ridekit::Save;

struct Consumables : Fight {
    // The combat buttons are hidden during the intro, so it has to run out before a test can tap
    // them.
    explicit Consumables(Save save) : Fight(ridekit::plainLevel(std::move(save))) {
        untilIntroEnds();
        park(leftRival());
        park(rightRival());
    }
    // A key missing from the store reads as -1, which keeps it apart from a counter at 0.
    int count(const char* key) { return sim().store().getInt(key, -1); }
    float gauge() { return combat().boostFG->fillAmount(); }
};

struct PanelCase {
    const char* what;
    Save save;
    // Decides which counter the fire button checks: gun 8, the rocket launcher, uses "missile",
    // while gun 0 uses "ammos".
    int gun;
    const char* button;  // "" presses the shield through the controller
    const char* panel;
    const char* close;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PanelCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.what; }

class Panels : public ::testing::TestWithParam<std::tuple<PanelCase, int>> {};

// An empty counter opens its panel: no time, the balance shown, silence unless the sound is off.
TEST_P(Panels, AnEmptyCounterOpensItsPanelAndClosingResumes) {
    const auto& [c, soundOff] = GetParam();
    Save save = c.save;
    // emplace leaves an existing key alone, so a case that set "SoundOff" or "PlayerMoney" itself
    // would keep its own value.
    save.emplace("SoundOff", soundOff);
    save.emplace("PlayerMoney", 1234);
    Consumables ride(save);
    ride.combat().UpdateBike(0, c.gun, false, false);
    // Read before the press, because with the sound off the panel must leave the volume at
    // whatever it was.
    const float volume = engine::AudioListener::volume;
    if (*c.button) ASSERT_TRUE(ride.sim().tap(c.button));
    else ride.combat().shieldBtnClicked();
    EXPECT_TRUE(ride.sim().find(c.panel) && ride.sim().find(c.panel)->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(engine::AudioListener::volume, soundOff ? volume : 0.f);
    EXPECT_EQ(ride.sim().text("totalCoinsText"), "1234");
    // Called straight on the canvas while the panel is still open; the mode must not change.
    ride.canvas().Paused();
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle") << "no pause over a panel";
    ASSERT_TRUE(ride.sim().tap(c.close));
    EXPECT_EQ(ride.sim().find(c.panel), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(engine::AudioListener::volume, soundOff ? volume : 1.f);
    // These flags are static and belong to no single ride, so all four are checked, not just that
    // of the panel opened.
    EXPECT_FALSE(weaponAI::boostBundleOpened || weaponAI::ammoBundleOpened || weaponAI::shieldBundleOpened ||
                 weaponAI::missileBundleOpened);
}

// Four panels times two sound settings make eight runs. The missile case holds 5 ammos, so its
// panel can only come from the missile counter.
INSTANTIATE_TEST_SUITE_P(
    EachPanel, Panels,
    ::testing::Combine(::testing::Values(PanelCase{"boost", {{"boosts", 0}}, 0, "Button_Boost", "boostPanel", "Button_CloseBoost"},
                                         PanelCase{"ammo", {{"ammos", 0}}, 0, "Button_Fire", "ammoPanel", "Button_CloseAmmo"},
                                         PanelCase{"shield", {{"shields", 0}}, 0, "", "shieldPanel", "Button_CloseShield"},
                                         PanelCase{"missile", {{"missile", 0}, {"ammos", 5}}, 8, "Button_Fire", "missilePanel",
                                                   "Button_CloseMissile"}),
                       ::testing::Values(0, 1)));

// The gauge shows charges left over the full count, here 2 of 3. The waits of 0.5 s and 6.6 s add
// up to 7.1 s, just past the boost's seven seconds. Each later refusal is tried with the boost
// over, so that only the slow motion or the jump can be its cause.
TEST(BoostButton, ABoostSpendsAChargeRaisesThePowerForSevenSecondsAndLowersTheGauge) {
    Consumables ride({{"boosts", 3}});
    ASSERT_TRUE(ride.sim().tap("Button_Boost"));
    EXPECT_EQ(ride.count("boosts"), 2);
    EXPECT_NEAR(ride.gauge(), 2.f / 3.f, 1e-4f);
    ride.seconds(0.5f);
    EXPECT_TRUE(heavyBikeTurns::boostbool);
    EXPECT_EQ(heavyBikeTurns::motor_power, 165);
    ASSERT_TRUE(ride.sim().tap("Button_Boost"));
    EXPECT_EQ(ride.count("boosts"), 2) << "refused while boosting";
    ride.seconds(6.6f);
    EXPECT_FALSE(heavyBikeTurns::boostbool);
    PhycamViews::slowingDown = true;
    ASSERT_TRUE(ride.sim().tap("Button_Boost"));
    EXPECT_EQ(ride.count("boosts"), 2) << "refused in slow motion";
    // Cleared before the jump is tried, or the slow motion would still refuse the press. The flag
    // is static, so it would also outlast this ride.
    PhycamViews::slowingDown = false;
    ride.bike().isJumping = true;
    ride.combat().BoostClick();
    EXPECT_EQ(ride.count("boosts"), 2) << "refused in a jump";
}

// Full is not a fixed number of charges. The one picked up counts as a full gauge, so spending it
// drops the gauge from 1 to 0. After closeBundle the 5 in the store are the new full, and one
// press leaves 4 / 5 = 0.8.
TEST(BoostGauge, APickupFillsAnEmptyGaugeWhichOnePressEmptiesAndClosingRescales) {
    Consumables ride({{"boosts", 0}});
    EXPECT_EQ(ride.gauge(), 0.f);
    engine::Object& pickup = *ride.sim().find("boost pickup");
    // Puts the pickup on the bike, so the ride need not reach it by driving.
    pickup.transform().setPosition(ride.bikeObject().transform().position() + glm::vec3(0.f, 0.5f, 0.f));
    ASSERT_TRUE(ride.until([&ride] { return ride.count("boosts") == 1; }, 1.f));
    EXPECT_EQ(ride.gauge(), 1.f);
    ride.combat().BoostClick();
    EXPECT_EQ(ride.gauge(), 0.f);
    // Outlasts the seven-second boost, which would otherwise refuse the next press.
    ride.seconds(7.5f);
    ride.sim().store().setInt("boosts", 5);  // bought in a panel
    ride.combat().closeBundle();
    EXPECT_EQ(ride.gauge(), 1.f);
    ride.combat().BoostClick();
    EXPECT_NEAR(ride.gauge(), 0.8f, 1e-4f);
}

TEST(ShieldButton, APressSpendsAChargeAndTheShieldComesOnWhileAShieldOnSpendsNothing) {
    Consumables ride({{"shields", 2}});
    ride.combat().shieldBtnClicked();
    EXPECT_EQ(ride.count("shields"), 1);
    // The charge is spent at the press itself, but the shield is checked only after frames have
    // run.
    ride.frames(2);
    EXPECT_TRUE(heavyBikeTurns::shieldOn);
    EXPECT_EQ(ride.bike().shieldCounter, 3);
    // One charge is still left, so an unchanged count means the press was refused, not that the
    // counter was empty.
    ride.combat().shieldBtnClicked();
    EXPECT_EQ(ride.count("shields"), 1);
    EXPECT_EQ(ride.sim().find("shieldPanel"), nullptr);
}

// On real level 7 the shield is on from the start: its button spends nothing. Under the pause
// window no combat button takes a tap.
TEST(ShieldButton, OnTheFirstJeepLevelTheShieldIsOnAndThePauseWindowCoversTheCombatButtons) {
    // With 2 shields in store, a count still at 2 after the tap shows that the running shield
    // blocked the spending.
    Consumables ride({{"levels", 7}, {"shields", 2}});
    ASSERT_TRUE(heavyBikeTurns::shieldOn);
    ASSERT_TRUE(ride.sim().tap("Button_Shield"));
    EXPECT_EQ(ride.count("shields"), 2);
    ASSERT_TRUE(ride.sim().tap("Button_Pause"));
    ASSERT_EQ(endlessmodeGraphics::gameMode, "Pause");
    // coveredBy is not empty when something lies over the button and takes the tap in its place.
    for (const char* name : {"Button_Fire", "Button_Boost", "Button_Shield"})
        EXPECT_FALSE(ride.sim().tapResult(name).coveredBy.empty()) << name;
    // The save holds no ammunition, so a fire tap that got through would have opened this panel.
    EXPECT_EQ(ride.sim().find("ammoPanel"), nullptr);
    EXPECT_EQ(ride.sim().find("boostPanel"), nullptr);
}

}  // namespace
