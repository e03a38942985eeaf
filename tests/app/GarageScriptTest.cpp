// The garage through the real binary, as a player meets it: the first visit, a locked weapon looked
// at and left, the garage's video counter, buying with the free-coins video's coins and play.
#include <gtest/gtest.h>

#include <string>

#include "support/RunnerProcess.h"

namespace {

using Result = sim::ProcessResult;
using GarageScript = sim::RunnerProcess;

using sim::has;

// Drives the garage with scripted taps and checks it from three sides: keys and labels while the
// script runs, the screen printed by `show`, and for one purchase the saved store read afterwards.
// A clean exit is asserted before the main script's output is searched, since a script that
// stopped early would make the searches meaningless.
TEST_F(GarageScript, AFirstVisitShowsTheBikesTabTheCounterAndTheEquippedShowcase) {
    const Result r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_Shop\n"
        "expect text Text_VideoCounter 0/99\\nUnlock All\n"
        "expect key weapon 10\n"
        "expect key yellowPurchased true\n"
        "expect key shirt1Purchased true\n"
        "expect key pistolPurchased true\n"
        "expect key tallRiderPurchased true\n"
        "show\n");
    ASSERT_EQ(r.code, 0) << r.output;
    // The label's line break is printed as a backslash and an n, hence the doubled backslash.
    for (const char* line : {"button Super Bike (can press)", "button Classic Bike (can press)", "image speed fill 0.8",
                             "image control fill 0.76", "text Text_VideoCounter \"0/99\\nUnlock All\"",
                             "showcase SuperBike_TallRider: bike heavyyellow, rider shirt1, carries baseballBat pistol"})
        EXPECT_TRUE(has(r, line)) << line << "\n" << r.output;
}

// Looking at the crowbar changes the showcase but not `batSelect`, which is 0 before and after
// leaving. The `show` comes before the exit, while the crowbar is still on display.
TEST_F(GarageScript, ALockedWeaponLookedAtShowsItsPriceAndLeavingEquipsTheBat) {
    const Result r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_Shop\n"
        "tap Tab_5\n"
        "tap crowbar\n"
        "expect text Text_CoinPrice 800\n"
        "expect text Text_VideoCounter 0/3\\nUnlock It\n"
        "expect key batSelect 0\n"
        "show\n"
        "tap Button_GarageExit\n"
        "expect key batSelect 0\n"
        "expect text Button_Shop Bikes\n");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(has(r, "carries crowbar pistol")) << r.output;
    // A text that differs says what it showed, line break and all.
    const Result wrong = play("wait 6\ntap Button_DailyClose\ntap Button_Shop\nexpect text Text_VideoCounter 0/99 Unlock All\n");
    EXPECT_EQ(wrong.code, 1);
    // Exit code 1 would also come from a tap that failed, so the message is checked too.
    EXPECT_TRUE(has(wrong, "shows \"0/99\\nUnlock All\"")) << wrong.output;
}

// The money covers just one of the two purchases: the free video pays 1000, the crowbar costs 800,
// and the 200 left do not buy the long pistol.
TEST_F(GarageScript, VideosCountUnlockAndPayForPurchasesAndPlayOpensTheLevelPanel) {
    const Result r = play(
        "video ready\n"
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_FreeCoins\n"
        "wait 2\n"
        "expect key PlayerMoney 1000\n"
        "tap Button_Shop\n"
        "wait 2\n"
        "tap Button_WatchVideo\n"
        "wait 2\n"
        "expect key AccumulateWatchedVideo 1\n"
        "expect key greyPurchased true\n"
        "expect key bikeColor grey\n"
        "expect text Text_VideoCounter 1/99\\nUnlock All\n"
        "tap Tab_5\n"
        "tap crowbar\n"
        "tap Button_CoinBuy\n"
        "expect key crowbarPurchased true\n"
        "expect key batSelect 1\n"
        "expect key PlayerMoney 200\n"
        "tap Tab_6\n"
        "tap longPistol\n"
        "tap Button_CoinBuy\n"
        "expect key PlayerMoney 200\n"
        "tap Button_GaragePlay\n"
        "expect key batSelect 1\n"
        "show\n");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(has(r, "toggle Level_1 on (can press)")) << r.output;
    EXPECT_TRUE(has(r, "showcase none")) << r.output;
    // The unchanged 200 shows that nothing was charged; the absent key shows that nothing was
    // given either.
    const Result store = run("store");
    EXPECT_FALSE(has(store, "longPistolPurchased")) << store.output;
}

}  // namespace
