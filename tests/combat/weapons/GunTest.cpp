// The guns in the ride: the bike's launchers spend and sound each shot, the fire button aims at a
// rival in reach with the clip its angle asks for, and the shot is resolved at once.
#include <gtest/gtest.h>

#include <string>

#include "combat/weapons/WeaponLauncher.h"
#include "engine/media/AudioSystem.h"
#include "tests/combat/CombatKit.h"

namespace {

using combatkit::Fight;
using ridekit::Save;

// A ride past its intro with the counters seeded and both rivals parked out of the way.
struct Guns : Fight {
    // The intro is ridden out and both rivals are parked before a test body starts, so a rival
    // comes into play only once the test places it with hold().
    explicit Guns(Save save = {}) : Fight(ridekit::plainLevel(withCounters(std::move(save)))) {
        untilIntroEnds();
        park(leftRival());
        park(rightRival());
    }
    // emplace leaves a key that is already there alone, so a test's own value wins: {{"ammos", 2}}
    // stays 2 while "missile" is filled in as 10.
    static Save withCounters(Save save) {
        save.emplace("ammos", 10);
        save.emplace("missile", 10);
        return save;
    }
    void equip(int gun) { combat().UpdateBike(0, gun, false, false); }
    // The -1 fallback tells a missing counter from one that was spent down to 0.
    int ammos() { return sim().store().getInt("ammos", -1); }
    int missiles() { return sim().store().getInt("missile", -1); }
    // Gives the first clip in this order that is playing, so an earlier name wins if two run at
    // once, and an empty string when none of the ten runs.
    std::string playingClip() {
        for (const char* clip : {"atk_qiang_LL_90", "atk_qiang_LL_45", "atk_qiang_LF_00", "atk_qiang_LR_45",
                                 "atk_qiang_LR_90", "atk_riffle_LL_90", "atk_riffle_LL_45", "atk_riffle_LF_00",
                                 "atk_riffle_LR_45", "atk_riffle_LR_90"})
            if (riderClips().isPlaying(clip)) return clip;
        return "";
    }
    // A missing text reads as empty, so it can be compared with a toast's words without a check
    // first.
    std::string toast() { return sim().text("Text_Message").value_or(""); }
};

// ---------------------------------------------------------------- the launchers

struct ShotCase {
    int gun;
    const char* launcher;
    const char* sound;  // the clip a shot plays
    // What one pull leaves when both counters start at 10.
    int ammosLeft, missilesLeft;
};

class LauncherShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(LauncherShots, SpendTheGunsCounterAndPlayItsSound) {
    const ShotCase& c = GetParam();
    Guns ride;
    // Several guns share one launcher, so the case names the launcher's object and the gun number
    // goes to Shoot.
    auto& launcher = *ride.bikeObject().findChild(c.launcher)->getComponent<WeaponLauncher>();
    engine::AudioSystem::get().clearPlays();
    launcher.Shoot(c.gun, false);
    // The bullets of a rifle pull sound about 0.09 s apart, the third some 0.18 s after the first,
    // so 0.3 s lets them all play before the count.
    ride.seconds(0.3f);
    EXPECT_EQ(ride.ammos(), c.ammosLeft);
    EXPECT_EQ(ride.missiles(), c.missilesLeft);
    EXPECT_EQ(engine::AudioSystem::get().count(c.sound), launcher.NumBullet);
}

// The rifle guns spend three from ammos, 10 - 3 = 7, the other bullet guns one, and only gun 8
// draws on missile. The sound number need not match the gun number: guns 5 and 6 both play
// riffleShot2.
INSTANTIATE_TEST_SUITE_P(ByGun, LauncherShots,
                         ::testing::Values(ShotCase{0, "pistolControl", "pistolShot0", 9, 10},
                                           ShotCase{1, "shotgunControl", "shotgunShot0", 9, 10},
                                           ShotCase{2, "shotgunControl", "shotgunShot1", 9, 10},
                                           ShotCase{3, "riffleControl", "riffleShot3", 7, 10},
                                           ShotCase{4, "riffleControl", "riffleShot3", 7, 10},
                                           ShotCase{5, "riffleControl", "riffleShot2", 7, 10},
                                           ShotCase{6, "riffleControl", "riffleShot2", 7, 10},
                                           ShotCase{7, "shotgunControl", "shotgunShot4", 9, 10},
                                           ShotCase{8, "shotgunControl", "shotgunShot5", 10, 9}));

TEST(Launcher, BulletsOfOnePullSoundAFewHundredthsApartAndTheCounterStopsAtZero) {
    // Two bullets are fewer than the three of one pull: the counter has to stop at 0 instead of
    // reaching -1, yet all three sounds still play.
    Guns ride({{"ammos", 2}});
    auto& rifle = *ride.combat().riffleControl;
    // The counts below hold only for a pull of three bullets, so the test stops here if that
    // number changes.
    ASSERT_EQ(rifle.NumBullet, 3);
    engine::AudioSystem::get().clearPlays();
    rifle.Shoot(5, false);
    EXPECT_EQ(ride.ammos(), 0) << "spent at the pull, never below zero";
    ride.seconds(0.3f);
    const auto plays = engine::AudioSystem::get().playsOf("riffleShot2");
    ASSERT_EQ(plays.size(), 3u);
    for (std::size_t i = 1; i < plays.size(); ++i)
        EXPECT_NEAR(plays[i].gameTime - plays[i - 1].gameTime, 0.09f, 0.02f);
    // Empty, a pull does nothing at all.
    rifle.Shoot(5, false);
    // The wait covers a whole pull, so a late sound would be caught. The plays were not cleared in
    // between, so the 3 are those of the first pull.
    ride.seconds(0.3f);
    EXPECT_EQ(engine::AudioSystem::get().count("riffleShot2"), 3);
}

TEST(Launcher, UnlimitedAmmunitionSpendsNothingAndStillSounds) {
    // With both counters at 0 a limited pull would do nothing, so hearing the sounds shows that
    // the true flag lifts the empty check as well as the spending.
    Guns ride({{"ammos", 0}, {"missile", 0}});
    ride.combat().pistolControl->Shoot(0, true);
    ride.combat().shotgunControl->Shoot(8, true);
    ride.seconds(0.2f);
    EXPECT_EQ(ride.ammos(), 0);
    EXPECT_EQ(ride.missiles(), 0);
    EXPECT_EQ(engine::AudioSystem::get().count("pistolShot0"), 1);
    EXPECT_EQ(engine::AudioSystem::get().count("shotgunShot5"), 1);
}

TEST(Launcher, WithTheSoundOffAShotIsSilentButSpent) {
    Guns ride({{"SoundOff", 1}});
    engine::AudioSystem::get().clearPlays();
    ride.combat().pistolControl->Shoot(0, false);
    ride.seconds(0.2f);
    EXPECT_EQ(ride.ammos(), 9);
    EXPECT_EQ(engine::AudioSystem::get().count("pistolShot0"), 0);
}

TEST(Launcher, WithoutAClipForItsSoundAShotPlaysNothingAndSaysSo) {
    Guns ride;
    auto& shotgun = *ride.combat().shotgunControl;
    // Only clips 0 and 1 remain. Gun 8 asks for clip 5, which has to end in a log line instead of
    // a read past the end, with the missile spent all the same.
    shotgun.SoundGun.resize(2);
    engine::AudioSystem::get().clearPlays();
    shotgun.Shoot(8, false);
    ride.seconds(0.2f);
    EXPECT_EQ(ride.missiles(), 9);
    EXPECT_TRUE(engine::AudioSystem::get().plays().empty() || engine::AudioSystem::get().count("shotgunShot5") == 0);
    EXPECT_TRUE(ride.sim().logged("shotgunControl: no shot sound 5"));
}

TEST(Launcher, AShotSpinsTheBarrelWhichSlowsToAStop) {
    Guns ride;
    auto& pistol = *ride.combat().pistolControl;
    pistol.Shoot(0, false);
    ride.frames(1);
    // A copy, because torqueTemp goes on changing and its value five seconds later is compared
    // with this one.
    const glm::vec3 spin = pistol.torqueTemp;
    EXPECT_GT(spin.z, 0.f);
    EXPECT_LT(spin.z, pistol.TorqueSpeedAxis.z);
    ride.seconds(5.f);
    EXPECT_LT(pistol.torqueTemp.z, spin.z / 50.f);
}

// ---------------------------------------------------------------- reach and hit chance

TEST(GunReach, EachGunReachesAndHitsByItsRange) {
    Guns ride;
    // Indexed by gun number, in the units of the track. The range follows the gun in hand, so each
    // gun is equipped before its reach is read.
    const float reach[] = {29.9f, 29.9f, 36.5f, 36.5f, 38.15f, 39.8f, 43.1f, 44.75f, 49.7f};
    for (int gun = 0; gun < weaponAI::kGuns; ++gun) {
        ride.equip(gun);
        EXPECT_NEAR(ride.combat().getCurrWeaponRange(), reach[gun], 1e-3f) << gun;
    }
    // The launcher never misses; the pistol misses now and then but never twice running.
    ride.equip(8);
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(ride.combat().randomHitTarget());
    ride.equip(0);
    int misses = 0;
    bool missedLast = false;
    for (int i = 0; i < 300; ++i) {
        const bool hit = ride.combat().randomHitTarget();
        EXPECT_FALSE(!hit && missedLast) << "two misses in a row at " << i;
        missedLast = !hit;
        misses += hit ? 0 : 1;
    }
    // The draw is random, so the bounds are wide: 21 to 99 misses pass. With no two in a row, 300
    // shots could hold 150 at most.
    EXPECT_GT(misses, 20);
    EXPECT_LT(misses, 100);
}

// ---------------------------------------------------------------- aim

struct AimCase {
    float dx, dz;  // the left rival from the bike (−x is left)
    const char* clip;
};

TEST(GunAim, TheClipFollowsTheTargetsAngle) {
    // Measured from straight ahead, (-0.5, 10) is about 3 degrees off and keeps the 00 clip, (-5,
    // 8) is about 32 and takes a 45 clip, and (-3, 0.2) is about 86 and takes a 90 clip. The sign
    // of dx picks LL or LR.
    const AimCase cases[] = {{0.f, 10.f, "atk_qiang_LF_00"},  {-0.5f, 10.f, "atk_qiang_LF_00"},
                             {-5.f, 8.f, "atk_qiang_LL_45"},  {-3.f, 0.2f, "atk_qiang_LL_90"},
                             {5.f, 8.f, "atk_qiang_LR_45"},   {3.f, 0.2f, "atk_qiang_LR_90"}};
    for (const AimCase& c : cases) {
        // A new ride for each case, so no clip or running attack from the last tap can affect the
        // next.
        Guns ride;
        ride.hold(ride.leftRival(), c.dx, c.dz);
        ASSERT_TRUE(ride.sim().tap("Button_Fire"));
        EXPECT_EQ(ride.playingClip(), c.clip) << c.dx << " " << c.dz << " angle " << ride.combat().targetAngle;
    }
    Guns rifle;
    // The same place as the third case above: the gun changes the clip's family, the angle still
    // picks its ending.
    rifle.equip(5);
    rifle.hold(rifle.leftRival(), -5.f, 8.f);
    ASSERT_TRUE(rifle.sim().tap("Button_Fire"));
    EXPECT_EQ(rifle.playingClip(), "atk_riffle_LL_45");
}

// A rival is a target from a metre behind to the gun's reach ahead, unless knocked out; two at
// one distance, the left one.
TEST(GunAim, OnlyARivalWithinTheWindowIsTargetedAndTheLeftWinsATie) {
    // The rows come in pairs around each edge: -1.5 and -0.5 around one metre behind, 29 and 31
    // around the pistol's reach of 29.9.
    const struct {
        float dz;
        bool targeted;
    } window[] = {{-1.5f, false}, {-0.5f, true}, {29.f, true}, {31.f, false}};
    for (const auto& w : window) {
        Guns ride;
        ride.hold(ride.leftRival(), -0.5f, w.dz);
        ASSERT_TRUE(ride.sim().tap("Button_Fire"));
        EXPECT_EQ(ride.combat().attackTarget.has_value(), w.targeted) << w.dz;
    }
    {
        Guns out;
        out.hold(out.leftRival(), -0.5f, 5.f);
        out.knockOut(out.leftRival()).opponentAttacked("missile", -1, false, 8);
        // Without this check the next line could pass for another reason. At 5 ahead the rival is
        // well inside the window, so only the crash can rule it out.
        ASSERT_TRUE(out.knockOut(out.leftRival()).IsCrashed());
        EXPECT_FALSE(out.combat().getAttackTarget("", 29.9f).has_value()) << "knocked out";
    }
    Guns tie;
    // Both stand at the same distance, the root of 2² + 5², about 5.39. Moved to (1, 4) the right
    // one is at about 4.12, and being nearer beats being on the left.
    tie.hold(tie.leftRival(), -2.f, 5.f);
    tie.hold(tie.rightRival(), 2.f, 5.f);
    const auto target = tie.combat().getAttackTarget("", 29.9f);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->target.get(), &tie.leftRival());
    EXPECT_EQ(target->targetType, "bike");
    tie.hold(tie.rightRival(), 1.f, 4.f);
    EXPECT_EQ(tie.combat().getAttackTarget("", 29.9f)->target.get(), &tie.rightRival()) << "the nearer";
}

// ---------------------------------------------------------------- the shot

TEST(GunShot, TheShotLeavesWithinTheClipAndAHitScoresOnTheRival) {
    Guns ride({{"ammos", 10}});
    ride.hold(ride.leftRival(), -1.f, 6.f);
    ride.equip(8);  // never misses
    ASSERT_TRUE(ride.sim().tap("Button_Fire"));
    // The two waits bracket the shot: nothing is spent at 0.25 s, and by 0.3 s the missile is
    // gone.
    ride.seconds(0.25f);
    EXPECT_EQ(ride.missiles(), 10) << "not yet";
    // The tap itself succeeds but must not begin a second launch. A restart would delay the shot
    // past the next check, and 9 missiles with one shot counted show that there was none.
    ASSERT_TRUE(ride.sim().tap("Button_Fire"));  // the launch runs: nothing
    ride.seconds(0.05f);
    EXPECT_EQ(ride.missiles(), 9);
    EXPECT_EQ(ride.ammos(), 10) << "a missile never spends bullets";
    EXPECT_EQ(ride.combat().shotsAtTarget, 1);
    EXPECT_EQ(ride.combat().hitsOnTarget, 1);
    EXPECT_TRUE(ride.knockOut(ride.leftRival()).IsCrashed()) << "a missile's three points";
    // A new launch is accepted only after isAttacking has dropped, so the clip is given time to
    // finish before the next tap.
    ride.seconds(1.f);
    EXPECT_FALSE(ride.combat().isAttacking);
    ASSERT_TRUE(ride.sim().tap("Button_Fire"));
    ride.seconds(0.3f);
    EXPECT_EQ(ride.missiles(), 8) << "the next launch once the clip has ended";
}

TEST(GunShot, WithNoTargetTheShotIsSpentAndNothingShows) {
    Guns ride;
    // Both rivals are still parked, so there is nothing in reach. The clip falls back to the
    // straight-ahead one, and the bullet is spent without counting in shotsAtTarget.
    ASSERT_TRUE(ride.sim().tap("Button_Fire"));
    ride.seconds(0.3f);
    EXPECT_EQ(ride.ammos(), 9);
    EXPECT_EQ(ride.combat().shotsAtTarget, 0);
    EXPECT_EQ(ride.playingClip(), "atk_qiang_LF_00");
    EXPECT_NE(ride.toast(), "Miss Target");
}

TEST(GunShot, AMissShowsItsToastAndTheNextShotHits) {
    Guns ride;
    ride.hold(ride.leftRival(), -1.f, 6.f);
    weaponAI& combat = ride.combat();
    // The target is set by hand and the shot resolved directly, which leaves out the button, the
    // clip and the ammunition.
    combat.attackTarget.emplace(&ride.leftRival(), "bike");
    // Hits and shots stay equal until the first miss, which ends the loop. The cap of 100 keeps a
    // gun that never misses from looping forever.
    int shots = 0;
    while (combat.hitsOnTarget == combat.shotsAtTarget && shots++ < 100) combat.destroyCurrAttackTarget("pistol");
    ASSERT_LT(combat.hitsOnTarget, combat.shotsAtTarget) << "no miss in 100 shots";
    EXPECT_TRUE(ride.until([&ride] { return ride.toast() == "Miss Target"; }, 1.f));
    // The last shot missed and two misses never come in a row, so this next one has to hit.
    const int hits = combat.hitsOnTarget;
    combat.destroyCurrAttackTarget("pistol");
    EXPECT_EQ(combat.hitsOnTarget, hits + 1);

    // The flag changes the toast for one shot and is cleared by it, as the last check confirms.
    combat.showOutOfRangeOnce = true;
    combat.destroyCurrAttackTarget("pistol");
    EXPECT_TRUE(ride.until([&ride] { return ride.toast() == "Out Of Range"; }, 4.f));
    EXPECT_FALSE(combat.showOutOfRangeOnce);
}

TEST(GunShot, AnAttackInterruptedBeforeItsShotNeverFires) {
    Guns ride;
    ride.hold(ride.leftRival(), -1.f, 6.f);
    ASSERT_TRUE(ride.sim().tap("Button_Fire"));
    // 0.1 s is well before the shot, which leaves after 0.25 s. The axe takes over the attack, and
    // the full second that follows would expose a shot that was only delayed.
    ride.seconds(0.1f);
    ASSERT_TRUE(ride.sim().tap("Button_AxeLeft"));
    ride.seconds(1.f);
    EXPECT_EQ(ride.ammos(), 10);
    EXPECT_EQ(ride.combat().shotsAtTarget, 0);
}

}  // namespace
