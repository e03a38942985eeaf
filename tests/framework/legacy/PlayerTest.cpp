// The older flow's player record: its first run, its own wallet, its goods and its level records.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenEvents.h"
#include "framework/legacy/Events.h"
#include "framework/legacy/GameRecords.h"
#include "framework/legacy/GameValue.h"
#include "framework/legacy/Player.h"
#include "support/Sim.h"

namespace {

// A run over a save holding these integers.
sim::SimOptions saved(const std::vector<std::pair<std::string, int>>& values) {
    auto store = engine::KeyValueStore::inMemory();
    for (const auto& [key, value] : values) store->setInt(key, value);
    // Saving here leaves nothing pending, so a later hasUnsavedChanges() reports only what the
    // player record itself wrote.
    store->save();
    sim::SimOptions options;
    options.store = std::move(store);
    return options;
}

TEST(Player, AFirstRunGetsCoinsAndMedikitsAndALaterOneKeepsItsOwn) {
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, int>> save;
        int money, medikits, level2;
    };
    // Each key is defaulted by itself. The rich save has money but no Medikit entry, so it keeps
    // 90000 and still gets 2 medikits, while a stored 0 counts as present and stays 0.
    const std::vector<Case> cases = {
        {"first run", {}, 500, 2, 0},
        {"spent and used", {{"money", 0}, {"Medikit", 0}, {"Level2", 7}}, 0, 0, 7},
        {"rich", {{"money", 90000}}, 90000, 2, 0},
    };
    for (const Case& c : cases) {
        sim::Sim sim(saved(c.save));
        Player& player = Player::Instance();
        EXPECT_EQ(player.object().name(), "PlayerHandler");
        EXPECT_TRUE(player.object().isPersistent());
        EXPECT_EQ(player.Money, c.money) << c.label;
        // The fallback of -1 tells a key that was never written from a stored 0, so the first
        // run's defaults must really reach the store.
        EXPECT_EQ(sim.store().getInt("money", -1), c.money) << c.label;
        EXPECT_EQ(sim.store().getInt("Medikit", -1), c.medikits) << c.label;
        // Maps count from 0 and their keys from 1: LevelMax(1) reads "Level2".
        EXPECT_EQ(player.LevelMax(1), c.level2) << c.label;
        EXPECT_FALSE(sim.store().hasUnsavedChanges()) << c.label << ": saved at once";
    }
}

TEST(Player, OneRecordForTheRun) {
    sim::Sim sim;
    Player& first = Player::Instance();
    EXPECT_EQ(&Player::Instance(), &first);
    sim::spawnWith<Player>("ScenePlayer");
    // The duplicate is looked for only after a frame has run, by which time its object must be
    // gone.
    sim.frames(1);
    EXPECT_EQ(engine::findObjectsOfType<Player>(), std::vector<Player*>{&first});
    EXPECT_EQ(sim.find("ScenePlayer"), nullptr) << "a second one removes its object";
    std::vector<int> changes;
    engine::TweenEvents::addEventListener(eventId(Events::MONEYCHANGED), [&](const engine::TweenEvent& e) { changes.push_back(e.id); });
    // A duplicate that still listened would handle this payment too, and MONEYCHANGED would be
    // heard twice.
    engine::TweenEvents::dispatch(eventId(Events::MONEYUSED), 100);
    EXPECT_EQ(first.Money, 400) << "spent once";
    EXPECT_EQ(changes.size(), 1u);
}

TEST(Player, ItsWalletSpendsPaysInAndStaysWithinRange) {
    struct Case {
        int start, use, after;
    };
    // A negative amount pays in: 500 - (-250) = 750. Spending 501 of 500 stops at 0, and paying 10
    // into INT_MAX - 5 stops at INT_MAX. INT_MIN has no positive int counterpart, so 0 - INT_MIN =
    // 2147483648 needs a wider type before it is capped.
    const std::vector<Case> cases = {{500, 120, 380}, {500, 501, 0}, {500, -250, 750}, {INT_MAX - 5, -10, INT_MAX}, {0, INT_MIN, INT_MAX}};
    for (const Case& c : cases) {
        sim::Sim sim(saved({{"money", c.start}}));
        Player& player = Player::Instance();
        std::vector<int> changes;
        engine::TweenEvents::addEventListener(eventId(Events::MONEYCHANGED), [&](const engine::TweenEvent& e) { changes.push_back(e.id); });
        player.UseMoney(c.use);
        EXPECT_EQ(player.Money, c.after) << c.start << " " << c.use;
        EXPECT_EQ(sim.store().getInt("money", -1), c.after);
        EXPECT_FALSE(sim.store().hasUnsavedChanges());
        // One call sends one event, also where the balance was cut to the range.
        EXPECT_EQ(changes.size(), 1u);
        EXPECT_EQ(sim.store().getInt("PlayerMoney", 0), 0) << "the archive's wallet is untouched";
    }
}

TEST(Player, ItSpendsWhatTheMoneyUsedEventCarriesOnlyWhileEnabled) {
    sim::Sim sim;
    Player& player = Player::Instance();
    engine::TweenEvents::dispatch(eventId(Events::MONEYUSED), 30);
    EXPECT_EQ(player.Money, 470);
    // A float payload is refused whole, not cut to 2, so the balance stays at 470.
    engine::TweenEvents::dispatch(eventId(Events::MONEYUSED), 2.5f);
    EXPECT_EQ(player.Money, 470) << "only a whole amount is spent";
    EXPECT_TRUE(sim.logged("MONEYUSED without a whole amount"));
    // An amount sent while the component is disabled is dropped, not kept for later: after
    // enabling, only the new 30 is taken, 470 to 440.
    player.setEnabled(false);
    engine::TweenEvents::dispatch(eventId(Events::MONEYUSED), 30);
    EXPECT_EQ(player.Money, 470);
    player.setEnabled(true);
    engine::TweenEvents::dispatch(eventId(Events::MONEYUSED), 30);
    EXPECT_EQ(player.Money, 440);
}

TEST(Player, GunsAmmunitionMedikitsAndBombs) {
    sim::Sim sim;
    Player& player = Player::Instance();
    EXPECT_TRUE(player.IsGunActived(1)) << "the first gun is always there";
    EXPECT_FALSE(player.IsGunActived(2));
    EXPECT_FALSE(player.IsGunActived(3));
    player.BuyGun(3);
    // An unknown gun is ignored without leaving a key behind, as the check for "Gun7Active" below
    // shows.
    player.BuyGun(7);  // no such gun
    EXPECT_TRUE(player.IsGunActived(3));
    EXPECT_FALSE(player.IsGunActived(2));
    EXPECT_EQ(sim.store().getInt("Gun3Active", 0), 1);
    EXPECT_FALSE(sim.store().hasKey("Gun7Active"));

    struct Buy {
        int id, count, after;
    };
    // The rows run in order on one player, so each builds on the ones before. Gun 3 already held
    // 10, hence 15; gun 2 takes ammunition without being owned. The 2 medikits of a first run
    // become 5, bombs go from 2 to 0 and not to -7, and 4 + INT_MAX stops at INT_MAX. The unknown
    // id 55 counts as 0.
    const std::vector<Buy> buys = {{3, 5, 15}, {2, 4, 4}, {Player::kMedikitId, 3, 5}, {Player::kBombId, 2, 2},
                                   {Player::kBombId, -9, 0}, {2, INT_MAX, INT_MAX}, {55, 4, 0}};
    for (const Buy& b : buys) {
        player.BuyGunAmmo(b.id, b.count);
        EXPECT_EQ(player.GetMaterialCount(b.id), b.after) << b.id << " +" << b.count;
        EXPECT_FALSE(sim.store().hasUnsavedChanges());
    }
    EXPECT_EQ(sim.store().getInt("Gun2Ammo", 0), INT_MAX);
    EXPECT_EQ(sim.store().getInt("Medikit", 0), 5);
    player.Setlpmi(2);
    EXPECT_EQ(player.lpmi(), 2);
    EXPECT_FALSE(sim.store().hasUnsavedChanges());
}

TEST(Player, LevelRecordsOnlyRiseAndAFinishedRidePaysBothWallets) {
    sim::Sim sim(saved({{"Level1", 3}, {"PlayerMoney", 100}}));
    Player& player = Player::Instance();
    // The level count is set at run time and limits what the saved record opens: with a record of
    // 3, level 4 is open as the next one and 5 is not.
    GameValue::SetMapLevelCount(0, 4);
    for (const auto& [level, unlocked] : std::vector<std::pair<int, bool>>{{1, true}, {4, true}, {5, false}})
        EXPECT_EQ(player.IsLevelUnlocked(0, level), unlocked) << level;
    EXPECT_EQ(player.GetSceneCurrentLevel(0), 4);
    EXPECT_EQ(player.GetSceneCurrentLevel(1), 0) << "a map without levels";

    GameRecords ride;
    ride.MapId = 0;
    ride.Level = 6;
    ride.TimeLeft = 12;
    // Both wallets get 12 × 5 = 60 coins: 500 becomes 560 here and the archive's 100 becomes 160.
    player.OnGameFinish(ride);
    EXPECT_EQ(player.Money, 560) << "12 s left at 5 coins each";
    EXPECT_EQ(sim.store().getInt("PlayerMoney", 0), 160);
    EXPECT_EQ(sim.store().getInt("SavedDataVersion", 0), 1) << "the archive's payment reaches the cloud copy";
    // The record is stored as ridden, 6, although the map has 4 levels; the cap is applied when
    // the current level is read.
    EXPECT_EQ(sim.store().getInt("Level1", 0), 6);
    EXPECT_EQ(player.GetSceneCurrentLevel(0), 4) << "capped at the map's levels";

    ride.Level = 2;
    // With no time left nothing is paid, so this ride can only show what a lower level does to the
    // record.
    ride.TimeLeft = 0;
    player.OnGameFinish(ride);
    EXPECT_EQ(player.LevelMax(0), 6) << "never lowered";
    EXPECT_EQ(player.Money, 560);

    ride.MapId = 2;
    ride.Level = 9;
    ride.FinishType = GameFinishType::Failed;
    // A failed ride is still paid for its time: 1 × 5 takes 560 to 565.
    ride.TimeLeft = 1;
    player.OnGameFinish(ride);
    EXPECT_EQ(player.LevelMax(2), 0) << "a failed ride records no level";
    EXPECT_EQ(player.Money, 565);

    ride.MapId = 7;
    // Set back to Completed so that only the map number can keep the record from being written.
    ride.FinishType = GameFinishType::Completed;
    player.OnGameFinish(ride);
    EXPECT_FALSE(sim.store().hasKey("Level8")) << "only three maps keep records";
}

}  // namespace
