// The lobby's panel controller: first-run counters, the ticket badge, the reel and ticket panels
// and their lock, and the two bundle panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LobbyHarness.h"
#include "frontend/lobby/MainMenuScript.h"
#include "platform/Platform.h"

namespace {

using lobbytest::LobbySim;

// Lobby panel checks that go partly through taps and partly through direct calls to the
// controller. Its state sits in two places: the store, which holds tickets, coins and items, and
// static flags such as bonusGiven, which outlive a lobby and are cleared when the controller
// starts. So stored values are written before open() and the flags after it. What the controller
// notices by itself is given half a second to show.
MainMenuScript& menu() { return *MainMenuScript::Instance; }

// The two things that tell the badge's states apart, read together so that a test can check them
// at one moment.
struct Badge {
    std::string sprite;
    bool turning;
};
// Read afresh at each call. The object, its image and its animation are all taken to be there, so
// the lobby must be open.
Badge badge(LobbySim& sim) {
    engine::Object& o = *sim.find("Image_DailyBonus");
    return {o.getComponent<engine::Image>()->sprite(), o.getComponent<engine::Animation>()->isPlaying("daily bonus")};
}

TEST(LobbyPanels, AFirstRunSeedsTheCountersAndEquipmentAndKeepsWhatIsThere) {
    LobbySim sim;
    // Zero is a stored value like any other: a first run with no such key gives one ticket, but
    // this 0 stays. Seeding therefore goes by whether the key exists, not by its value.
    sim.store().setInt("Tickets", 0);
    sim.store().setInt("missile", 7);
    sim.store().setString("bikeColor", "red");
    sim.open();
    const std::vector<std::pair<const char*, int>> counters = {{"Tickets", 0}, {"shields", 3}, {"helmets", 3},
                                                               {"boosts", 3},  {"timers", 3},  {"ammos", 80},
                                                               {"missile", 7}, {"batSelect", 0}, {"pistolSelect", 0}};
    // The fallback is -1 because some expected values are 0; a missing key would otherwise pass
    // for a seeded one.
    for (const auto& [key, value] : counters) EXPECT_EQ(sim.store().getInt(key, -1), value) << key;
    EXPECT_EQ(sim.store().getString("shirtColor", ""), "shirt1");
    EXPECT_EQ(sim.store().getString("bikeColor", ""), "red");
    EXPECT_EQ(sim.text("Text_Tickets"), "0");
}

TEST(LobbyPanels, TheOwnedTabCountsTheFirstRunConsumables) {
    LobbySim sim;
    sim.open();
    EXPECT_EQ(sim.text("Text_Tickets"), "1");
    ASSERT_TRUE(sim.tap("Button_StoreBundle"));
    ASSERT_TRUE(sim.tap("Button_OwnedTab"));
    // The label puts an X after the count. These are the amounts a first run seeds, as nothing was
    // stored before the lobby opened.
    const std::vector<std::pair<const char*, const char*>> owned = {
        {"Text_OwnedHelmets", "3X"}, {"Text_OwnedBoosts", "3X"}, {"Text_OwnedShields", "3X"},
        {"Text_OwnedTimers", "3X"},  {"Text_OwnedAmmo", "80X"},  {"Text_OwnedMissiles", "20X"}};
    for (const auto& [name, shown] : owned) EXPECT_EQ(sim.text(name), shown) << name;
    EXPECT_FALSE(sim.shown("PaidItemPanel"));
    EXPECT_FALSE(sim.shown("FreeItemPanel"));
    // Only the chosen tab's label carries the selected colour; the other two have to be white, so
    // a label left marked is caught as well.
    const engine::Color selected = menu().selectedColor;
    EXPECT_EQ(menu().ownedText->color(), selected);
    EXPECT_EQ(menu().paidText->color(), engine::colors::white);
    EXPECT_EQ(menu().freeText->color(), engine::colors::white);
}

TEST(LobbyPanels, TheBadgeTurnsWhileTicketsAreLeftAndFollowsTheCountWithinHalfASecond) {
    LobbySim sim;
    sim.open();
    EXPECT_EQ(badge(sim).sprite, "BonusOn");
    EXPECT_TRUE(badge(sim).turning);
    // The store is changed without telling the controller, so the badge can follow only because
    // the controller looks at the count again from time to time.
    sim.store().setInt("Tickets", 0);
    sim.seconds(0.5f);
    EXPECT_EQ(badge(sim).sprite, "BonusOff");
    EXPECT_FALSE(badge(sim).turning);
    EXPECT_EQ(sim.text("Text_Tickets"), "0");
    sim.store().setInt("Tickets", 2);
    sim.seconds(0.5f);
    EXPECT_EQ(badge(sim).sprite, "BonusOn");
    EXPECT_TRUE(badge(sim).turning);
}

TEST(LobbyPanels, TheReelPanelTakesTheScreenAndComesBackOnlyOnceTheReelIsIdle) {
    LobbySim sim;
    // Set before the lobby exists, as a flag left over from an earlier visit would be. If it
    // stayed set, the reel panel could not be closed.
    MainMenuScript::bonusGiven = true;
    sim.noDailyRewardDue();
    sim.open();
    EXPECT_FALSE(MainMenuScript::bonusGiven) << "the controller starts it clear";
    ASSERT_TRUE(sim.tap("Button_PrizeReel"));
    for (const char* hidden : {"TopPlane", "BottomPlane", "ButtonRate", "MainMenu"}) EXPECT_FALSE(sim.shown(hidden)) << hidden;
    EXPECT_TRUE(sim.shown("SpinPanel"));
    EXPECT_TRUE(sim.shown("SpinBottomBar"));

    ASSERT_TRUE(sim.tap("Button_TicketStore"));
    EXPECT_TRUE(sim.shown("TicketStorePanel"));
    MainMenuScript::bonusGiven = true;  // a spin under way
    // Going back needs two things: bonusGiven clear and the strip at rest. Here the flag alone
    // refuses it.
    menu().spinBack();
    EXPECT_TRUE(sim.shown("SpinPanel"));
    ASSERT_TRUE(menu().spinner) << "the reel strip's body";
    engine::Rigidbody& body = *menu().spinner;
    MainMenuScript::bonusGiven = false;
    // Now the flag is clear and the strip's speed alone has to keep the panel open.
    body.setVelocity({-3.f, 0.f, 0.f});
    menu().spinBack();
    EXPECT_TRUE(sim.shown("SpinPanel")) << "the strip still moves";

    body.setVelocity({0.f, 0.f, 0.f});
    menu().spinBack();
    EXPECT_FALSE(sim.shown("SpinPanel"));
    // Going back also closes the ticket store opened from the reel, so it does not stay up over
    // the lobby.
    EXPECT_FALSE(sim.shown("TicketStorePanel"));
    for (const char* back : {"TopPlane", "BottomPlane", "ButtonRate", "MainMenu"}) EXPECT_TRUE(sim.shown(back)) << back;
}

TEST(LobbyPanels, TheTicketPanelsOpenOnlyWhenTheyMayAndCloseToTimeScaleOne) {
    struct Case {
        int tickets;
        bool spinning;
        bool notEnough;
        bool store;
    };
    // The two panels have different guards. With 1 ticket the not-enough panel stays shut and the
    // store opens; with 0 both may open; with 0 during a spin the not-enough panel opens but the
    // store does not.
    const Case cases[] = {{1, false, false, true}, {0, false, true, true}, {0, true, true, false}};
    for (const Case& c : cases) {
        LobbySim sim;
        sim.store().setInt("Tickets", c.tickets);
        sim.open();
        menu().insufficientTicketFtn();
        EXPECT_EQ(sim.shown("InsufficientTicketPanel"), c.notEnough) << c.tickets;
        EXPECT_EQ(MainMenuScript::insufficientTicket, c.notEnough);
        // Set after open(), which clears the flag, and before the store is asked for, which
        // depends on it.
        MainMenuScript::bonusGiven = c.spinning;
        menu().ticketStoreFtn();
        EXPECT_EQ(sim.shown("TicketStorePanel"), c.store) << c.tickets;
        if (c.store) {
            EXPECT_FALSE(sim.shown("InsufficientTicketPanel")) << "the store replaces it";
        }
        // Closing must restore the time scale even in the third case, where the store never
        // opened.
        engine::Time::setTimeScale(0.f);
        menu().closeticketStoreFtn();
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
    }
}

TEST(LobbyPanels, AddCoinsTogglesTheBundlesAndClosingTheStoreBundleGivesTheBarsBack) {
    LobbySim sim;
    sim.open();
    ASSERT_TRUE(sim.tap("Button_Add"));
    ASSERT_TRUE(sim.tap("Button_CashClose"));
    EXPECT_FALSE(sim.shown("CashBundlePanel"));
    ASSERT_TRUE(sim.tap("Button_Add"));
    // The flag has to follow the panel, because the next press of add-coins goes by it to open or
    // to close.
    EXPECT_TRUE(menu().cashBundle);

    menu().cashCloseFtn();
    ASSERT_TRUE(sim.tap("Button_StoreBundle"));
    EXPECT_FALSE(sim.shown("TopPlane"));
    EXPECT_FALSE(sim.shown("BottomPlane"));
    // What a short-of-coins purchase does while the store bundle is open.
    menu().cashBundleFtn();
    // With the store bundle open, this call closes it instead of putting the cash bundle on top.
    EXPECT_FALSE(sim.shown("StoreBundlePanel"));
    // Both flags must be clear: if one stayed set, the next press of add-coins would close
    // something instead of opening the cash bundle.
    EXPECT_FALSE(menu().cashBundle || menu().storeBundle);
    EXPECT_TRUE(sim.shown("TopPlane"));
    EXPECT_TRUE(sim.shown("BottomPlane"));
    ASSERT_TRUE(sim.tap("Button_Add")) << "and add-coins opens the cash bundle again";
    EXPECT_TRUE(sim.shown("CashBundlePanel"));
}

TEST(LobbyPanels, CoinItemsNeedFiveHundredCoins) {
    // 500 is just enough and 499 just too little; 12000 stands for a full wallet.
    for (const int coins : {500, 499, 12000}) {
        LobbySim sim;
        sim.store().setInt("PlayerMoney", coins);
        sim.open();
        ASSERT_TRUE(sim.tap("Button_StoreBundle"));
        for (const char* item : {"Button_BuyBoosts", "Button_BuyTimers", "Button_BuyAmmo", "Button_BuyMissiles"})
            EXPECT_EQ(sim.pressable(item), coins >= 500) << coins << " " << item;
        // This locks the items whatever the wallet holds, so it is checked in the cases with
        // enough coins too.
        menu().DisableCoinItems();
        EXPECT_FALSE(sim.pressable("Button_BuyBoosts"));
    }
}

TEST(LobbyPanels, VideoItemsFollowTheVideoWithinHalfASecondWhileTheirTabIsShown) {
    LobbySim sim;
    // With no fill given, no video arrives by itself, and readiness changes only through the calls
    // to setVideoReady below.
    platform::headlessAds().setVideoFill(std::nullopt, std::nullopt);
    platform::headlessAds().setVideoReady(true);
    sim.open();
    sim.frames(2);
    ASSERT_TRUE(sim.tap("Button_StoreBundle"));
    ASSERT_TRUE(sim.tap("Button_FreeTab"));
    EXPECT_TRUE(sim.pressable("Button_FreeHelmet"));
    platform::headlessAds().setVideoReady(false);
    sim.seconds(0.5f);
    EXPECT_FALSE(sim.pressable("Button_FreeHelmet"));
    platform::headlessAds().setVideoReady(true);
    sim.seconds(0.5f);
    for (const char* item : {"Button_FreeBoost", "Button_FreeTimer", "Button_FreeAmmo", "Button_FreeMissile",
                             "Button_FreeHelmet", "Button_FreeShield"})
        EXPECT_TRUE(sim.pressable(item)) << item;
    menu().DisableFreeItems();
    // Read at once, before time passes: the video is still ready, so the next check on this tab
    // would unlock the items again.
    EXPECT_FALSE(sim.pressable("Button_FreeShield"));

    // Off its tab the check stops.
    ASSERT_TRUE(sim.tap("Button_PaidTab"));
    platform::headlessAds().setVideoReady(false);
    // A full second is room for two of the half-second checks, had they gone on.
    sim.seconds(1.f);
    menu().freeItemFtn();
    EXPECT_FALSE(sim.pressable("Button_FreeShield"));
}

TEST(LobbyPanels, TheDailyPanelClosesToTimeScaleOne) {
    LobbySim sim;
    sim.open();
    menu().dailyBonusFtn();
    EXPECT_TRUE(sim.shown("DailyBonusPanel"));
    // Stopped by hand, so that the 1 at the end can only come from closing the panel and not from
    // a scale that never changed.
    engine::Time::setTimeScale(0.f);
    ASSERT_TRUE(sim.tap("Button_DailyClose"));
    EXPECT_FALSE(sim.shown("DailyBonusPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
