// The equipment dressers: the paint of their own prefix, the shirt, exactly one melee weapon and
// one gun (or the missile launcher's pair), and the outfit of the equip keys whenever the model shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "frontend/garage/dressers/ClassicBikeEquipmentController.h"
#include "frontend/garage/GarageHarness.h"
#include "frontend/garage/dressers/SuperBikeEquipmentController.h"

namespace {

using garagetest::GarageSim;

TEST(Dressers, DressCodePutsOnThePaintOfItsPrefixTheShirtAndOneWeaponOfEachKind) {
    struct Case {
        const char* what;
        const char* paint;
        const char* shirt;
        // Indices into the weapon slots. A negative one means the equip key decides, as an empty
        // paint or shirt name does.
        int melee, gun;
        const char* outfit;
    };
    const Case cases[] = {
        {"an outfit", "heavyred", "shirt3", 1, 2, "bike heavyred, rider shirt3, carries crowbar shotgun"},
        {"the other bike's paint", "harleyblue", "shirt3", 1, 2, "bike heavyyellow, rider shirt3, carries crowbar shotgun"},
        {"orange as black", "heavyorange", "shirt1", 0, 0, "bike heavyblack, rider shirt1, carries baseballBat pistol"},
        {"no such paint or shirt", "heavypink", "shirt11", 8, 7, "bike heavyyellow, rider shirt1, carries hugeAxe sniper"},
        {"shirt0", "heavygrey", "shirt0", 3, 5, "bike heavygrey, rider shirt1, carries stick riffle"},
        {"melee 9 is the bat", "heavyyellow", "shirt10", 9, 6, "bike heavyyellow, rider shirt10, carries baseballBat hybrid"},
        {"gun 9 is the pistol", "heavyyellow", "shirt2", 7, 9, "bike heavyyellow, rider shirt2, carries sword pistol"},
        {"gun 8 is the launcher and its rocket", "heavyblue", "shirt2", 4, 8,
         "bike heavyblue, rider shirt2, carries pipe rocket rocketLauncher"},
        // Empty and negative: the equip keys.
        {"from the keys", "", "", -1, -1, "bike heavyblack, rider shirt5, carries doubleAxe longSubMGun"},
    };
    for (const Case& c : cases) {
        GarageSim sim;
        // The colour key holds no prefix; the dresser adds its own, so "black" becomes heavyblack.
        // The last case reads all four: shirt5, melee 2 as doubleAxe and gun 4 as longSubMGun.
        sim.set({{"bikeColor", "black"}, {"shirtColor", "shirt5"}, {"batSelect", 2}, {"pistolSelect", 4}});
        sim.open();
        SuperBikeEquipmentController& dresser = *SuperBikeEquipmentController::Instance;
        // A known outfit goes on first, so leftovers would show. In the first case baseballBat and
        // pistol must be gone once crowbar and shotgun are on.
        dresser.dressCode("heavyyellow", "shirt1", 0, 0);
        dresser.dressCode(c.paint, c.shirt, c.melee, c.gun);
        EXPECT_EQ(dresser.describeOutfit(), c.outfit) << c.what;
    }
}

TEST(Dressers, AnEmptySlotIsSkipped) {
    GarageSim sim;
    sim.open();
    SuperBikeEquipmentController& dresser = *SuperBikeEquipmentController::Instance;
    dresser.crowbar.reset();
    dresser.rocket.reset();
    // With two paints left, heavyblue cannot be found and the bike shows heavyyellow. Melee 1 has
    // lost its crowbar, so no melee weapon is listed, and gun 8 shows the launcher without its
    // rocket.
    dresser.bikeTexture.resize(2);
    dresser.dressCode("heavyblue", "shirt1", 1, 8);
    EXPECT_EQ(dresser.describeOutfit(), "bike heavyyellow, rider shirt1, carries rocketLauncher");
}

TEST(Dressers, EachModelDressesFromTheEquipKeysWhenItShows) {
    GarageSim sim;
    // "11" makes both bikes owned, so the second one can be the player's bike below.
    sim.set({{"weapon", "11"}, {"bikeColor", "orange"}, {"shirtColor", "shirt6"}, {"batSelect", 5}, {"pistolSelect", 1}});
    sim.open();
    // The Classic Bike's dresser names its paints "harley": orange is its own.
    sim.store().setInt("FirstWeapon", 2);
    sim.store().setInt("riderSelect", 1);
    engine::Object& garage = *sim.find("GarageRoot");
    // Writing the keys does not change a model already on show. Hiding and showing the root makes
    // the showcase choose bike 2 with rider 1 and lets that model's dresser read the keys.
    garage.setActive(false);
    garage.setActive(true);
    // The same "orange" that the Super Bike's dresser turns into heavyblack stays harleyorange
    // here. Melee 5 is the hammer and gun 1 the longPistol.
    EXPECT_EQ(sim.showcase(), "showcase ClassicBike_FatRider: bike harleyorange, rider shirt6, carries hammer longPistol");
    ASSERT_TRUE(ClassicBikeEquipmentController::Instance);
    EXPECT_TRUE(ClassicBikeEquipmentController::Instance->object().activeInHierarchy());
}

}  // namespace
