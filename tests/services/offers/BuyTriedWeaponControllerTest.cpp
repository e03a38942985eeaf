// The level end's offer to buy the weapon tried in the ride.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "ride/RideKit.h"
#include "services/offers/BuyTriedWeaponController.h"

namespace {

using ridekit::Ride;

// Plays a ride to its end with a tried weapon remembered, then works the offer panel through its
// buttons and reads the results from the store, the wallet and the panel's texts. The accessor
// dereferences the controller's static Instance, so a Ride has to exist before it is called. A
// purchase and a rewarded video both end in the same state: the item owned, equipped and its buy
// button disabled.
BuyTriedWeaponController& offer() { return *BuyTriedWeaponController::Instance; }

// The ride over with `tried` remembered from its trial.
void endWith(Ride& ride, const std::string& tried) {
    // The name is set before the ride finishes because the end of the ride is what decides whether
    // the panel opens.
    offer().triedWeapon = tried;
    ride.finish().gameOver();
}

// The three weapons cover the three tags, and their counters show each one's own video threshold,
// such as 0/12 for the stick. The infinity bullet and an empty name must leave the panel closed.
TEST(TriedWeapon, ThePanelShowsTheTriedItemWithItsPriceAndTag) {
    struct Case {
        const char* tried;
        bool offered;
        const char* price;
        const char* tag;
        const char* counter;
    };
    const Case cases[] = {
        {"crowbarPurchased", true, "4000", "RARE", "0/3\nUnlock It"},
        {"stickPurchased", true, "14000", "CLASSIC", "0/12\nUnlock It"},
        {"missilePurchased", true, "70000", "EPIC", "0/85\nUnlock It"},
        {"infinityBulletPurchased", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        Ride ride({{"levels", 2}});
        endWith(ride, c.tried);
        EXPECT_EQ(ride.shown(ride.canvas().buyWeaponPanel), c.offered) << c.tried;
        // Rows without an offer stop here, since there are no panel texts to compare.
        if (!c.offered) continue;
        EXPECT_EQ(ride.sim().text("coinsPriceTxt"), c.price);
        EXPECT_EQ(ride.sim().text("promotionTxt"), c.tag);
        EXPECT_EQ(ride.sim().find("promotionImage")->getComponent<engine::Image>()->color(), offer().specialColor);
        EXPECT_EQ(ride.sim().text("Text_VideoCounter"), c.counter);
        const std::string model = std::string("Model_") + c.tried;
        EXPECT_TRUE(ride.sim().find(model));
        EXPECT_TRUE(ride.sim().find(std::string("Name_") + c.tried));
        int models = 0;
        // Each active model adds one to the sum. A total of 1, with the tried item's model found
        // above, means that no other model is showing beside it.
        for (const auto& each : offer().weaponModels) models += each->activeSelf();
        EXPECT_EQ(models, 1) << c.tried;
        ASSERT_TRUE(ride.sim().tap("Button_CloseBuyWeapon"));
        EXPECT_FALSE(ride.shown(ride.canvas().buyWeaponPanel));
        for (const auto& each : offer().weaponModels) EXPECT_FALSE(each->activeSelf());
    }
}

TEST(TriedWeapon, ItSellsForExactlyItsPriceAndIsEquippedForTheNextRide) {
    struct Case {
        const char* tried;
        const char* selection;
        int index;
    };
    for (const Case c : {Case{"shotgunPurchased", "pistolSelect", 2}, Case{"hammerPurchased", "batSelect", 5}}) {
        // PriceOf is static, so the price can be read before the ride exists and then used as its
        // starting wallet. Owning exactly the price tests the boundary: the sale must go through
        // and leave 0.
        const int price = BuyTriedWeaponController::PriceOf(c.tried);
        Ride ride({{"levels", 2}, {"PlayerMoney", price}});
        // The ride holds its coins in this static as well as in the saved "PlayerMoney", so both
        // have to start from the same amount.
        heavyBikeTurnControls::score = price;
        ride.ridden(0.f);
        endWith(ride, c.tried);
        ASSERT_TRUE(ride.sim().tap("buyWeaponCoinsBtn"));
        EXPECT_EQ(ride.money(), 0) << c.tried;
        EXPECT_EQ(ride.sim().store().getString(c.tried, ""), "true");
        EXPECT_EQ(ride.sim().store().getInt(c.selection, 0), c.index);
        EXPECT_EQ(ride.sim().text("coinsPriceTxt"), "Equiped");
        EXPECT_FALSE(ride.sim().find("buyWeaponCoinsBtn")->getComponent<engine::Button>()->interactable());
        EXPECT_FALSE(ride.shown(ride.canvas().cashBundlePanel));
    }
}

// At 8999 coins the wallet is one short of the shotgun's 9000. The price staying on the button
// shows that the failed purchase did not mark the weapon as owned.
TEST(TriedWeapon, ShortOfCoinsTheCashBundleOpensAndNothingElseChanges) {
    Ride ride({{"levels", 2}, {"PlayerMoney", 8999}});
    heavyBikeTurnControls::score = 8999;
    ride.ridden(0.f);
    endWith(ride, "shotgunPurchased");
    ASSERT_TRUE(ride.sim().tap("buyWeaponCoinsBtn"));
    EXPECT_TRUE(ride.shown(ride.canvas().cashBundlePanel));
    EXPECT_EQ(ride.money(), 8999);
    EXPECT_EQ(ride.sim().store().getString("shotgunPurchased", ""), "");
    EXPECT_EQ(ride.sim().text("coinsPriceTxt"), "9000");
}

TEST(TriedWeapon, AnItemWithoutAPriceIsNeverGivenAway) {
    Ride ride({{"levels", 2}, {"PlayerMoney", 100}});
    offer().triedWeapon = "infinityBulletPurchased";
    // The purchase is called directly because the panel does not open for this item. Having no
    // price must not count as costing 0: the item stays locked, the 100 coins stay, and the cash
    // bundle stays closed.
    offer().BuyTriedWeapon();
    EXPECT_EQ(ride.sim().store().getString("infinityBulletPurchased", ""), "");
    EXPECT_EQ(ride.money(), 100);
    EXPECT_FALSE(ride.shown(ride.canvas().cashBundlePanel));
}

// The stored 49 is one below the sword's threshold of 50, so a single video completes it. The
// unlock has to reach the open panel too, which changes its price text and disables its coin
// button without a coin purchase.
TEST(TriedWeapon, AVideoThatUnlocksTheShownWeaponMarksItOwned) {
    Ride ride({{"levels", 2}, {"AccumulateWatchedVideo", 49}});
    ride.video(true);
    endWith(ride, "swordPurchased");
    EXPECT_EQ(ride.sim().text("Text_VideoCounter"), "49/50\nUnlock It");
    ASSERT_TRUE(ride.sim().tap("Button_WatchVideo"));
    // The tap just starts the video; the reward is checked after real time has passed for it to
    // finish.
    ride.sim().realSeconds(1.5f);
    EXPECT_EQ(ride.sim().store().getString("swordPurchased", ""), "true");
    EXPECT_EQ(ride.sim().store().getInt("batSelect", 0), 7);
    EXPECT_EQ(ride.sim().text("coinsPriceTxt"), "Equiped");
    EXPECT_FALSE(ride.sim().find("buyWeaponCoinsBtn")->getComponent<engine::Button>()->interactable());
}

}  // namespace
