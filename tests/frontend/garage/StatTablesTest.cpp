// The stat tables as the ride reads them: a gun's reach and hit chance follow its range, and the
// tables are indexed by the stored item selections.
#include <gtest/gtest.h>

#include "frontend/garage/weaponHandler.h"

namespace {

// The gun targeting's reading of a range, in the game's single precision.
float reach(float range) { return range * 33.f + 20.f; }
float hitChance(float range) { return range / 3.f + 0.7f; }

TEST(StatTables, GunRangesGiveReachAndHitChance) {
    const auto& guns = weaponHandler::_ThermalWeaponProp;
    // The missile launcher never misses.
    EXPECT_GE(hitChance(guns[8].range), 1.f);
    // The two pistols reach as far and hit as often, though their damage bars differ.
    EXPECT_FLOAT_EQ(reach(guns[0].range), 29.9f);
    EXPECT_FLOAT_EQ(reach(guns[1].range), reach(guns[0].range));
    EXPECT_FLOAT_EQ(hitChance(guns[1].range), 0.8f);
    EXPECT_NE(guns[0].damage, guns[1].damage);
}

TEST(StatTables, OneEntryPerSelectableItem) {
    // "batSelect" and "pistolSelect" 0..8, "riderSelect" 0..1, "shirt1".."shirt10".
    EXPECT_EQ(weaponHandler::_ColdeWeaponProp.size(), 9u);
    EXPECT_EQ(weaponHandler::_ThermalWeaponProp.size(), 9u);
    EXPECT_EQ(weaponHandler::_RiderProp.size(), 2u);
    EXPECT_EQ(weaponHandler::_SkinDefenceProp.size(), 10u);
    for (const auto& table : {weaponHandler::_ColdeWeaponProp, weaponHandler::_ThermalWeaponProp})
        for (const auto& entry : table) {
            EXPECT_GT(entry.damage, 0.f);
            EXPECT_LE(entry.damage, 1.f);
            EXPECT_GT(entry.range, 0.f);
            EXPECT_LE(entry.range, 1.f);
        }
}

}  // namespace
