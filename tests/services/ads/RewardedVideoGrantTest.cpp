// The older video grant: the item it was given is granted once the store says the video paid.
#include <gtest/gtest.h>

#include <string>

#include "services/ads/rewardedVideo.h"
#include "support/Sim.h"

namespace {

// The request and the payment meet in the key-value store: rewardedVideoFtn writes the item's
// name, and the component, run by the frames, waits for "GetReward" to become "true", adds the
// item's amount to its counter and sets the flag back to "false".
TEST(RewardedVideoGrant, ThePaidVideoGrantsTheRememberedItemOnce) {
    struct Case {
        const char* item;
        const char* counter;  // nullptr: nothing granted
        int added;
    };
    const Case cases[] = {
        {"helmet_ads", "helmets", 1}, {"shield_ads", "shields", 1}, {"timer_ads", "timers", 3},
        {"boost_ads", "boosts", 1},   {"bullets_ads", "ammos", 3},  {"missile_ads", "missile", 2},
        {"coins_ads", nullptr, 0},
    };
    for (const Case& c : cases) {
        sim::Sim sim;
        auto& grant = sim::spawnWith<rewardedVideo>("RewardedVideo");
        grant.rewardedVideoFtn(c.item);
        EXPECT_EQ(sim.store().getString("currentlyPurchasedItem", ""), c.item);
        sim.frames(2);
        EXPECT_EQ(sim.store().entries().size(), 1u) << c.item << ": nothing before the video pays";
        sim.store().setString("GetReward", "true");
        // Running more than one frame exposes a repeated grant: the timers would then exceed 3.
        sim.frames(3);
        EXPECT_EQ(sim.store().getString("GetReward", ""), "false") << c.item;
        if (c.counter) {
            EXPECT_EQ(sim.store().getInt(c.counter, 0), c.added) << c.item;
        }
        // Three entries are the remembered item, the flag and the counter; "coins_ads" has no
        // counter and leaves two.
        EXPECT_EQ(sim.store().entries().size(), c.counter ? 3u : 2u) << c.item;
    }
}

}  // namespace
