// The bike catalogue: ownership in "weapon", browsing, buying a bike, the selected bike and the
// showcase put back on leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/startup/bikeSelection.h"
#include "frontend/garage/GarageHarness.h"
#include "frontend/garage/ShopPlane.h"
#include "frontend/garage/WeaponManager.h"

namespace {

using garagetest::GarageSim;

std::vector<bool> owned() {
    std::vector<bool> out;
    for (const auto& bike : WeaponManager::Instance->weapons) out.push_back(bike->owned);
    return out;
}

TEST(BikeCatalogue, OwnershipLoadsFromItsStringAndTheFirstBikeIsAlwaysOwned) {
    struct Case {
        const char* stored;  // nullptr: missing
        std::vector<bool> owned;
        const char* after;
    };
    const Case cases[] = {
        {"10", {true, false}, "10"},
        {"0", {true, false}, "10"},   // the first forced, the second beyond the string
        {"1x", {true, true}, "11"},   // anything but '0' is owned
        {"01", {true, true}, "11"},
        {"", {true, false}, "10"},    // empty: written from the catalogue at once
        {nullptr, {true, false}, "10"},
    };
    for (const Case& c : cases) {
        GarageSim sim;
        if (c.stored) sim.store().setString("weapon", c.stored);
        sim.open();
        EXPECT_EQ(owned(), c.owned) << (c.stored ? c.stored : "missing");
        // Written back when the catalogue goes (a scene change).
        sim.load("Start");
        EXPECT_EQ(sim.value("weapon"), c.after) << (c.stored ? c.stored : "missing");
    }
}

TEST(BikeCatalogue, BrowsingWrapsAndMakesAnOwnedBikeThePlayersBike) {
    GarageSim sim;
    sim.openGarage({{"FirstWeapon", 1}});
    // Onto the Classic Bike, not owned: the player's bike stays, and the counter aims at it.
    sim.press("Button_NextBike");
    EXPECT_EQ(ShopPlane::currentIndex, 1);
    EXPECT_EQ(sim.value("FirstWeapon"), "1");
    EXPECT_EQ(sim.counter(), "0/45\nUnlock It");
    EXPECT_NE(sim.showcase().find("ClassicBike_TallRider"), std::string::npos) << sim.showcase();
    // Past the last bike: the first, owned, selected again.
    sim.press("Button_NextBike");
    EXPECT_EQ(ShopPlane::currentIndex, 0);
    EXPECT_EQ(sim.counter(), "0/99\nUnlock All");
    // Before the first: the last.
    sim.press("Button_PrevBike");
    EXPECT_EQ(ShopPlane::currentIndex, 1);
    // Owned, it becomes the player's bike at once.
    WeaponManager::Instance->weapons[1]->owned = true;
    sim.press("Button_PrevBike");
    sim.press("Button_PrevBike");
    EXPECT_EQ(sim.value("FirstWeapon"), "2");
    EXPECT_EQ(bikeSelection::bikeCount, 2);
}

TEST(BikeCatalogue, ABikeBoughtAtItsExactPriceIsOwnedAndSelected) {
    GarageSim sim;
    sim.openGarage({{"PlayerMoney", 5000}});
    sim.press("Classic Bike");
    ASSERT_EQ(sim.coinPrice(), "5000");
    sim.press("Button_CoinBuy");
    EXPECT_EQ(sim.value("PlayerMoney"), "0");
    EXPECT_EQ(sim.value("weapon"), "11");
    EXPECT_EQ(sim.value("FirstWeapon"), "2");
    EXPECT_EQ(bikeSelection::bikeCount, 2);
    EXPECT_FALSE(sim.shown("classicBikeLock"));
    EXPECT_FALSE(sim.coinPrice());
    // A bike already owned is not bought twice.
    sim.store().setInt("PlayerMoney", 5000);
    ShopPlane::Instance->OnClickBuyGunBtn();
    EXPECT_EQ(sim.value("PlayerMoney"), "5000");
}

TEST(BikeCatalogue, ASelectedBikeOutsideTheCatalogueShowsTheFirst) {
    for (int stored : {0, 3, -1}) {
        GarageSim sim;
        sim.store().setInt("FirstWeapon", stored);
        sim.noDailyRewardDue();
        sim.open();
        // The lobby's showcase has no model for it: it shows none, and the camera's arrival plays
        // no clip on it.
        EXPECT_EQ(sim.showcase(), "showcase none") << stored;
        sim.press("Button_Map");
        sim.press("Button_MapBack");
        sim.seconds(2.f);
        EXPECT_EQ(sim.showcase(), "showcase none") << stored;
        // The catalogue shows the first bike.
        sim.press("Button_Shop");
        sim.frames(1);
        EXPECT_EQ(ShopPlane::currentIndex, 0) << stored;
        ASSERT_TRUE(ShopPlane::Instance->_currentItem) << stored;
        EXPECT_EQ(ShopPlane::Instance->_currentItem->displayName, "Super Bike") << stored;
        EXPECT_NE(sim.showcase().find("SuperBike_TallRider"), std::string::npos) << stored << ": " << sim.showcase();
    }
}

TEST(BikeCatalogue, LeavingPutsTheShowcaseBackOnTheEquippedBikeAndRider) {
    GarageSim sim;
    sim.openGarage({{"riderSelect", 0}});
    sim.press("Classic Bike");
    sim.tab(2);
    sim.press("fatRider");
    EXPECT_NE(sim.showcase().find("ClassicBike_FatRider"), std::string::npos) << sim.showcase();
    sim.press("Button_GarageExit");
    EXPECT_NE(sim.showcase().find("SuperBike_TallRider"), std::string::npos) << sim.showcase();
    EXPECT_EQ(ShopPlane::currentIndex, 0);
    EXPECT_EQ(ShopPlane::currentRider, 0);
    // Coming back starts on the bikes tab with the equipped bike.
    sim.press("Button_Shop");
    EXPECT_TRUE(sim.shown("bikeSelectPanel"));
    EXPECT_NE(sim.showcase().find("SuperBike_TallRider"), std::string::npos) << sim.showcase();
}

TEST(BikeCatalogue, AVideoUnlockOfTheShownBikeSelectsIt) {
    GarageSim sim;
    sim.openGarage();
    WeaponManager& catalogue = *WeaponManager::Instance;
    EXPECT_FALSE(catalogue.OnAccumulateRewardedVideoUnlock("Super Bike")) << "owned already";
    EXPECT_FALSE(catalogue.OnAccumulateRewardedVideoUnlock("Racing Bike")) << "no such bike";
    sim.press("Classic Bike");
    EXPECT_TRUE(catalogue.OnAccumulateRewardedVideoUnlock("Classic Bike"));
    EXPECT_EQ(sim.value("weapon"), "11");
    EXPECT_EQ(sim.value("FirstWeapon"), "2");
    EXPECT_TRUE(catalogue.IsAllBikesUnlocked());
}

}  // namespace
