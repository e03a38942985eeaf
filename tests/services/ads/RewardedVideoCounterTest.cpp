// The rewarded-video counter: what each video unlocks, in order, the counter text, the coins past
// the last item, a target already reached, the bike without the catalogue, the equipping of an
// unlocked item and the tried-weapon offer told of its weapon.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/garage/GarageHarness.h"
#include "platform/Platform.h"
#include "services/ads/RewardedVideoCounter.h"
#include "services/offers/BuyTriedWeaponController.h"
#include "support/Sim.h"

namespace {

using garagetest::GarageSim;

// Every item a video can unlock, the bike by the catalogue's string.
std::vector<std::string> unlocked(GarageSim& sim) {
    std::vector<std::string> out;
    // Keys are gathered table by table: weapons, riders, consumables, with the bike last. An item
    // counts as unlocked when its stored value reads exactly "true"; a key that was not written
    // reads as an empty string and is left out.
    for (const auto* table : {&RewardedVideoCounter::_WeaponRewardTable, &RewardedVideoCounter::_RiderRewardTable,
                              &RewardedVideoCounter::_ConsumablesRewardTable})
        for (const auto& [key, threshold] : *table)
            if (sim.value(key) == "true") out.push_back(key);
    // The bike leaves no flag of its own in the three tables. It shows as the value 11 under
    // "weapon", so it is translated back to the name the expectations use.
    if (sim.value("weapon") == "11") out.push_back("Classic Bike");
    return out;
}

// One garage lives through all 101 videos, and each step compares what is unlocked now with the
// snapshot from the step before. An item that comes too early or too late therefore fails twice:
// at the video where it turns up and at the one where it was due.
TEST(RewardedVideoCounter, EachVideoUnlocksTheItemsWhoseThresholdItReaches) {
    // The video that unlocks them, and what it unlocks, in table order.
    const std::map<int, std::vector<std::string>> unlocks = {
        {1, {"greyPurchased"}},
        {3, {"shirt2Purchased", "crowbarPurchased", "longPistolPurchased"}},
        {5, {"bluePurchased"}},
        {7, {"shirt3Purchased", "doubleAxePurchased", "shotgunPurchased"}},
        {9, {"redPurchased"}},
        {12, {"shirt4Purchased", "stickPurchased", "subMGunPurchased"}},
        {15, {"orangePurchased", "blackPurchased"}},
        {20, {"shirt5Purchased", "pipePurchased", "longSubMGunPurchased"}},
        {25, {"fatRiderPurchased"}},
        {30, {"shirt6Purchased", "hammerPurchased"}},
        {35, {"rifflePurchased"}},
        {40, {"shirt7Purchased", "shovelPurchased"}},
        {45, {"Classic Bike"}},
        {50, {"shirt8Purchased", "swordPurchased", "hybridGunPurchased"}},
        {60, {"shirt9Purchased", "hugeAxePurchased"}},
        {70, {"shirt10Purchased", "sniperRifflePurchased"}},
        {85, {"missilePurchased"}},
        {99, {"infinityBulletPurchased"}},
    };
    GarageSim sim;
    sim.openGarage();
    ASSERT_EQ(sim.counter(), "0/99\nUnlock All");
    std::vector<std::string> before;
    // The run goes two videos past the last threshold of 99, so the coin reward is seen once and
    // then repeated: 1000 coins in total after video 100, 2000 after video 101.
    for (int video = 1; video <= 101; ++video) {
        sim.watchVideo();
        // This is an assertion rather than an expectation because the rest of the step uses the
        // loop index as the stored count; once they part, the later comparisons would mean
        // nothing.
        ASSERT_EQ(sim.value("AccumulateWatchedVideo"), std::to_string(video));
        const std::vector<std::string> now = unlocked(sim);
        std::vector<std::string> fresh;
        for (const auto& key : now)
            if (std::find(before.begin(), before.end(), key) == before.end()) fresh.push_back(key);
        const auto expected = unlocks.find(video);
        // A video without a row, such as the 2nd or the 4th, wants an empty list, so an unlock
        // between thresholds fails as well.
        std::vector<std::string> wanted = expected == unlocks.end() ? std::vector<std::string>{} : expected->second;
        // Both lists are sorted since the rows above and unlocked() need not agree on order. At
        // video 3 the shirt, the crowbar and the pistol are compared as a set.
        std::sort(fresh.begin(), fresh.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(fresh, wanted) << "video " << video;
        before = now;
        // The counter, and the coins from the 100th video on (not at the 99th).
        const int coins = video <= 99 ? 0 : 1000 * (video - 99);
        // Until coins are paid the wallet must read as an empty string, not "0", so a grant that
        // wrote zero coins would also fail here.
        EXPECT_EQ(sim.value("PlayerMoney"), coins ? std::to_string(coins) : "") << "video " << video;
        // The caption changes one video before the coins start: at 99 the text is "99/99" with
        // "Free Coins" while the wallet is still empty, and at 100 it is "100/99" with the first
        // 1000 coins.
        const std::string caption = video < 99 ? "\nUnlock All" : "\nFree Coins";
        EXPECT_EQ(sim.counter(), std::to_string(video) + "/99" + caption) << "video " << video;
    }
}

// The stored count of 5 lies below the hammer's threshold of 30, so displaying the hammer changes
// only the target. The video that follows raises the count to 6 and must leave that target in
// place.
TEST(RewardedVideoCounter, TheItemOnDisplayCountsTowardItsOwnThreshold) {
    GarageSim sim;
    sim.openGarage({{"AccumulateWatchedVideo", 5}});
    sim.tab(5);
    sim.press("hammer");
    EXPECT_EQ(sim.counter(), "5/30\nUnlock It");
    sim.watchVideo();
    EXPECT_EQ(sim.counter(), "6/30\nUnlock It");
    // A tab switch aims it at everything again.
    sim.tab(6);
    EXPECT_EQ(sim.counter(), "6/99\nUnlock All");
}

TEST(RewardedVideoCounter, AnItemWhoseThresholdIsReachedUnlocksOnTheSpot) {
    GarageSim sim;
    sim.openGarage({{"AccumulateWatchedVideo", 3}});
    // Opening the garage with 3 videos already stored grants nothing by itself, although the long
    // pistol's threshold is 3. The unlock checked below therefore comes from choosing the item.
    ASSERT_EQ(sim.value("longPistolPurchased"), "");
    sim.tab(6);
    sim.press("longPistol");
    // Equipped, as it is the one on display; the others its table's pass unlocks with it are not.
    EXPECT_EQ(sim.value("longPistolPurchased"), "true");
    EXPECT_EQ(sim.value("pistolSelect"), "1");
    EXPECT_EQ(sim.value("crowbarPurchased"), "true");
    EXPECT_EQ(sim.value("batSelect"), "0");
    // Once the item is unlocked it stops being the target, so the text goes from a threshold of 3
    // back to the overall 99.
    EXPECT_EQ(sim.counter(), "3/99\nUnlock All");
    EXPECT_FALSE(sim.coinPrice());
    EXPECT_FALSE(sim.shown("longPistolLock"));
}

// Two separate conditions are checked: without a ready video the button refuses the tap, and with
// one it accepts it, but a video closed early must leave the count and the items untouched.
TEST(RewardedVideoCounter, TheWatchButtonWorksOnlyWhileAVideoIsReadyAndOnlyACompletedVideoCounts) {
    GarageSim sim;
    sim.openGarage();
    EXPECT_FALSE(sim.pressable("Button_WatchVideo"));
    EXPECT_FALSE(sim.tap("Button_WatchVideo"));
    // The outcome is scripted before the video is made ready, so the show started by the press
    // below is the one that closes early.
    platform::headlessAds().scriptShow({platform::VideoShow::Outcome::ClosedEarly, true, 0.f, false});
    platform::headlessAds().setVideoReady(true);
    sim.frames(2);
    EXPECT_TRUE(sim.pressable("Button_WatchVideo"));
    sim.press("Button_WatchVideo");
    sim.seconds(1.f);
    // The count must still read as an empty string, so even writing a zero for the unfinished
    // video would fail.
    EXPECT_EQ(sim.value("AccumulateWatchedVideo"), "");
    EXPECT_EQ(sim.value("greyPurchased"), "");
    EXPECT_EQ(sim.counter(), "0/99\nUnlock All");
}

// ---------------------------------------------------------------- a counter of its own

// A counter with its text, away from the lobby: no catalogue, no garage on top.
struct LoneCounter {
    // Members are initialised in the order they are declared, so the simulation has to stay first:
    // the two spawns below it need a running one. The counter and the text are references to
    // spawned components, which this struct does not own.
    sim::Sim sim;
    RewardedVideoCounter& counter = sim::spawnWith<RewardedVideoCounter>("Counter");
    engine::Text& text = engine::spawn(engine::Object::create("Text_VideoCounter")).addComponent<engine::Text>();

    LoneCounter() {
        // The text is wired by hand before the first frame runs, so the counter already has it
        // when that frame comes.
        counter._VideoCounterTxt = &text;
        sim.frames(1);
    }
};

// The two counts lie on either side of the bike's threshold of 45. At 10 the bike stays the target
// and the text reads 10/45; at 50 the target is cleared and the text falls back to 50/99. In both
// cases the call returns false and "weapon" is not written.
TEST(RewardedVideoCounter, ABikeIsUnlockedOnlyThroughTheCatalogue) {
    for (int count : {10, 50}) {
        LoneCounter lone;
        lone.sim.store().setInt("AccumulateWatchedVideo", count);
        lone.counter.SetCurrReward("Classic Bike");
        EXPECT_FALSE(lone.counter.TryGetBikeReward()) << count;
        EXPECT_FALSE(lone.sim.store().hasKey("weapon")) << count;
        EXPECT_EQ(lone.text.text(), count < 45 ? "10/45\nUnlock It" : "50/99\nUnlock All") << count;
        EXPECT_EQ(lone.counter._CurrReward, count < 45 ? "Classic Bike" : "") << count;
    }
}

// Shirts and colours are stored by name, while guns, melee weapons and riders are stored as an
// index. The last rows fix how strict the match is: "crowbar" lacks the suffix and
// "bigcrowbarPurchased" merely contains a known key, and neither may equip anything.
TEST(RewardedVideoCounter, UseRewardEquipsByTheKeyAndNothingElse) {
    struct Case {
        const char* key;
        const char* equipKey;  // nullptr: nothing written
        const char* value;
    };
    const Case cases[] = {
        {"shirt3Purchased", "shirtColor", "shirt3"},  {"shirt10Purchased", "shirtColor", "shirt10"},
        {"redPurchased", "bikeColor", "red"},         {"blackPurchased", "bikeColor", "black"},
        {"orangePurchased", "bikeColor", "orange"},   {"greyPurchased", "bikeColor", "grey"},
        {"longPistolPurchased", "pistolSelect", "1"}, {"rifflePurchased", "pistolSelect", "5"},
        {"missilePurchased", "pistolSelect", "8"},    {"crowbarPurchased", "batSelect", "1"},
        {"hugeAxePurchased", "batSelect", "8"},       {"fatRiderPurchased", "riderSelect", "1"},
        {"yellowPurchased", nullptr, nullptr},        {"tallRiderPurchased", nullptr, nullptr},
        {"pistolPurchased", nullptr, nullptr},        {"infinityBulletPurchased", nullptr, nullptr},
        {"Classic Bike", nullptr, nullptr},           {"crowbar", nullptr, nullptr},
        {"bigcrowbarPurchased", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh simulation with an empty store, so the entries read after the
        // call are exactly what UseReward wrote.
        sim::Sim sim;
        RewardedVideoCounter::UseReward(c.key);
        const auto entries = sim.store().entries();
        if (!c.equipKey) {
            EXPECT_TRUE(entries.empty()) << c.key;
            continue;
        }
        // The size is asserted because the next lines index the first entry, which would be out of
        // range on an empty list. It also rules out a second key being written along with the
        // right one.
        ASSERT_EQ(entries.size(), 1u) << c.key;
        EXPECT_EQ(entries[0].key, c.equipKey) << c.key;
        // The value is compared as text, so a colour name such as "red" and an index such as 5 can
        // share one column of the table.
        EXPECT_EQ(engine::formatValue(entries[0].value), c.value) << c.key;
    }
}

// Records each name it is told instead of running the real offer's handling, so a test can check
// which weapon was announced and how many times.
class OfferStandIn : public BuyTriedWeaponController {
public:
    std::vector<std::string> told;
    void SetWeaponOwned(const std::string& weaponName) override { told.push_back(weaponName); }
};

// The column "before" holds the count ahead of the one video watched here. For the crowbar 2 + 1
// reaches its threshold of 3, while 1 + 1 does not. Being told and being equipped are separate
// results: the infinity bullet is announced but equips nothing, and the rider is not announced at
// all.
TEST(RewardedVideoCounter, TheTriedWeaponOfferHearsWhenAVideoUnlocksItsWeapon) {
    struct Case {
        const char* target;
        int before;
        bool told;
        const char* equipKey;
        const char* equipped;
    };
    const Case cases[] = {
        // Granted with shirt2 and the long pistol after it: the crowbar is equipped all the same.
        {"crowbarPurchased", 2, true, "batSelect", "1"},
        {"infinityBulletPurchased", 98, true, "pistolSelect", ""},
        {"fatRiderPurchased", 24, false, "riderSelect", ""},
        {"crowbarPurchased", 1, false, "batSelect", ""},  // not yet
    };
    for (const Case& c : cases) {
        LoneCounter lone;
        auto& offer = sim::spawnWith<OfferStandIn>("BuyTriedWeapon");
        lone.sim.store().setInt("AccumulateWatchedVideo", c.before);
        lone.counter.SetCurrReward(c.target);
        lone.counter.OnRewardVideoComplete(true);
        // Comparing the whole list also catches a repeated call or a wrong name. At the third
        // video shirt2 and the long pistol unlock too, yet the crowbar alone may be announced.
        EXPECT_EQ(offer.told, c.told ? std::vector<std::string>{c.target} : std::vector<std::string>{}) << c.target;
        // A key that was not written becomes an empty string, so "nothing equipped" cannot be
        // mistaken for a stored index of 0.
        const std::string equipped = lone.sim.store().hasKey(c.equipKey)
                                         ? std::to_string(lone.sim.store().getInt(c.equipKey, -1))
                                         : "";
        EXPECT_EQ(equipped, c.equipped) << c.target;
    }
}

}  // namespace
