/*
 * Checks the player's archive against a simulated store: its defaults, its keys, its limits and
 * the steps of a payment. Tests write through the archive and read the raw store, or the other way
 * round, so the key and kind of an entry are held fixed along with its value. UseMoney joins the
 * parts: it stores the new balance, sends the old one over the wallet event and then raises the
 * local version. The Wallet listener reads the archive during that event, which makes the order
 * visible. A new simulation for each test starts with an empty store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>
#include <vector>

#include "framework/save/ArchiveData.h"
#include "framework/events/EventStringEnum.h"
#include "framework/save/GamePlayData.h"
#include "support/Sim.h"

namespace {

class Archive : public ::testing::Test {
protected:
    // Members are initialised in the order declared, so the simulation is running before the
    // archive is fetched.
    sim::Sim sim;
    ArchiveData& archive = ArchiveData::GetInstance();
};

TEST_F(Archive, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(archive.GetPlayerMoney(), 0);
    EXPECT_EQ(archive.GetFirstWeaponIndex(), 1);
    EXPECT_EQ(archive.GetSelfHeadSpriteIndex(), -1);
    EXPECT_EQ(archive.GetSelfName(), "Skarrow");
    EXPECT_FLOAT_EQ(archive.GetSensivityValue(), 0.5f);
    EXPECT_EQ(archive.GetControlMode(), 1);
    EXPECT_EQ(archive.GetBloodColor(), 0);
    EXPECT_TRUE(archive.GetMusicIsOn());
    EXPECT_TRUE(archive.GetSoundIsOn());
    EXPECT_FALSE(archive.GetProModeIsOn());
    EXPECT_TRUE(archive.GetWeatherIsOn());
    EXPECT_EQ(archive.GetLocalSavedVersion(), 0);
    EXPECT_EQ(archive.GetPlayerTryWeaponName(), "null");
    EXPECT_EQ(archive.GetChooseMapName(), "");
    EXPECT_EQ(archive.GetMapLevel("ChooseMapBtn3"), 1);
    EXPECT_EQ(archive.GetIsUnLockedNum("ChooseMapBtn3"), 0);
    EXPECT_EQ(archive.GetGrenadeNum(), 1);
    EXPECT_EQ(archive.GetHealthNum(), 1);
    EXPECT_EQ(archive.GetGameCameraMode(), 1);
    EXPECT_EQ(archive.GetIsRateUsFiveStars(), 0);
    // Reading writes nothing.
    EXPECT_TRUE(sim.store().entries().empty());
}

TEST_F(Archive, AccessorsUseTheirOwnKeysAndTypes) {
    archive.SetSensivityValue(1.75f);
    archive.SetMapLevel("ChooseMapBtn2", 7);
    archive.SetIsUnLockedNum("desert");
    // Without an argument this writes the text "null", which is also what an unset name reads as,
    // so a cleared name and one never set look alike.
    archive.SetPlayerTryWeaponName();
    archive.SetSelfName("Rider");
    archive.SetPassedLevels("desert", 4);
    // The spellings checked here are the save format. Correcting "Sensivity" or "IsCostMapss_"
    // would make existing saves read as missing.
    EXPECT_FLOAT_EQ(sim.store().getFloat("Sensivity"), 1.75f);
    EXPECT_EQ(sim.store().getInt("ChooseMapBtn2"), 7);  // the argument is the key itself
    EXPECT_EQ(sim.store().getInt("IsCostMapss_desert"), 1);
    EXPECT_EQ(sim.store().getString("TryWeaponString"), "null");
    EXPECT_EQ(sim.store().getString("SelfName"), "Rider");
    EXPECT_EQ(sim.store().getInt("PassedLevelsdesert"), 4);
    archive.SetLocalArchiveData("Custom", "text");
    archive.SetLocalArchiveData("CustomRate", 0.25f);
    // The type of the default picks the kind that is read: 1 asks for an int and misses the stored
    // float, 1.f finds it.
    EXPECT_EQ(archive.GetLocalArchiveData("Custom", "none"), "text");
    EXPECT_EQ(archive.GetLocalArchiveData("CustomRate", 1), 1);  // another kind reads as the default
    EXPECT_FLOAT_EQ(archive.GetLocalArchiveData("CustomRate", 1.f), 0.25f);
    archive.DeletePrefsValue("SelfName");
    EXPECT_EQ(archive.GetSelfName(), "Skarrow");
}

TEST_F(Archive, MoneyLikeValuesAreNeverStoredBelowZero) {
    archive.SetPlayerMoney(-5);
    archive.SetGrenadeNum(-1);
    archive.SetHealthNum(-9);
    // The fallback of 99 shows that a 0 was written; a write that was merely skipped would read as
    // 99.
    EXPECT_EQ(sim.store().getInt("PlayerMoney", 99), 0);
    EXPECT_EQ(sim.store().getInt("CsShootGrenadeNum", 99), 0);
    EXPECT_EQ(sim.store().getInt("CsShootHealthNum", 99), 0);
}

TEST_F(Archive, AWriteTheStoreRefusesIsLoggedAndKeepsTheOldValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Good values go in first, so that a refused write has something to keep.
    archive.SetSensivityValue(0.7f);
    archive.SetLocalArchiveData("Custom", 2.5f);
    EXPECT_NO_THROW(archive.SetSensivityValue(nan));
    EXPECT_NO_THROW(archive.SetLocalArchiveData("Custom", nan));
    // With no earlier value there is nothing to keep, and the refused write must not create the
    // key.
    EXPECT_NO_THROW(archive.SetLocalArchiveData("Unset", nan));
    EXPECT_FLOAT_EQ(archive.GetSensivityValue(), 0.7f);
    EXPECT_FLOAT_EQ(archive.GetLocalArchiveData("Custom", 0.f), 2.5f);
    EXPECT_FALSE(sim.store().hasKey("Unset"));
    EXPECT_TRUE(sim.logged("archive: \"Sensivity\" keeps its value"));
    EXPECT_TRUE(sim.logged("archive: \"Custom\" keeps its value"));
}

TEST_F(Archive, FlagsReadOnOnlyForExactlyOne) {
    // A stored 2 is an int but not 1, so it reads as off, although the default for music is on.
    sim.store().setInt("IsMusicOn", 2);
    EXPECT_FALSE(archive.GetMusicIsOn());
    archive.SetMusicIsOn(true);
    EXPECT_EQ(sim.store().getInt("IsMusicOn"), 1);
    archive.SetWeatherIsOn(false);
    // Off has to be stored as a real 0: a missing key would read as on, the default.
    EXPECT_EQ(sim.store().getInt("IsWeatherOn", 9), 0);
    sim.store().setString("IsSoundOn", "1");  // the wrong kind reads as missing: the default
    EXPECT_TRUE(archive.GetSoundIsOn());
}

// Hears the wallet event and reads what the store holds at that moment.
struct Wallet : engine::Tracked {
    std::vector<int> told;
    std::vector<int> versionWhenTold;
    std::vector<int> balanceWhenTold;
    void onMoney(int old) {
        told.push_back(old);
        // Read inside the callback, so these are the values at the moment of the event and not
        // those after UseMoney has returned.
        balanceWhenTold.push_back(ArchiveData::GetInstance().GetPlayerMoney());
        versionWhenTold.push_back(ArchiveData::GetInstance().GetLocalSavedVersion());
    }
    void fail(int) { throw std::runtime_error("counter broke"); }
    // Takes no int, so its signature clashes with the event's.
    void wrong() {}
};

TEST_F(Archive, UseMoneyStoresThenTellsTheOldBalanceThenRaisesTheVersion) {
    Wallet wallet;
    EventStringEnum::OnMoneyNumChanged.add(wallet, &Wallet::onMoney);
    archive.SetPlayerMoney(100);
    // 100 - 300 stops at 0 and tells 100; then 0 + 250 tells 0, and the last call tells 250. Each
    // call raises the version by one after its event, so the listener sees 0, 1, 2 and the final
    // version is 3.
    archive.UseMoney(300);
    EXPECT_EQ(archive.GetPlayerMoney(), 0);
    archive.UseMoney(-250);
    EXPECT_EQ(archive.GetPlayerMoney(), 250);
    archive.UseMoney(0);  // an amount of 0 still runs every step
    EXPECT_EQ(wallet.told, (std::vector<int>{100, 0, 250}));
    EXPECT_EQ(wallet.balanceWhenTold, (std::vector<int>{0, 250, 250}));  // stored before the event
    EXPECT_EQ(wallet.versionWhenTold, (std::vector<int>{0, 1, 2}));  // the version rises after the event
    EXPECT_EQ(archive.GetLocalSavedVersion(), 3);
}

TEST_F(Archive, SetPlayerMoneyAloneIsSilent) {
    Wallet wallet;
    EventStringEnum::OnMoneyNumChanged.add(wallet, &Wallet::onMoney);
    // Setting the balance is a plain write. A change that listeners and the version must notice
    // goes through UseMoney.
    archive.SetPlayerMoney(40);
    EXPECT_TRUE(wallet.told.empty());
    EXPECT_EQ(archive.GetLocalSavedVersion(), 0);
}

TEST_F(Archive, UseMoneyNeverWraps) {
    struct Case {
        int balance, use, expected;
    };
    // Each result is cut to 0..INT_MAX: INT_MAX - 10 + 100 would pass the top, 100 - INT_MIN does
    // not fit an int at all, and 0 - INT_MAX would be negative. INT_MAX - INT_MAX is exactly 0 and
    // needs no cut.
    for (const Case c : {Case{INT_MAX - 10, -100, INT_MAX}, Case{100, INT_MIN, INT_MAX}, Case{0, INT_MAX, 0},
                         Case{INT_MAX, INT_MAX, 0}, Case{5, -INT_MAX, INT_MAX}}) {
        archive.SetPlayerMoney(c.balance);
        archive.UseMoney(c.use);
        EXPECT_EQ(archive.GetPlayerMoney(), c.expected) << c.balance << " - " << c.use;
    }
}

TEST_F(Archive, TheVersionRisesEvenWhenAWalletListenerFails) {
    Wallet broken;
    EventStringEnum::OnMoneyNumChanged.add(broken, &Wallet::fail);
    archive.SetPlayerMoney(10);
    // The listener throws, yet nothing reaches the caller: 10 - 4 = 6 is stored and the version
    // still goes to 1.
    archive.UseMoney(4);
    EXPECT_EQ(archive.GetPlayerMoney(), 6);
    EXPECT_EQ(archive.GetLocalSavedVersion(), 1);

    // Even a listener of the wrong signature, whose clash reaches the caller, costs no version.
    EventStringEnum::OnMoneyNumChanged.remove(broken, &Wallet::fail);
    // Added by the event's name through the dispatcher, which lets a listener of another signature
    // in; the clash shows only when the event is sent.
    EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener("ON_MONEYNUM_CHANGED", broken, &Wallet::wrong);
    // This time the exception does leave UseMoney, but the balance was stored before the event and
    // the version is raised on the way out, from 1 to 2.
    EXPECT_THROW(archive.UseMoney(1), std::invalid_argument);
    EXPECT_EQ(archive.GetPlayerMoney(), 5);
    EXPECT_EQ(archive.GetLocalSavedVersion(), 2);
}

TEST_F(Archive, TheLocalVersionStopsAtTheLargestInt) {
    archive.SetLocalSavedVersion(INT_MAX);
    // One more than INT_MAX would overflow a signed int, which is undefined in C++, so the version
    // stays where it is.
    GamePlayData::AddLocalDataVersion();
    EXPECT_EQ(archive.GetLocalSavedVersion(), INT_MAX);
}

}  // namespace
