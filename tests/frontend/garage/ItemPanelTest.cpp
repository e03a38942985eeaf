// The garage's item panel: what a click on each kind of item does owned or not, buying with
// coins, the preview taken back on leaving, the paint of each bike, the lock icons and the items
// a video unlocks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "frontend/garage/GarageHarness.h"
#include "frontend/garage/weaponHandler.h"
#include "services/ads/RewardedVideoCounter.h"

namespace {

using garagetest::GarageSim;
using garagetest::Keys;

// A click on an item not owned leaves its equip key as it was and only dresses the showcase; a
// click on an owned one writes the key. A coin price goes with the items not owned, except the
// unlimited ammunition, which shows only the video counter.
TEST(ItemPanel, AClickPreviewsAnItemNotOwnedAndEquipsAnOwnedOne) {
    struct Case {
        const char* what;
        // Stored before the garage opens, so they are the player's state at the click, equipped
        // items as well as owned ones.
        Keys owned;
        int tab;
        const char* button;
        const char* equipKey;
        const char* equipped;  // the equip key after the click
        // Empty when the panel must offer no coin price, which is what every owned row expects.
        std::optional<std::string> price;
        const char* counter;
        const char* showcase;  // part of the showcase line
    };
    // Owns one item of each kind and sets no equip key, so in the owned rows the expected equip
    // value has to come from the click itself. The bike is the odd one out: it is owned through
    // the value "11" of "weapon", not through a key ending in "Purchased".
    const Keys bought = {{"redPurchased", "true"},     {"shirt3Purchased", "true"}, {"fatRiderPurchased", "true"},
                         {"crowbarPurchased", "true"}, {"shotgunPurchased", "true"}, {"weapon", "11"},
                         {"infinityBulletPurchased", "true"}};
    // Rows come in pairs, not owned and owned, except the bat and the pistol. Those two are owned
    // without any key, so their rows start with another weapon equipped: batSelect goes from 1 to
    // 0 and pistolSelect from 2 to 0, which shows that the click wrote the key. A key that was not
    // stored reads as "", so the first rider row stores riderSelect 0 to have a value that can be
    // seen unchanged.
    const Case cases[] = {
        {"paint", {}, 3, "red", "bikeColor", "yellow", "600", "0/9\nUnlock It", "bike heavyred,"},
        {"paint owned", bought, 3, "red", "bikeColor", "red", std::nullopt, "0/99\nUnlock All", "bike heavyred,"},
        {"shirt", {}, 4, "shirt3", "shirtColor", "shirt1", "500", "0/7\nUnlock It", "rider shirt3,"},
        {"shirt owned", bought, 4, "shirt3", "shirtColor", "shirt3", std::nullopt, "0/99\nUnlock All", "rider shirt3,"},
        {"rider", {{"riderSelect", 0}}, 2, "fatRider", "riderSelect", "0", "3000", "0/25\nUnlock It", "SuperBike_FatRider:"},
        {"rider owned", bought, 2, "fatRider", "riderSelect", "1", std::nullopt, "0/99\nUnlock All", "SuperBike_FatRider:"},
        {"melee weapon", {}, 5, "crowbar", "batSelect", "0", "800", "0/3\nUnlock It", "carries crowbar pistol"},
        {"melee weapon owned", bought, 5, "crowbar", "batSelect", "1", std::nullopt, "0/99\nUnlock All",
         "carries crowbar pistol"},
        {"gun", {}, 6, "shotgun", "pistolSelect", "0", "2000", "0/7\nUnlock It", "carries baseballBat shotgun"},
        {"gun owned", bought, 6, "shotgun", "pistolSelect", "2", std::nullopt, "0/99\nUnlock All",
         "carries baseballBat shotgun"},
        {"bat", {{"batSelect", 1}, {"crowbarPurchased", "true"}}, 5, "bat", "batSelect", "0", std::nullopt,
         "0/99\nUnlock All", "carries baseballBat pistol"},
        {"pistol", {{"pistolSelect", 2}, {"shotgunPurchased", "true"}}, 6, "pistol", "pistolSelect", "0", std::nullopt,
         "0/99\nUnlock All", "carries baseballBat pistol"},
        {"bike", {{"FirstWeapon", 1}}, 1, "Classic Bike", "FirstWeapon", "1", "5000", "0/45\nUnlock It", "ClassicBike_TallRider:"},
        {"bike owned", bought, 1, "Classic Bike", "FirstWeapon", "2", std::nullopt, "0/99\nUnlock All",
         "ClassicBike_TallRider:"},
        {"unlimited ammunition", {}, 7, "infinityBullet", "infinityBulletPurchased", "", std::nullopt,
         "0/99\nUnlock It", "SuperBike_TallRider:"},
        {"unlimited ammunition owned", bought, 7, "infinityBullet", "infinityBulletPurchased", "true", std::nullopt,
         "0/99\nUnlock All", "SuperBike_TallRider:"},
    };
    for (const Case& c : cases) {
        GarageSim sim;
        // The keys go in with the opening because the panel reads ownership then; each row gets a
        // garage of its own.
        sim.openGarage(c.owned);
        sim.tab(c.tab);
        sim.press(c.button);
        // For the paint row this is still "yellow" after clicking red, and "red" once red is
        // owned.
        EXPECT_EQ(sim.value(c.equipKey), c.equipped) << c.what;
        EXPECT_EQ(sim.coinPrice(), c.price) << c.what;
        EXPECT_EQ(sim.counter(), c.counter) << c.what;
        // Only a part of the line is compared. The comma or colon that ends many of the expected
        // parts keeps a longer name from matching: "rider shirt3," would not be found in a line
        // with "shirt30".
        EXPECT_NE(sim.showcase().find(c.showcase), std::string::npos) << c.what << ": " << sim.showcase();
        // The selection follows the click whether or not the item is owned; buying and the video
        // unlock are tested on the item clicked last.
        EXPECT_EQ(weaponHandler::Instance->selectedObjectName, c.button) << c.what;
    }
}

// Bars are fill fractions from 0 to 1, and the mark is a green bar image on the clicked item's
// button, with the rest of that list white.
TEST(ItemPanel, AClickShowsTheItemsBarsAndMarksItsButton) {
    GarageSim sim;
    sim.openGarage();
    // Already filled on opening, before any click: 100 of 125 gives 0.8 for speed, and 95 of 125
    // gives 0.76 for control.
    EXPECT_FLOAT_EQ(sim.bar("speed"), 100.f / 125.f);
    EXPECT_FLOAT_EQ(sim.bar("control"), 95.f / 125.f);
    sim.tab(5);
    sim.press("hammer");
    EXPECT_FLOAT_EQ(sim.bar("batDamage"), 0.6f);
    EXPECT_FLOAT_EQ(sim.bar("batrange"), 0.5f);
    const weaponHandler& panel = *weaponHandler::Instance;
    // Goes through the whole list, so a second green image would fail too. The hammer's image has
    // index 5 and the bat's has index 0.
    for (std::size_t i = 0; i < panel.batBarImage.size(); ++i)
        EXPECT_EQ(panel.batBarImage[i]->color(), i == 5 ? panel.green : panel.white) << i;
    // The bat's bars are its own, not the table's.
    sim.press("bat");
    EXPECT_FLOAT_EQ(sim.bar("batDamage"), 0.25f);
    EXPECT_FLOAT_EQ(sim.bar("batrange"), 0.35f);
    EXPECT_EQ(panel.batBarImage[0]->color(), panel.green);
    // The hammer's earlier mark has to be cleared by the click on the bat, or two buttons would
    // look selected.
    EXPECT_EQ(panel.batBarImage[5]->color(), panel.white);
    sim.tab(4);
    sim.press("shirt10");
    EXPECT_FLOAT_EQ(sim.bar("skinDefence"), 0.9f);
    sim.tab(2);
    sim.press("fatRider");
    EXPECT_FLOAT_EQ(sim.bar("attack"), 0.4f);
    EXPECT_FLOAT_EQ(sim.bar("defence"), 0.5f);
}

// The amount taken is read from the text on the coin button, so the rows also cover the ways that
// text may be written.
TEST(ItemPanel, BuyingTakesThePriceAsShownEquipsAndOwnsTheItem) {
    struct Case {
        const char* what;
        int tab;
        const char* button;
        // With nullptr the row keeps the price that the click on the item put there.
        const char* priceShown;  // written over the coin button's price
        int money;
        Keys after;
    };
    // Each row starts with exactly the price in coins, so a balance of 0 afterwards proves both
    // that an exact amount is enough and that the right amount was taken. If "1,500" were read
    // only up to its comma, 1 coin would go and 1499 would be left.
    const Case cases[] = {
        {"melee weapon", 5, "crowbar", nullptr, 800, {{"crowbarPurchased", "true"}, {"batSelect", 1}}},
        {"gun", 6, "missile", nullptr, 10000, {{"missilePurchased", "true"}, {"pistolSelect", 8}}},
        {"rider", 2, "fatRider", nullptr, 3000, {{"fatRiderPurchased", "true"}, {"riderSelect", 1}}},
        {"paint", 3, "blue", nullptr, 800, {{"bluePurchased", "true"}, {"bikeColor", "blue"}}},
        {"shirt", 4, "shirt2", nullptr, 300, {{"shirt2Purchased", "true"}, {"shirtColor", "shirt2"}}},
        {"a thousands comma", 5, "doubleAxe", "1,500", 1500, {{"doubleAxePurchased", "true"}, {"batSelect", 2}}},
        {"a dollar sign", 5, "doubleAxe", "$1500", 1500, {{"doubleAxePurchased", "true"}, {"batSelect", 2}}},
        {"blanks round it", 5, "doubleAxe", " 1500 ", 1500, {{"doubleAxePurchased", "true"}, {"batSelect", 2}}},
        {"the Classic Bike", 1, "Classic Bike", nullptr, 5000, {{"weapon", "11"}, {"FirstWeapon", 2}}},
    };
    for (const Case& c : cases) {
        GarageSim sim;
        sim.openGarage({{"PlayerMoney", c.money}});
        sim.tab(c.tab);
        sim.press(c.button);
        // Written after the click on the item, since that click fills in the item's own price and
        // would overwrite the text.
        if (c.priceShown) weaponHandler::Instance->coinBuyPrice->setText(c.priceShown);
        sim.press("Button_CoinBuy");
        EXPECT_EQ(sim.value("PlayerMoney"), "0") << c.what;
        sim.expectKeys(c.after, c.what);
        // An owned item is no longer offered for coins.
        EXPECT_FALSE(sim.coinPrice()) << c.what;
        // Bought, it is no preview to take back: leaving keeps it equipped.
        sim.press("Button_GarageExit");
        // Leaving has its own step that puts the free weapon back after a preview. It must not run
        // for something just bought, or batSelect 1 would fall back to 0 here.
        sim.expectKeys(c.after, std::string(c.what) + " after leaving");
    }
}

TEST(ItemPanel, OneCoinShortOrAPriceThatIsNoNumberBuysNothing) {
    // The cast gives both entries one type; a bare nullptr beside a string literal would leave the
    // list's element type impossible to deduce.
    for (const char* price : {static_cast<const char*>(nullptr), "free"}) {
        GarageSim sim;
        // The crowbar costs 800, so 799 is the largest balance that must still be refused.
        sim.openGarage({{"PlayerMoney", 799}});
        sim.tab(5);
        sim.press("crowbar");
        if (price) {
            // In the "free" round the player gets far more than 800, so only the unreadable price
            // can be what stops the purchase.
            sim.store().setInt("PlayerMoney", 5000);
            weaponHandler::Instance->coinBuyPrice->setText(price);
        }
        sim.press("Button_CoinBuy");
        // An empty string means the key was not written at all, not that it was written as
        // "false".
        EXPECT_EQ(sim.value("crowbarPurchased"), "");
        EXPECT_EQ(sim.value("batSelect"), "0");
        EXPECT_EQ(sim.value("PlayerMoney"), price ? "5000" : "799");
        EXPECT_TRUE(sim.coinPrice()) << "still on offer";
    }
}

TEST(ItemPanel, LeavingTakesBackAPreviewNotBought) {
    GarageSim sim;
    // Both equipped weapons are owned and neither is the free one, so a fall back to 0 can be told
    // apart from the key being left alone.
    sim.openGarage({{"doubleAxePurchased", "true"}, {"batSelect", 2}, {"shotgunPurchased", "true"}, {"pistolSelect", 2}});
    // A locked melee weapon looked at: leaving equips the bat, not the weapon equipped before.
    sim.tab(5);
    sim.press("crowbar");
    // While the crowbar is only previewed the key still names the double axe; it is the exit that
    // changes it.
    EXPECT_EQ(sim.value("batSelect"), "2");
    sim.press("Button_GarageExit");
    EXPECT_EQ(sim.value("batSelect"), "0");
    EXPECT_TRUE(sim.shown("MainMenu"));
    // Only the kind that was looked at is reset: the shotgun stays, though the double axe has
    // given way to the bat.
    EXPECT_NE(sim.showcase().find("carries baseballBat shotgun"), std::string::npos) << sim.showcase();

    // The same for a gun.
    sim.press("Button_Shop");
    sim.tab(6);
    sim.press("sniperRiffle");
    sim.press("Button_GarageExit");
    // The same garage goes on from above, with the shotgun still equipped until this second exit.
    EXPECT_EQ(sim.value("pistolSelect"), "0");

    // A paint or shirt looked at: the models wear the stored outfit again, which no click changed.
    sim.press("Button_Shop");
    sim.tab(3);
    sim.press("black");
    sim.tab(4);
    sim.press("shirt9");
    // Both previews are worn together: opening the shirts tab does not take back the paint looked
    // at before.
    EXPECT_NE(sim.showcase().find("bike heavyblack, rider shirt9"), std::string::npos) << sim.showcase();
    sim.press("Button_GarageExit");
    // Unlike the weapons, paint and shirt have no key to reset, since the preview wrote none; only
    // the models have to be dressed again.
    EXPECT_EQ(sim.value("bikeColor"), "yellow");
    EXPECT_EQ(sim.value("shirtColor"), "shirt1");
    EXPECT_NE(sim.showcase().find("bike heavyyellow, rider shirt1"), std::string::npos) << sim.showcase();
}

// Black and orange share one place in the two bikes' paint lists. Opening the garage with the
// other bike's one of the two rewrites the stored paint, and a paint that both bikes have is left
// alone.
TEST(ItemPanel, EachBikeWearsItsOwnOfTheSharedPaint) {
    struct Case {
        const char* what;
        Keys keys;
        const char* paint;
        const char* showcase;
    };
    const Case cases[] = {
        {"the Classic Bike cannot wear black", {{"weapon", "11"}, {"FirstWeapon", 2}, {"bikeColor", "black"}}, "orange",
         "ClassicBike_TallRider: bike harleyorange"},
        {"the Super Bike cannot wear orange", {{"bikeColor", "orange"}}, "black", "SuperBike_TallRider: bike heavyblack"},
        {"other paints stay", {{"weapon", "11"}, {"FirstWeapon", 2}, {"bikeColor", "red"}}, "red",
         "ClassicBike_TallRider: bike harleyred"},
    };
    for (const Case& c : cases) {
        GarageSim sim;
        // The switch happens during the opening; nothing is clicked before the key is checked.
        sim.openGarage(c.keys);
        // Switched whether or not that paint is owned.
        EXPECT_EQ(sim.value("bikeColor"), c.paint) << c.what;
        EXPECT_NE(sim.showcase().find(c.showcase), std::string::npos) << c.what << ": " << sim.showcase();
        // The paints tab shows the selected bike's own list only.
        sim.tab(3);
        // Of the three rows only the Super Bike's ends in black, so the expected paint also tells
        // which bike's panel must be open. The std::string makes this a comparison of the text,
        // not of two pointers.
        EXPECT_EQ(sim.shown("heavybikeColorPanel"), std::string(c.paint) == "black") << c.what;
        EXPECT_EQ(sim.shown("harleybikeColorPanel"), std::string(c.paint) != "black") << c.what;
    }
}

// Unknown names must neither mark a wrong button nor leave the models undressed: the showcase
// falls back to yellow and shirt1.
TEST(ItemPanel, AStoredPaintOrShirtWithoutItsButtonMarksNothing) {
    GarageSim sim;
    sim.openGarage({{"bikeColor", "pink"}, {"shirtColor", "shirt42"}});
    const weaponHandler& panel = *weaponHandler::Instance;
    // The list holds pointers so that the two image lists are looked at in place, not copied.
    for (const auto* bar : {&panel.heavybikeBarImage, &panel.bikerBarImage})
        for (const auto& image : *bar) EXPECT_EQ(image->color(), panel.white);
    EXPECT_NE(sim.showcase().find("bike heavyyellow, rider shirt1,"), std::string::npos) << sim.showcase();
    // A known one is marked.
    sim.store().setString("shirtColor", "shirt2");
    // The store was changed without a click, so the marking is asked for by hand. Image 1 belongs
    // to shirt2, one less than the shirt's number.
    weaponHandler::Instance->bikerbarColor(weaponHandler::Instance->bikerBarImage);
    EXPECT_EQ(panel.bikerBarImage[1]->color(), panel.green);
}

TEST(ItemPanel, LocksShowExactlyWhileTheirItemsAreNotOwnedAndTheFreeItemsAreAlwaysOwned) {
    GarageSim sim;
    // The free items start with values that deny them, to show that opening the garage overwrites
    // those with "true". The tall rider's "false" is kept instead.
    sim.set({{"yellowPurchased", "false"}, {"shirt1Purchased", "no"}, {"pistolPurchased", "false"},
             {"tallRiderPurchased", "false"}, {"crowbarPurchased", "true"}, {"redPurchased", "true"},
             {"shirt4Purchased", "true"}});
    sim.openGarage();
    EXPECT_EQ(sim.value("yellowPurchased"), "true");
    EXPECT_EQ(sim.value("shirt1Purchased"), "true");
    EXPECT_EQ(sim.value("pistolPurchased"), "true");
    EXPECT_EQ(sim.value("tallRiderPurchased"), "false") << "filled in only when missing";
    sim.tab(5);
    EXPECT_FALSE(sim.shown("crowbarLock"));
    EXPECT_TRUE(sim.shown("hammerLock"));
    EXPECT_EQ(sim.text("hammerLock"), "Locked");
    sim.tab(3);
    EXPECT_FALSE(sim.shown("redBikeLock"));
    EXPECT_TRUE(sim.shown("greyBikeLock"));
    sim.tab(4);
    // The lock follows the corrected key, not the "no" stored before the opening.
    EXPECT_FALSE(sim.shown("shirt1Lock"));
    EXPECT_FALSE(sim.shown("shirt4Lock"));
    EXPECT_TRUE(sim.shown("shirt5Lock"));
    sim.tab(1);
    EXPECT_TRUE(sim.shown("classicBikeLock"));
    // An item owned meanwhile loses its lock at the next refresh.
    sim.store().setString("hammerPurchased", "true");
    // Stored before the opening, "11" makes the Classic Bike owned; stored now, it does not reach
    // the catalogue and the lock stays.
    sim.store().setString("weapon", "11");
    weaponHandler::Instance->resetTexture();
    EXPECT_TRUE(sim.shown("classicBikeLock")) << "the catalogue owns bikes, not the key";
    sim.tab(5);
    EXPECT_FALSE(sim.shown("hammerLock"));
}

// An unlocked item becomes owned in any case. It is equipped when it is the one selected or when
// nothing is selected, and otherwise the equipped items stay.
TEST(ItemPanel, AVideoUnlockEquipsOnlyTheItemOnDisplay) {
    struct Case {
        const char* what;
        int tab;
        const char* button;  // nullptr: nothing clicked
        // One less than the count being tested, as the test watches exactly one more video: 44
        // before makes the 45 that the Classic Bike needs.
        int videosBefore;
        Keys after;
    };
    // Rows with several grants also check the keys that must not move. At the third video with the
    // crowbar selected, batSelect becomes 1 while shirtColor stays "shirt1", although shirt2 was
    // granted as well.
    const Case cases[] = {
        // The third video grants shirt2, the crowbar and the long pistol together.
        {"nothing selected", 0, nullptr, 0, {{"greyPurchased", "true"}, {"bikeColor", "grey"}}},
        {"the item on display", 5, "crowbar", 2, {{"crowbarPurchased", "true"}, {"batSelect", 1}, {"shirtColor", "shirt1"}, {"bikeColor", "yellow"}}},
        {"another item on display", 5, "hammer", 2, {{"crowbarPurchased", "true"}, {"batSelect", 0}, {"pistolSelect", 0}, {"bikeColor", "yellow"}}},
        {"a bike on display", 1, "Classic Bike", 44, {{"weapon", "11"}, {"FirstWeapon", 2}}},
        // "shirt10Purchased" holds the name "shirt1", yet shirt10 is not the shirt on display.
        {"a name inside another", 4, "shirt1", 69, {{"shirt10Purchased", "true"}, {"shirtColor", "shirt1"}}},
    };
    for (const Case& c : cases) {
        GarageSim sim;
        sim.openGarage({{"AccumulateWatchedVideo", c.videosBefore}});
        // Without a button no tab is opened either, so the panel has no selection when the video
        // ends; the tab number 0 is not used.
        if (c.button) {
            sim.tab(c.tab);
            sim.press(c.button);
        }
        sim.watchVideo();
        sim.expectKeys(c.after, c.what);
    }
}

}  // namespace
