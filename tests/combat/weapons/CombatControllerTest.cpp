// The player's combat controller in the ride: what it equips, the combat HUD, the attack state
// machine and the melee swings' one hit on their own side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/media/AudioSystem.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Trail.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/garage/weaponHandler.h"
#include "platform/DateText.h"
#include "platform/Platform.h"
#include "scenes/ride/RideScene.h"
#include "scenes/ride/RiderModels.h"
#include "tests/combat/CombatKit.h"

namespace {

using combatkit::Fight;
using ridekit::Save;

constexpr const char* kMelee = "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons/Weapons_L_01/";
constexpr const char* kGuns = "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons/Weapons_L_02/";
constexpr const char* kMeleeNames[] = {"baseball_bat_L", "crowbar_L", "doubleaxe_L", "Stick_L", "pipe_L",
                                       "Hammer_L",       "shovel_L",  "Twin_sword_L", "Axe_L"};
constexpr const char* kGunNames[] = {"SM_Wep_Revolver_01", "SM_Wep_Pistol_01",  "ShotGun_L",
                                     "SM_Wep_SubMGun_01",  "SM_Wep_SubMGun_03", "Riffle_L",
                                     "SM_Wep_Hybrid_01",   "SM_Wep_SniperRifle_01", "rocketLancher"};

std::string dateIn(int days) { return platform::formatDateTime(platform::addDays(platform::now(), days)); }

engine::Object& part(Fight& ride, const std::string& path) { return *ride.bike().player->findChild(path); }

struct CreationCase {
    const char* what;
    Save save;
    // A kill-race prize gun: its key and its end, in days from now or as a text.
    const char* prize;
    std::variant<int, const char*> prizeEnd;
    bool carsShown;
    int cars;  // cars to wreck; a fresh game has none
    int bat, gun;
};

void PrintTo(const CreationCase& c, std::ostream* out) { *out << c.what; }

class Creation : public ::testing::TestWithParam<CreationCase> {};

TEST_P(Creation, ReadsTheLevelTheSelectionsAndAPrizeGun) {
    const CreationCase& c = GetParam();
    Save save = c.save;
    if (c.prize) {
        save["TimeRacePrize"] = std::string(c.prize);
        const int* days = std::get_if<int>(&c.prizeEnd);
        // The wall clock needs a running game.
        const auto clock = std::make_unique<sim::Sim>();
        save["TimeRacePrizeFinishTime"] = days ? dateIn(*days) : std::string(std::get<const char*>(c.prizeEnd));
    }
    Fight ride(ridekit::plainLevel(save));
    ride.frames(1);
    weaponAI& combat = ride.combat();
    EXPECT_EQ(combat.carHitText->object().parent()->activeSelf(), c.carsShown);
    EXPECT_EQ(weaponAI::noOfCarsHit, c.cars);
    EXPECT_EQ(combat.batSelected, c.bat);
    EXPECT_EQ(combat.pistolSelected, c.gun);
    EXPECT_TRUE(part(ride, std::string(kMelee) + kMeleeNames[c.bat]).activeSelf());
    EXPECT_TRUE(part(ride, std::string(kGuns) + kGunNames[c.gun]).activeSelf());
    EXPECT_EQ(combat.layerMask, 256);
}

INSTANTIATE_TEST_SUITE_P(
    ByLevelAndSave, Creation,
    ::testing::Values(
        CreationCase{"plain level", {}, nullptr, 0, false, 0, 0, 0},
        CreationCase{"ten cars", {{"levels", 13}}, nullptr, 0, true, 10, 0, 0},
        CreationCase{"fifteen cars", {{"levels", 14}}, nullptr, 0, true, 15, 0, 0},
        CreationCase{"the stored selections", {{"batSelect", 5}, {"pistolSelect", 3}}, nullptr, 0, false, 0, 5, 3},
        CreationCase{"selections out of their tables", {{"batSelect", 12}, {"pistolSelect", -1}}, nullptr, 0, false, 0, 0, 0},
        CreationCase{"a running prize gun", {{"pistolSelect", 2}}, "sniperRifflePurchased", 1, false, 0, 0, 7},
        CreationCase{"an ended prize", {{"pistolSelect", 2}}, "missilePurchased", -1, false, 0, 0, 2},
        CreationCase{"a prize end that does not parse", {{"pistolSelect", 2}}, "missilePurchased", "tomorrow", false, 0, 0, 2}));

// Equipping shows exactly the chosen weapon and gun, the launcher with its rocket and muzzle
// flash, and the melee buttons' looks; a trial equips again.
TEST(CombatController, EquipsExactlyTheChosenWeaponsAndATrialEquipsAgain) {
    Fight ride(ridekit::plainLevel({{"batSelect", 8}, {"pistolSelect", 8}}));
    ride.frames(1);
    weaponAI& combat = ride.combat();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(part(ride, std::string(kMelee) + kMeleeNames[i]).activeSelf(), i == 8) << kMeleeNames[i];
        EXPECT_EQ(part(ride, std::string(kGuns) + kGunNames[i]).activeSelf(), i == 8) << kGunNames[i];
    }
    EXPECT_TRUE(part(ride, std::string(kGuns) + "rocketLancher/Rocket").activeSelf());
    ASSERT_TRUE(combat.weaponEffects);
    EXPECT_EQ(combat.weaponEffects->object().parent(), &part(ride, std::string(kGuns) + "rocketLancher"));
    EXPECT_EQ(combat.axeLeft->sprite(), combat.batLeftSprite);
    EXPECT_TRUE(combat.hugeAxeLeft && combat.hugeAxeRight);
    EXPECT_FALSE(combat.coldWeaponTrail[8]);  // two blades, a trail each
    EXPECT_EQ(combat.stickLeftAnim, "atk_cold_L_stick");
    EXPECT_EQ(combat.riffleClips[2], "atk_riffle_LF_00");

    combat.UpdateBike(5, 2, true, true);
    EXPECT_TRUE(part(ride, std::string(kMelee) + "Hammer_L").activeSelf());
    EXPECT_FALSE(part(ride, std::string(kMelee) + "Axe_L").activeSelf());
    EXPECT_TRUE(part(ride, std::string(kGuns) + "ShotGun_L").activeSelf());
    EXPECT_FALSE(part(ride, std::string(kGuns) + "rocketLancher/Rocket").activeSelf());
    EXPECT_TRUE(combat.doubleDamageReward);
    ride.frames(1);
    EXPECT_EQ(combat.bullets->text(), "Inf");
}

// Parts gone from the rider model: each missing path is logged with it and left out, and a swing
// with a weapon that has lost its model, trail and hand still runs its course.
TEST(CombatController, AMissingModelPathIsLoggedAndLeftOut) {
    Fight ride;
    ride.untilIntroEnds();
    const std::string axe = std::string(kMelee) + "Axe_L";
    const std::string hand = "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/"
                             "Bip01 L UpperArm/Bip01 L Forearm/Bip01 L Hand/left raycast";
    engine::destroy(part(ride, axe));
    engine::destroy(part(ride, hand));
    ride.frames(1);
    weaponAI& combat = ride.combat();
    combat.UpdateBike(8, 0, false, false);
    for (const std::string& path : {axe, axe + "/Trail_Left", hand})
        EXPECT_TRUE(ride.sim().logged("at \"" + path + "\" on the rider model")) << path;
    EXPECT_FALSE(combat.hugeAxeNormal);
    EXPECT_FALSE(combat.hugeAxeLeft);
    EXPECT_FALSE(combat.leftRaycast);
    EXPECT_TRUE(combat.rightRaycast);
    ASSERT_TRUE(ride.sim().tap("Button_AxeLeft"));
    EXPECT_TRUE(combat.axeLeftAttack);
    ride.seconds(1.f);
    EXPECT_FALSE(combat.isAttacking);
    EXPECT_TRUE(combat.axeLeftOnce);
}

// A bare rival side on the rivals' layer, long along the road, with a knock-out that counts what
// reaches it: its root `rootDx` across from the bike, its collider `edgeDx` across (its side nearer
// the bike's middle line).
engine::Object& probe(Fight& ride, float rootDx, float edgeDx) {
    auto o = engine::Object::create("opponentFatguyProbe");
    o->setLayer(engine::LayerMask::NameToLayer("Rival"));
    o->transform().setLocalPosition({ride.x() + rootDx, 0.f, ride.z() + 20.f});
    auto& box = o->addComponent<engine::BoxCollider>();
    const float width = 0.2f;
    const float centre = edgeDx < 0.f ? edgeDx - width / 2.f : edgeDx + width / 2.f;
    box.setCenter({centre - rootDx, 1.f, 0.f});
    box.setSize({width, 1.2f, 60.f});
    // A rider that staggers a second after a counted hit.
    engine::Object& rider = o->createChild("rider");
    rider.addComponent<engine::Animation>().addClip(engine::AnimationClip{"unstable", 1.f, engine::WrapMode::Once, {}});
    o->addComponent<newLevelCrashed>().itself = &rider;
    return engine::spawn(std::move(o));
}

// A counted hit leaves the struck side staggering.
bool struck(engine::Object& o) { return !o.getComponent<newLevelCrashed>()->countonce; }

Fight& alone(Fight& ride) {
    ride.untilIntroEnds();
    ride.park(ride.leftRival());
    ride.park(ride.rightRival());
    ride.frames(1);
    return ride;
}

// Pressing a swing again during it does nothing; the other side's swing interrupts it at once,
// and its end call never comes. The clip's end frees the controller.
TEST(CombatController, ASwingBlocksItsOwnKindAndAnotherInterruptsIt) {
    Fight ride;
    weaponAI& combat = alone(ride).combat();
    ASSERT_TRUE(ride.sim().tap("Button_AxeLeft"));
    EXPECT_TRUE(combat.isAttacking);
    EXPECT_TRUE(combat.BatLeftAttack);
    EXPECT_FALSE(combat.batLeftOnce);
    EXPECT_TRUE(ride.riderClips().isPlaying("atk_cold_L_axe"));
    ride.frames(12);
    const float into = ride.riderClips().state("atk_cold_L_axe")->time();
    ASSERT_TRUE(ride.sim().tap("Button_AxeLeft"));
    EXPECT_EQ(ride.riderClips().state("atk_cold_L_axe")->time(), into) << "not started again";
    EXPECT_FALSE(ride.sim().tap("Button_Punch") && ride.rider().leftPunchbool) << "no punch during a swing";

    ASSERT_TRUE(ride.sim().tap("Button_AxeRight"));
    EXPECT_FALSE(combat.BatLeftAttack);
    EXPECT_TRUE(combat.batLeftOnce);
    EXPECT_TRUE(combat.BatRightAttack);
    EXPECT_FALSE(combat.isInvoking("LeftbatAttackEnd"));
    EXPECT_TRUE(ride.riderClips().isPlaying("atk_cold_R_axe"));
    EXPECT_FALSE(ride.riderClips().isPlaying("atk_cold_L_axe"));
    const float started = engine::Time::time();
    ASSERT_TRUE(ride.until([&] { return !combat.isAttacking; }, 2.f));
    EXPECT_NEAR(engine::Time::time() - started, 0.83f, 0.02f);
    EXPECT_FALSE(combat.BatRightAttack);
    EXPECT_TRUE(combat.batRightOnce);
    EXPECT_TRUE(combat.callOnce);
    ride.frames(1);
    EXPECT_TRUE(ride.riderClips().isPlaying("drive-loop"));
}

// A swing scores once: a second rival brought into its ray during the clip is not hit, though
// the next swing hits it.
TEST(CombatController, ASwingScoresOnceOnlyOnItsOwnSide) {
    Fight ride;
    alone(ride);
    engine::Object& first = ride.leftRival();
    engine::Object& second = ride.rightRival();
    ride.hold(first, -0.4f);
    ride.frames(1);
    ASSERT_TRUE(ride.sim().tap("Button_AxeLeft"));
    ride.frames(2);
    EXPECT_EQ(Fight::knockOut(first).count, 1);
    ride.park(first);
    ride.hold(second, -0.4f);
    ride.seconds(0.5f);
    EXPECT_EQ(Fight::knockOut(second).count, 0);
    ride.seconds(0.5f);
    ASSERT_TRUE(ride.sim().tap("Button_AxeLeft"));
    ride.frames(2);
    EXPECT_EQ(Fight::knockOut(second).count, 1);
}

// Which side of the bike a struck rival rides on, by its root, not by where its collider reaches.
TEST(CombatController, ARivalOnTheOtherSideIsNeverHitByASwing) {
    struct Case {
        const char* swing;
        float rootDx, edgeDx;
        bool hit;
    };
    const Case cases[] = {
        {"Button_AxeLeft", 0.1f, -0.3f, false},  // on the right, reaching across to the left hand
        {"Button_AxeLeft", -0.1f, -0.3f, true},
        {"Button_AxeRight", -0.1f, 0.3f, false},
        {"Button_AxeRight", 0.1f, 0.3f, true},
    };
    for (const Case& c : cases) {
        Fight ride;
        alone(ride);
        engine::Object& side = probe(ride, c.rootDx, c.edgeDx);
        ride.frames(1);
        ASSERT_TRUE(ride.sim().tap(c.swing));
        ride.frames(3);
        EXPECT_EQ(struck(side), c.hit) << c.swing << " root " << c.rootDx;
    }
}

// The hit ray of each melee weapon is its range in the stat table over 1.8: a rival's side just
// inside it is hit, just beyond it is not. The launcher's hit chance from the same table is 1.
TEST(CombatController, EachWeaponReachesItsRangeOverOnePointEight) {
    const float lengths[] = {0.2222f, 0.2222f, 0.25f, 0.3889f, 0.3611f, 0.2778f, 0.3889f, 0.3889f, 0.3889f};
    Fight ride;
    weaponAI& combat = alone(ride).combat();
    for (int weapon = 0; weapon < 9; ++weapon) {
        EXPECT_NEAR(weaponAI::meleeRayLength(weapon), lengths[weapon], 1e-4f) << weapon;
        for (const float margin : {-0.01f, 0.01f}) {
            combat.UpdateBike(weapon, 0, false, false);
            const float hand = combat.leftRaycast->transform().position().x - ride.x();
            engine::Object& side = probe(ride, -0.05f, hand - lengths[weapon] - margin);
            ride.frames(1);
            ASSERT_TRUE(ride.sim().tap("Button_AxeLeft"));
            ride.frames(3);
            EXPECT_EQ(struck(side), margin < 0.f) << "weapon " << weapon << " margin " << margin;
            engine::destroy(side);
            ride.seconds(1.f);
        }
    }
    EXPECT_EQ(weaponHandler::_ThermalWeaponProp[8].range / 3.f + 0.7f, 1.0f);
}

struct TrailCase {
    int weapon;
    const char* swing;
    const char* shown;   // the trail the swing shows, under the weapon model
    const char* unseen;  // a trail that stays hidden, or none
    float after, lasts;
};

// The swing's trail shows a moment into the swing (sooner with a stick) and fades soon after; a
// two-bladed weapon shows the blade of the swing's side.
TEST(CombatController, TheSwingsTrailShowsAndFadesOnItsSide) {
    const TrailCase cases[] = {
        {0, "Button_AxeLeft", "baseball_bat_L/Trail", nullptr, 0.4f, 0.2f},
        {3, "Button_AxeRight", "Stick_L/Trail", nullptr, 0.23f, 0.23f},
        {2, "Button_AxeLeft", "doubleaxe_L/Trail_Left", "doubleaxe_L/Trail_Right", 0.4f, 0.2f},
        {5, "Button_AxeRight", "Hammer_L/Trail_Right", "Hammer_L/Trail_Left", 0.4f, 0.2f},
    };
    for (const TrailCase& c : cases) {
        Fight ride(ridekit::plainLevel({{"batSelect", c.weapon}}));
        alone(ride);
        const engine::Trail& shown = *part(ride, std::string(kMelee) + c.shown).getComponent<engine::Trail>();
        const engine::Trail* unseen = c.unseen ? part(ride, std::string(kMelee) + c.unseen).getComponent<engine::Trail>() : nullptr;
        EXPECT_FALSE(shown.isVisible()) << c.shown;
        ASSERT_TRUE(ride.sim().tap(c.swing));
        ride.seconds(c.after - 0.03f);
        EXPECT_FALSE(shown.isVisible()) << c.shown;
        ride.seconds(0.06f);
        EXPECT_TRUE(shown.isVisible()) << c.shown;
        ride.seconds(c.lasts);
        EXPECT_TRUE(shown.isFading()) << c.shown;
        ride.seconds(0.15f);
        EXPECT_FALSE(shown.isVisible()) << c.shown;
        if (unseen) {
            EXPECT_FALSE(unseen->isVisible()) << c.unseen;
        }
    }
    // A swing cut short never shows its trail: the other side's swing took over.
    Fight ride(ridekit::plainLevel({{"batSelect", 2}}));
    alone(ride);
    const engine::Trail& left = *part(ride, std::string(kMelee) + "doubleaxe_L/Trail_Left").getComponent<engine::Trail>();
    ASSERT_TRUE(ride.sim().tap("Button_AxeLeft"));
    ride.seconds(0.2f);
    ASSERT_TRUE(ride.sim().tap("Button_AxeRight"));
    for (int i = 0; i < 60; ++i) {
        ride.frames(1);
        ASSERT_FALSE(left.isVisible()) << "frame " << i;
    }
}

// The combat HUD shows while the rider can fight, and its counters read the store.
TEST(CombatController, TheHudShowsWhileTheRiderCanFightAndCountsItsAmmunition) {
    struct Case {
        Save save;
        const char* bullets;
    };
    const Case cases[] = {
        {{}, "0"},
        {{{"ammos", 80}}, "80"},
        {{{"ammos", 80}, {"missile", 7}, {"pistolSelect", 8}}, "7"},
        {{{"ammos", 80}, {"infinityBulletPurchased", "true"}}, "Inf"},
    };
    for (const Case& c : cases) {
        Fight ride(ridekit::plainLevel(c.save));
        ride.frames(2);
        EXPECT_FALSE(ride.combat().canvas->activeSelf()) << "not during the intro";
        EXPECT_EQ(ride.sim().find("Button_Punch"), nullptr);
        alone(ride);
        EXPECT_TRUE(ride.combat().canvas->activeSelf());
        EXPECT_NE(ride.sim().find("Button_Punch"), nullptr);
        EXPECT_EQ(ride.sim().text("bullets"), c.bullets);
        EXPECT_TRUE(ride.sim().find("bulletsFrame"));
        EXPECT_EQ(ride.sim().find("carHitText"), nullptr) << "cars only on the mission levels";
        ride.rider().carCrash();
        ride.frames(1);
        EXPECT_FALSE(ride.combat().canvas->activeSelf()) << "not once dead";
    }
    Fight ride({{"levels", 13}});
    alone(ride);
    EXPECT_EQ(ride.sim().text("carHitText"), "10");
    weaponAI::noOfCarsHit = 4;
    ride.frames(1);
    EXPECT_EQ(ride.sim().text("carHitText"), "4");
}

// The punch and kick buttons are the rider's own blows: a punch reaches a rival on the left, a
// kick one on the right, each a point with the sound its clip calls for.
TEST(CombatController, PunchAndKickStrikeTheRivalsAlongside) {
    struct Case {
        const char* button;
        bool left;
        float gap;
        const char* sound;
    };
    const Case cases[] = {{"Button_Punch", true, 0.4f, "punchHit"}, {"Button_Kick", false, 0.38f, "kickHit"}};
    for (const Case& c : cases) {
        Fight ride;
        alone(ride);
        engine::Object& rival = c.left ? ride.leftRival() : ride.rightRival();
        ride.hold(rival, c.left ? -c.gap : c.gap);
        ride.frames(1);
        engine::AudioSystem::get().clearPlays();
        ASSERT_TRUE(ride.sim().tap(c.button));
        ride.frames(3);
        EXPECT_EQ(Fight::knockOut(rival).count, 1) << c.button;
        EXPECT_EQ(engine::AudioSystem::get().count(c.sound), 1) << c.button;
        EXPECT_TRUE(ride.rider().isAttacking);
    }
}

}  // namespace
