// The weapon-trial offer: what is left to offer, the pick, the offer shown and the trial granted.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/weapons/weaponAI.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "ride/RideKit.h"
#include "ride/killrace/RaceKit.h"
#include "services/offers/BuyTriedWeaponController.h"
#include "services/offers/TryWeaponController.h"

namespace {

using ridekit::Ride;
using WeaponType = TryWeaponController::WeaponType;

// Looks the instance up on each call, because every Ride brings a controller of its own. Call it
// only while a Ride is alive.
TryWeaponController& trial() { return *TryWeaponController::Instance; }

// A weapon counts as owned when its key holds the string \"true\". The save is taken by value, so
// adding keys does not touch the caller's copy.
ridekit::Save owning(const std::vector<std::string>& keys, ridekit::Save save = ridekit::plainLevel()) {
    for (const std::string& key : keys) save[key] = std::string("true");
    return save;
}

// Turns the weapons that should remain into the list to own: with the melee pool and
// {\"swordPurchased\"}, the result is every melee key but the sword's. A key in `left` that is not
// in the pool changes nothing.
std::vector<std::string> allBut(const std::vector<std::string>& pool, const std::set<std::string>& left) {
    std::vector<std::string> owned;
    for (const std::string& key : pool)
        if (!left.contains(key)) owned.push_back(key);
    return owned;
}

TEST(WeaponTrial, TheAnswersFollowWhatIsOwned) {
    const auto& melee = TryWeaponController::_ColdWeapons;
    const auto& guns = TryWeaponController::_ThermalWeapons;
    struct Case {
        const char* name;
        std::vector<std::string> owned;
        bool cold;
        // The summed weight of the guns not yet owned: 104 with none owned, 30 when only the
        // missile launcher is left, 0 when there is nothing to offer.
        int gunWeight;
        bool bullets;
    };
    // The unlimited bullets have a key outside both pools, so it is added by hand. Without it the
    // last case would still have something to offer.
    std::vector<std::string> everything = melee;
    everything.insert(everything.end(), guns.begin(), guns.end());
    everything.push_back("infinityBulletPurchased");
    // Melee and gun answers are independent, so emptying one pool leaves the other's answer as it
    // was. The shovel and the pipe do not count as offers: with only those two left the melee
    // answer is false, while the hammer alone makes it true.
    const Case cases[] = {
        {"nothing owned", {}, true, 104, true},
        {"only the hammer left of the melee weapons", allBut(melee, {"hammerPurchased"}), true, 104, true},
        {"the shovel and the pipe left", allBut(melee, {"shovelPurchased", "pipePurchased"}), false, 104, true},
        {"only the missile launcher left of the guns", allBut(guns, {"missilePurchased"}), true, 30, true},
        {"everything", everything, false, 0, false},
    };
    for (const Case& c : cases) {
        // Ownership comes in through the save a Ride starts with, so each case needs a fresh Ride.
        Ride ride(owning(c.owned));
        EXPECT_EQ(trial().HasUnPurchasedColdWeapon(), c.cold) << c.name;
        EXPECT_EQ(trial().GetCanTryThermalWeaponProbability(), c.gunWeight) << c.name;
        EXPECT_EQ(trial().HasUnPurchasedInfinityConsumables(), c.bullets) << c.name;
    }
}

TEST(WeaponTrial, TheOfferShowsOnlyThePickedModelAndButtonAndItsCloseButtonAfterARealSecond) {
    // With a single melee weapon left the random pick has only one possible result, so the rest of
    // the test can name its model and button.
    Ride ride(owning(allBut(TryWeaponController::_ColdWeapons, {"swordPurchased"})));
    for (int i = 0; i < 30; ++i) EXPECT_EQ(trial().RandomSelectColdWeapon(), "swordPurchased");
    ride.canvas().tryWeaponPanel->setActive(true);
    trial().ShowRandomWeapon(WeaponType::ColdWeapon);
    // With game time stopped, the close button can appear only if its delay counts real time.
    engine::Time::setTimeScale(0.f);
    EXPECT_TRUE(ride.sim().find("Model_swordPurchased"));
    EXPECT_TRUE(ride.sim().find("Button_Try_swordPurchased"));
    int models = 0, buttons = 0;
    // activeSelf() adds 0 or 1, so the sums count what is switched on; exactly one of each proves
    // the others were switched off.
    for (const auto& model : trial().weaponModels) models += model->activeSelf();
    for (const auto& button : trial().weapons) buttons += button->object().activeSelf();
    EXPECT_EQ(models, 1);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(ride.sim().text("specialReward"), "Double\nReward");
    EXPECT_FALSE(ride.sim().find("Button_CloseTryWeapon"));
    // The two waits bracket the one-second delay: nothing at 0.9 seconds, the button at 1.1.
    ride.sim().realSeconds(0.9f);
    EXPECT_FALSE(ride.sim().find("Button_CloseTryWeapon"));
    ride.sim().realSeconds(0.2f);
    EXPECT_TRUE(ride.sim().find("Button_CloseTryWeapon"));
    ASSERT_TRUE(ride.sim().tap("Button_CloseTryWeapon"));
    // Closing must switch the model off as well, or it would still be on at the next offer.
    for (const auto& model : trial().weaponModels) EXPECT_FALSE(model->activeSelf());
}

TEST(WeaponTrial, WithNothingLeftInThePoolThePanelShowsNoWeapon) {
    Ride ride(owning(TryWeaponController::_ThermalWeapons));
    ride.canvas().tryWeaponPanel->setActive(true);
    // An empty pool gives an empty key instead of a weapon, and the panel then has no model or
    // button to match.
    EXPECT_EQ(trial().RandomSelectThermalWeapon(), "");
    trial().ShowRandomWeapon(WeaponType::ThermalWeapon);
    for (const auto& model : trial().weaponModels) EXPECT_FALSE(model->activeSelf());
    for (const auto& button : trial().weapons) EXPECT_FALSE(button->object().activeSelf());
    // Here the close button is present without any wait, so a panel with nothing on offer can be
    // left straight away.
    EXPECT_TRUE(ride.sim().find("Button_CloseTryWeapon"));
}

TEST(WeaponTrial, OneGunPickInTenOffersAnItemAFewVideosFromItsUnlock) {
    // The long pistol owned; the shotgun unlocks at 7 videos, so at 5 it is two away.
    const auto shotguns = [](int watched) {
        Ride ride(owning({"longPistolPurchased"}, ridekit::plainLevel({{"AccumulateWatchedVideo", watched}})));
        int count = 0;
        // Each match adds 1. By weight, 2000 picks give about 2000 * 3 / 103 = 58 shotguns. When
        // one pick in ten goes to the shotgun first, that is 200 plus about 52 from the other
        // 1800. The limits of 180 and 120 lie well between the two results, so chance hardly
        // matters.
        for (int i = 0; i < 2000; ++i) count += trial().RandomSelectThermalWeapon() == "shotgunPurchased";
        return count;
    };
    // By weight alone 3 in 103; the shortcut adds one pick in ten.
    EXPECT_GT(shotguns(5), 180);
    // Four videos of seven leave three to go, one too many for the shortcut.
    EXPECT_LT(shotguns(4), 120) << "three videos away it comes by weight only";
}

TEST(WeaponTrial, TheTrialEquipsByItsKindWithoutWritingAKey) {
    struct Case {
        const char* tried;
        bool prize;
        int melee, gun;
        // The reward follows the kind tried: a gun or the bullets bring unlimited ammunition, a
        // melee weapon brings double damage.
        bool unlimited, doubleReward;
    };
    // The save starts with melee 2 and gun 3, and a trial replaces only the slot of its own kind:
    // the sword gives 7 and 3, the bullets leave 2 and 3. With a race prize stored the gun slot
    // ends at 8 in both cases, even when the shotgun, otherwise 2, is the weapon tried.
    const Case cases[] = {
        {"swordPurchased", false, 7, 3, false, true},
        {"shotgunPurchased", false, 2, 2, true, false},
        {"infinityBulletPurchased", false, 2, 3, true, false},
        {"shotgunPurchased", true, 2, 8, true, false},
        {"hammerPurchased", true, 5, 8, false, true},
    };
    for (const Case& c : cases) {
        Ride ride(ridekit::plainLevel({{"batSelect", 2}, {"pistolSelect", 3}}));
        ride.sim().frames(2);
        ride.video(true);
        if (c.prize) {
            ride.sim().store().setString("TimeRacePrize", "missilePurchased");
            ride.sim().store().setString("TimeRacePrizeFinishTime", racekit::at(600));
        }
        ride.canvas().tryWeaponPanel->setActive(true);
        // The offer is shown with game time stopped. The trial has to set it back to 1, which is
        // checked below.
        engine::Time::setTimeScale(0.f);
        trial().TryWeapon(c.tried);
        EXPECT_FALSE(ride.shown(ride.canvas().tryWeaponPanel)) << c.tried << ": closed at once";
        // Game time stands still, so the video has to be waited for in real seconds.
        ride.sim().realSeconds(1.5f);
        const weaponAI& combat = *weaponAI::Instance;
        EXPECT_EQ(combat.batSelected, c.melee) << c.tried;
        EXPECT_EQ(combat.pistolSelected, c.gun) << c.tried;
        EXPECT_EQ(combat.infinitBullet, c.unlimited) << c.tried;
        EXPECT_EQ(combat.doubleDamageReward, c.doubleReward) << c.tried;
        EXPECT_EQ(BuyTriedWeaponController::Instance->triedWeapon, c.tried);
        EXPECT_EQ(trial().currentReward, "");
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        // The trial lives only in the combat object. The stored selections keep 2 and 3 and the
        // tried key stays empty, so the weapon is neither selected nor owned in the save.
        EXPECT_EQ(ride.sim().store().getInt("batSelect", 0), 2) << c.tried;
        EXPECT_EQ(ride.sim().store().getInt("pistolSelect", 0), 3) << c.tried;
        EXPECT_EQ(ride.sim().store().getString(c.tried, ""), "") << c.tried;
    }
}

TEST(WeaponTrial, AVideoThatFailsOrNoneReadyGrantsNothingAndTheRideGoesOn) {
    // The first round has a video that is closed early, the second has none to show. Both must end
    // the same way.
    for (const bool ready : {true, false}) {
        Ride ride(ridekit::plainLevel({{"batSelect", 2}, {"pistolSelect", 3}}));
        ride.sim().frames(2);
        ride.video(ready);
        platform::headlessAds().scriptShow({platform::VideoShow::Outcome::ClosedEarly, true, 0.5f, false});
        ride.canvas().tryWeaponPanel->setActive(true);
        engine::Time::setTimeScale(0.f);
        trial().TryWeapon("swordPurchased");
        EXPECT_FALSE(ride.shown(ride.canvas().tryWeaponPanel));
        ride.sim().realSeconds(1.5f);
        EXPECT_EQ(weaponAI::Instance->batSelected, 2) << ready;
        EXPECT_FALSE(weaponAI::Instance->doubleDamageReward) << ready;
        // An empty key means that no weapon was recorded as tried, so there is none to offer for
        // sale later.
        EXPECT_EQ(BuyTriedWeaponController::Instance->triedWeapon, "") << ready;
        // Time must run again even though nothing was granted, or the ride would stay frozen
        // behind a closed panel.
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << ready;
    }
}

TEST(WeaponTrial, ALevelStartOffersAWeaponWhoseTryButtonRunsTheTrial) {
    Ride ride(ridekit::plainLevel({{"levels", 9}}));
    ride.video(true);
    ASSERT_TRUE(ride.canvas().StartTryWeapon(9));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // The offer is random, so the test reads the weapon from the name of the one button that is
    // showing.
    std::string shown;
    for (const auto& button : trial().weapons)
        if (button->object().activeInHierarchy()) shown = button->object().name();
    // rfind with position 0 tests for a prefix. It also fails when no button was showing, since an
    // empty name does not start with it.
    ASSERT_EQ(shown.rfind("Button_Try_", 0), 0u) << shown;
    ASSERT_TRUE(ride.sim().tap(shown));
    ride.sim().realSeconds(1.5f);
    // The button's name is the prefix followed by the weapon's key, so equality proves that the
    // weapon shown is the weapon tried.
    EXPECT_EQ("Button_Try_" + BuyTriedWeaponController::Instance->triedWeapon, shown);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
