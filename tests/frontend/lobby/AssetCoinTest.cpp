// The top bar's coin counter: it counts to each new balance, and its add-coins button opens the
// lobby's cash-bundle panel unless a window of its own is on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/windows/UIMainController.h"
#include "frontend/LobbyHarness.h"
#include "frontend/lobby/AssetCoin.h"
#include "frontend/lobby/MainMenuScript.h"

namespace {

using lobbytest::LobbySim;

// Coin counter checks that change the wallet through ArchiveData and read the number on the screen
// frame by frame. UseMoney() takes an amount to spend, so a negative one is a credit. The wallet
// is stored before the lobby opens, and the opening count from 0 must be over before a change is
// measured, or its steps would mix with the new ones. The add-coins tests then follow the button
// to the cash panel.
int counter(LobbySim& sim) { return std::stoi(*sim.text("Text_Num")); }

// What the counter shows from the change on, one entry a frame, until it rests.
std::vector<int> countOf(LobbySim& sim, int spend) {
    // The first step is made inside this call, before a frame has passed, so the first entry of
    // the list is already one step away from the old balance.
    ArchiveData::GetInstance().UseMoney(spend);
    std::vector<int> shown{counter(sim)};
    // The limit ends the loop if the counter never comes to rest; the longest count in the table
    // takes 70 entries.
    for (int frame = 0; frame < 300; ++frame) {
        sim.frames(1);
        // A rest needs both an unchanged number and the stored balance, so a counter stuck on the
        // way fills the list and fails the length check. The resting frame is not added, which
        // makes the length the number of steps.
        if (counter(sim) == shown.back() && counter(sim) == sim.store().getInt("PlayerMoney", 0)) break;
        shown.push_back(counter(sim));
    }
    return shown;
}

TEST(CoinCounter, AChangeOfNCoinsMovesByNOverFiftyRoundedUpEachFrameAndLandsOnTheBalance) {
    struct Case {
        const char* name;
        int spend;
        int firstStep;
        std::size_t frames;
    };
    // The step is the change divided by 50, rounded towards the larger number. A rise of 120 gives
    // 2.4, so 3 a frame and 120 / 3 = 40 entries; a fall of 120 gives -2.4, so -2 and 60 entries.
    // A fall of 49 gives -0.98, which rounds to 0, and a step of 0 means the balance is shown at
    // once.
    const Case cases[] = {
        {"a rise of 120 goes up 3 a frame", -120, 3, 40},
        {"a fall of 120 goes down 2 a frame", 120, -2, 60},
        {"a fall of 70 goes down 1 a frame", 70, -1, 70},
        {"a credit of 10 goes up 1 a frame", -10, 1, 10},
        {"a rise of 1000 goes up 20 a frame", -1000, 20, 50},
        {"a fall of fewer than 50 shows at once", 49, -49, 1},
        {"a rise of 1 shows at once", -1, 1, 1},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        sim.store().setInt("PlayerMoney", 1000);
        sim.open();
        sim.frames(120);  // the count from the scene's "0" is over
        ASSERT_EQ(counter(sim), 1000) << c.name;
        const std::vector<int> shown = countOf(sim, c.spend);
        EXPECT_EQ(shown.front(), 1000 + c.firstStep) << c.name;
        EXPECT_EQ(shown.size(), c.frames) << c.name;
        EXPECT_EQ(shown.back(), 1000 - c.spend) << c.name;
        // The counter's own number must end on the balance as well as the text.
        EXPECT_EQ(AssetCoin::Instance->currentDisplay, 1000 - c.spend) << c.name;
    }
}

TEST(CoinCounter, ASecondChangeStopsTheRunningCountSoItEndsOnTheNewBalance) {
    LobbySim sim;
    sim.store().setInt("PlayerMoney", 300);
    sim.open();
    sim.frames(120);
    ArchiveData::GetInstance().UseMoney(-1000);  // up 20 a frame for 50 frames
    sim.frames(5);
    ArchiveData::GetInstance().UseMoney(40);  // shown at once
    // 300 + 1000 - 40 = 1260. A fall of 40 is below the 50 that a step needs, so there is no
    // second count.
    EXPECT_EQ(counter(sim), 1260);
    // Sixty frames outlast the fifty of the first count, so a count that was still running would
    // move the number within this loop.
    for (int frame = 0; frame < 60; ++frame) {
        sim.frames(1);
        ASSERT_EQ(counter(sim), 1260) << "the first count is over, frame " << frame;
    }
}

TEST(CoinCounter, TheSceneOpensCountingFromItsZeroToTheWallet) {
    LobbySim sim;
    sim.store().setInt("PlayerMoney", 2500);
    sim.open();
    // 2500 / 50 makes steps of 50, which take 50 frames; ten more are to spare.
    sim.frames(60);
    EXPECT_EQ(counter(sim), 2500);
}

TEST(CoinCounter, AddCoinsOpensAndClosesTheCashBundleUnlessAWindowOfItsOwnIsOnTop) {
    LobbySim sim;
    sim.open();
    ASSERT_TRUE(sim.tap("Button_Add"));
    EXPECT_TRUE(sim.shown("CashBundlePanel"));
    ASSERT_TRUE(sim.tap("Button_Add"));
    EXPECT_FALSE(sim.shown("CashBundlePanel"));

    struct Case {
        UIType top;
        bool opens;
    };
    // The four windows that refuse the panel are the ones named here as false; another window on
    // top, such as MoreGame, does not stop it.
    const Case cases[] = {{UIType::Setting, false},    {UIType::LeaderBoard, false}, {UIType::SelfProfile, false},
                          {UIType::ShopPlane, false},  {UIType::MoreGame, true}};
    for (const Case& c : cases) {
        UIMainController::instance->Push(c.top);
        // Called directly, because a window on top may lie over the button and keep a tap from
        // reaching it.
        AssetCoin::Instance->OnClickAddCoinBtn();
        EXPECT_EQ(sim.shown("CashBundlePanel"), c.opens) << static_cast<int>(c.top);
        // The button toggles and the cases share one lobby, so a panel or a window left open would
        // turn the next case's result around.
        MainMenuScript::Instance->cashCloseFtn();
        UIMainController::instance->Clear();
    }
    // There the settings window lies over the button itself.
    ASSERT_TRUE(sim.tap("Button_Setting"));
    // The refused tap names what lies over the button, which shows that it was stopped by the
    // settings window before the handler could run.
    EXPECT_EQ(sim.tapResult("Button_Add").coveredBy, "UIRootFront/SettingPanel/Setting");
    EXPECT_FALSE(sim.shown("CashBundlePanel"));
}

TEST(CoinCounter, InARideAddCoinsDoesNothing) {
    LobbySim sim;
    sim.load("desert");
    // The panels are built by hand in the ride scene, so that the closed panel is due to the ride
    // and not to a missing controller or panel.
    auto panels = engine::Object::create("Panels");
    auto& menu = panels->addComponent<MainMenuScript>();
    engine::Object& cash = panels->createChild("CashBundlePanel");
    cash.setActive(false);
    menu.cashBundlePanel = &cash;
    engine::Object& coins = panels->createChild("AssetCoin");
    coins.createChild(AssetCoin::kCoinNumText).addComponent<engine::Text>().setText("0");
    AssetCoin& counter = coins.addComponent<AssetCoin>();
    // Ownership passes to the scene here and "panels" is empty afterwards. The references taken
    // above stay good because the objects themselves live on.
    engine::spawn(std::move(panels));
    sim.frames(1);
    // The frame before this lets the components start. Without a controller the click would have
    // nothing to open and the check would prove nothing.
    ASSERT_TRUE(MainMenuScript::Instance);
    counter.OnClickAddCoinBtn();
    EXPECT_FALSE(cash.activeSelf());
}

}  // namespace
