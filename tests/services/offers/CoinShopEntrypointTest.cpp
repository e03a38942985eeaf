// Coin sales of tracks and consumables and the free consumables of the videos, in the lobby and
// in a ride.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "combat/weapons/weaponAI.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/LobbyHarness.h"
#include "platform/Platform.h"
#include "ride/RideKit.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/camera/PhycamViews.h"
#include "ride/level/revivePlayer.h"
#include "services/offers/BundleMenuScript.h"
#include "services/offers/CoinShopEntrypoint.h"

namespace {

using ridekit::Ride;

// Sends goods strings and button taps through the shop and compares the wallet, the consumable
// counters and the panels before and after. Coin sales take effect during the call, while a video
// grant arrives later and is held as the one pending item until then. In a ride the shop also has
// to keep the ride's own wallet in step, close the buy panels and let time run again. The accessor
// dereferences the static Instance, so a lobby or a ride must exist first.
CoinShopEntrypoint& shop() { return *CoinShopEntrypoint::Instance; }

const char* const kCounters[] = {"boosts", "timers", "ammos", "missile", "helmets", "shields"};

// All six counters are captured together, so a test that compares the maps also notices a grant
// that lands on the wrong one. An absent key counts as 0.
std::map<std::string, int> counters(engine::KeyValueStore& store) {
    std::map<std::string, int> all;
    for (const char* key : kCounters) all[key] = store.getInt(key, 0);
    return all;
}

// The daily reward is ruled out and the wallet stored before the lobby opens, so the lobby starts
// from the given amount with no reward due.
class ShopLobby : public lobbytest::LobbySim {
public:
    explicit ShopLobby(int money) {
        noDailyRewardDue();
        store().setInt("PlayerMoney", money);
        open();
        frames(1);
    }
};

// A goods string is a name, an optional price and an amount. With two fields, as in
// "boost_coin,3", or an empty middle one, as in "timer_coin,,4", the price is 500. Nothing is sold
// for an amount of 0, a missing or malformed number such as "3x", the shield, or a price of 5000
// against a wallet of 3000.
TEST(CoinShop, TheGoodsOfAButtonSayWhatTheyCostAndWhatTheyAdd) {
    struct Case {
        const char* goods;
        int price;  // 0: nothing sold
        const char* counter;
        int added;
    };
    const Case cases[] = {
        {"boost_coin,3", 500, "boosts", 3},          {"missile_coin,1000,2", 1000, "missile", 2},
        {"timer_coin,,4", 500, "timers", 4},         {"bullet_coin,600,80", 600, "ammos", 80},
        {"bullet_coin,600,0", 0, "ammos", 0},        {"shield_coin,500,1", 0, "shields", 0},
        {"boost_coin,lots,3", 0, "boosts", 0},       {"boost_coin,500,3x", 0, "boosts", 0},
        {"boost_coin", 0, "boosts", 0},              {"boost_coin,5000,1", 0, "boosts", 0},
    };
    for (const Case& c : cases) {
        ShopLobby lobby(3000);
        const auto before = counters(lobby.store());
        shop().BuyProductWithCoins(std::string(c.goods));
        EXPECT_EQ(lobby.store().getInt("PlayerMoney", 0), 3000 - c.price) << c.goods;
        auto expected = before;
        // The change is applied to a snapshot, so counters the lobby starts with do not matter;
        // refused rows add 0 and therefore expect the map unchanged.
        expected[c.counter] += c.added;
        EXPECT_EQ(counters(lobby.store()), expected) << c.goods;
        EXPECT_FALSE(lobby.shown("CashBundlePanel")) << c.goods << ": the lobby opens nothing when short";
    }
}

// Each tap costs 500 and adds 3 boosts, so 1000 coins pay for exactly two. The timers' button,
// which was not tapped, must also turn off once the wallet is empty.
TEST(CoinShop, TheLobbysCoinButtonsSellAndThenFollowTheWallet) {
    ShopLobby lobby(1000);
    ASSERT_TRUE(lobby.tap("Button_StoreBundle"));
    const int boosts = lobby.store().getInt("boosts", 0);
    ASSERT_TRUE(lobby.tap("Button_BuyBoosts"));
    EXPECT_EQ(lobby.store().getInt("PlayerMoney", 0), 500);
    EXPECT_EQ(lobby.store().getInt("boosts", 0), boosts + 3);
    ASSERT_TRUE(lobby.tap("Button_BuyBoosts"));
    EXPECT_EQ(lobby.store().getInt("PlayerMoney", 0), 0);
    EXPECT_FALSE(lobby.find("Button_BuyTimers")->getComponent<engine::Button>()->interactable()) << "below 500 coins";
}

// The city is bought with exactly its price, and the canyon is one coin short, which opens the
// cash bundle. The beach and the unknown "moon" are refused with 9000 coins in hand, so there the
// bundle must stay closed: money is not what is lacking.
TEST(CoinShop, ATrackSellsForItsPriceTheBeachNeverAndShortOfCoinsTheCashBundleOpens) {
    struct Case {
        const char* track;
        int money, price;
        bool sold, cashBundle;
    };
    const Case cases[] = {
        {"city", 8000, 8000, true, false},
        {"canyon", 7999, 8000, false, true},
        {"beach", 9000, 8000, false, false},
        {"moon", 9000, 8000, false, false},
    };
    for (const Case& c : cases) {
        ShopLobby lobby(c.money);
        const std::string key = std::string("Track") + c.track + "Unlocked";
        // The flag is written as 0 first, so the track starts locked whatever the lobby stored
        // when it opened.
        lobby.store().setInt(key, 0);
        shop().BuyProductWithCoins(c.track, c.price);
        EXPECT_EQ(lobby.store().getInt(key, 0), c.sold ? 1 : 0) << c.track;
        EXPECT_EQ(lobby.store().getInt("PlayerMoney", 0), c.sold ? c.money - c.price : c.money) << c.track;
        EXPECT_EQ(lobby.shown("CashBundlePanel"), c.cashBundle) << c.track;
    }
}

TEST(CoinShop, OneVideoAtATimeAndAFailedOneGrantsNothingButFreesTheNextRequest) {
    ShopLobby lobby(0);
    platform::headlessAds().setVideoFill(std::nullopt, 0.f);
    platform::headlessAds().setVideoReady(true);
    lobby.frames(2);
    ASSERT_TRUE(lobby.tap("Button_StoreBundle"));
    ASSERT_TRUE(lobby.tap("Button_FreeTab"));
    lobby.realSeconds(0.1f);
    const auto before = counters(lobby.store());
    // The failure is scripted for the first show; the helmet request further down relies on the
    // following show succeeding.
    platform::headlessAds().scriptShow({platform::VideoShow::Outcome::ShowFailed, true, 0.f, false});
    shop().BuyProductWithRewardAds("shield_ads,1");
    EXPECT_EQ(shop().currentlyPurchasedItem, "shield_ads,1");
    EXPECT_FALSE(lobby.find("Button_FreeShield")->getComponent<engine::Button>()->interactable()) << "disabled at once";
    lobby.realSeconds(0.5f);
    EXPECT_EQ(counters(lobby.store()), before);
    // An empty name means no request is pending. If the failure left the shield here, the next
    // request would be turned away.
    EXPECT_EQ(shop().currentlyPurchasedItem, "");

    // The version is read after the failed video, so the increase of 1 checked below belongs to
    // the successful grant alone.
    const int version = lobby.store().getInt("SavedDataVersion", 0);
    lobby.realSeconds(0.2f);
    shop().BuyProductWithRewardAds("helmet_ads,2");
    shop().BuyProductWithRewardAds("shield_ads,1");  // while the first is pending
    EXPECT_EQ(shop().currentlyPurchasedItem, "helmet_ads,2");
    lobby.realSeconds(1.5f);
    // The second request came while the helmets were pending, so it is dropped, not queued:
    // helmets rise by 2 and shields stay as they were.
    auto expected = before;
    expected["helmets"] += 2;
    EXPECT_EQ(counters(lobby.store()), expected);
    EXPECT_EQ(lobby.store().getInt("SavedDataVersion", 0), version + 1);
    EXPECT_EQ(shop().currentlyPurchasedItem, "");
}

// ---------------------------------------------------------------- in a ride

TEST(CoinShop, ASaleInARideDebitsTheRideWalletWithTheSavedOneEvenBeforeThePlayerIsLookedUp) {
    Ride ride(ridekit::plainLevel({{"PlayerMoney", 600}, {"timers", 0}}));
    // The ride's static wallet and the saved one both start at 600. The sale has to take 500 from
    // each, or they would disagree for the rest of the ride.
    heavyBikeTurnControls::score = 600;
    engine::Time::setTimeScale(0.f);  // a buy panel is open
    ASSERT_TRUE(shop().isGamePlay);
    ASSERT_FALSE(shop().player) << "its own look-up waits on scaled time";
    // The slow-time panel and its flag are opened by hand, so the sale has something to close. It
    // must hide the panel, clear the flag and restore the time scale to 1.
    PhycamViews::slowBundleOpened = true;
    ride.views().timeSlowPanel->setActive(true);
    shop().BuyProductWithCoins(std::string("timer_coin,500,3"));
    EXPECT_EQ(ride.money(), 100);
    EXPECT_EQ(heavyBikeTurnControls::score, 100);
    EXPECT_EQ(ride.sim().store().getInt("timers", 0), 3);
    EXPECT_FALSE(ride.shown(ride.views().timeSlowPanel));
    EXPECT_FALSE(PhycamViews::slowBundleOpened);
    EXPECT_EQ(PhycamViews::updatedValue, 0.f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    // With 100 coins left against a price of 500, the second sale must debit nothing and open the
    // cash bundle instead.
    shop().BuyProductWithCoins(std::string("timer_coin,500,3"));
    EXPECT_EQ(ride.money(), 100) << "short of coins";
    EXPECT_TRUE(ride.shown(ride.canvas().cashBundlePanel));
}

// All four panels and their flags are set open for every case, and each grant is expected to close
// them all and set time running again.
TEST(CoinShop, AGrantInARideClosesTheBuyPanelsOfItsKind) {
    struct Case {
        const char* goods;
        const char* counter;
    };
    for (const Case& c : {Case{"boost_ads,1", "boosts"}, Case{"bullet_ads,20", "ammos"}, Case{"missile_ads,1", "missile"},
                          Case{"shield_ads,1", "shields"}}) {
        Ride ride(ridekit::plainLevel({{"boosts", 2}, {"ammos", 0}, {"missile", 0}, {"shields", 0}}));
        ride.video(true);
        engine::Time::setTimeScale(0.f);
        weaponAI::boostBundleOpened = weaponAI::ammoBundleOpened = weaponAI::shieldBundleOpened =
            weaponAI::missileBundleOpened = true;
        weaponAI& combat = *weaponAI::Instance;
        for (const auto* panel : {&combat.boostPanel, &combat.ammoPanel, &combat.shieldPanel, &combat.missilePanel})
            (*panel)->setActive(true);
        const int before = ride.sim().store().getInt(c.counter, 0);
        shop().BuyProductWithRewardAds(c.goods);
        // Scaled time stands still here, so the video is carried to its end in real seconds.
        ride.sim().realSeconds(1.5f);
        for (const auto* panel : {&combat.boostPanel, &combat.ammoPanel, &combat.shieldPanel, &combat.missilePanel})
            EXPECT_FALSE((*panel)->activeSelf()) << c.goods;
        EXPECT_GT(ride.sim().store().getInt(c.counter, 0), before) << c.goods;
        EXPECT_FALSE(weaponAI::boostBundleOpened || weaponAI::ammoBundleOpened || weaponAI::shieldBundleOpened ||
                     weaponAI::missileBundleOpened)
            << c.goods;
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << c.goods;
        // The gauge's starting value has to match the stored boosts after any of these grants, not
        // just after the one that adds boosts.
        EXPECT_EQ(weaponAI::startedValue, static_cast<float>(ride.sim().store().getInt("boosts", 0))) << c.goods;
    }
}

// The boost button with no boosts left opens its panel, the ride paused: the free boost works while
// a video is ready, and either way of getting boosts closes the panel and refills the gauge.
TEST(CoinShop, TheBoostPanelsCoinAndVideoButtonsGrantAndCloseItAndTheGaugeIsFull) {
    // The two ways differ in cost and yield: coins take 800 down to 300 and give 3 boosts, the
    // video leaves the wallet alone and gives 1. Everything after that is expected to be the same.
    for (const char* way : {"Button_BuyBoost", "Button_FreeBoost"}) {
        Ride ride(ridekit::plainLevel({{"boosts", 0}, {"PlayerMoney", 800}}));
        heavyBikeTurnControls::score = 800;
        ride.untilIntroEnds();
        ridekit::withoutRivals();
        ride.video(true);
        ASSERT_TRUE(ride.sim().tap("Button_Boost"));
        ASSERT_TRUE(ride.sim().find("boostPanel")) << way;
        EXPECT_EQ(engine::Time::timeScale(), 0.f);
        EXPECT_TRUE(BundleMenuScript::Instance->checking());
        EXPECT_TRUE(ride.sim().find("Button_FreeBoost")->getComponent<engine::Button>()->interactable());
        ASSERT_TRUE(ride.sim().tap(way));
        const bool video = std::string(way) == "Button_FreeBoost";
        // The wallet is read straight after the tap, before any waiting, because a coin sale
        // debits at once.
        EXPECT_EQ(ride.money(), video ? 800 : 300) << way;
        EXPECT_EQ(heavyBikeTurnControls::score, video ? 800 : 300) << way;
        ride.sim().realSeconds(1.5f);
        EXPECT_EQ(ride.sim().store().getInt("boosts", 0), video ? 1 : 3) << way;
        EXPECT_FALSE(ride.sim().find("boostPanel")) << way;
        EXPECT_FALSE(BundleMenuScript::Instance->checking()) << way;
        EXPECT_EQ(engine::Time::timeScale(), 1.f) << way;
        EXPECT_EQ(weaponAI::Instance->boostFG->fillAmount(), 1.f) << way;
    }
}

// With no helmets left, the revive button opens the bundle panel. The granted helmet must then
// lead straight to the revive, without a second press of that button.
TEST(CoinShop, AHelmetForAVideoOnTheRevivesBundlePanelRevivesTheRiderAtOnce) {
    Ride ride(ridekit::plainLevel({{"helmets", 0}}));
    ride.untilIntroEnds();
    ridekit::withoutRivals();
    ride.video(true);
    ride.rider().carCrash();
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "Revival"; }, 10.f));
    ride.sim().frames(1);
    ASSERT_TRUE(ride.sim().tap("Button_Revive"));
    ASSERT_TRUE(ride.sim().find("bundlePanel"));
    EXPECT_TRUE(ride.sim().find("Button_FreeHelmet")->getComponent<engine::Button>()->interactable());
    ASSERT_TRUE(ride.sim().tap("Button_FreeHelmet"));
    // The button turns off on the tap itself, before the video ends, so it cannot start a second
    // request meanwhile.
    EXPECT_FALSE(ride.sim().find("Button_FreeHelmet")->getComponent<engine::Button>()->interactable());
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "Idle"; }, 3.f));
    // The count goes from 0 to 1 with the grant and back to 0 with the revive. The fallback of -1
    // keeps a missing key from passing as a spent helmet.
    EXPECT_EQ(ride.sim().store().getInt("helmets", -1), 0) << "the helmet granted is spent on the revive";
}

}  // namespace
