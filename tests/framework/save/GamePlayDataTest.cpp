// The cloud-save record: its exact text, the version rule, the decoders, a restore with its two
// events, the records refused whole, and a round trip.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/GamePlayData.h"
#include "frontend/garage/WeaponManager.h"
#include "tests/framework/save/CloudRecordKit.h"

namespace {
using recordtest::newerRecord;
using recordtest::recordText;
using CloudRecordTest = recordtest::RecordSim;

// A store with something in every member, values in range.
void seed(engine::KeyValueStore& s) {
    // The version the upload text opens with. On a cleared store it also makes this record the
    // newer side, which the round trip at the end relies on.
    s.setInt("SavedDataVersion", 41);
    s.setString("weapon", "11");
    s.setInt("PlayerMoney", 250);
    s.setInt("SelfHeadIndex", 7);
    // Two runs of levels fill the first two parts of "5,20,0,0,0,0". A part carries the highest
    // level number of its run, not a count: the second run has four levels here, yet its part
    // reads 20.
    for (int level : {1, 2, 3, 4, 5, 17, 18, 19, 20}) s.setString("level" + std::to_string(level) + "Unlocked", "true");
    // Each key turns one character of a flag text to 1 by its place in that text. Grey and red are
    // first and third among the paints, giving "10100", and the sword is seventh of the melee
    // weapons, giving "00000010".
    for (const char* key : {"greyPurchased", "redPurchased", "shirt2Purchased", "swordPurchased", "missilePurchased",
                            "fatRiderPurchased", "infinityBulletPurchased"})
        s.setString(key, "true");
    s.setString("bluePurchased", "True");  // only "true" means owned
    // Boosts and Tickets are the first and last of the seven counters, so the Asset text shows
    // that both ends of the list land in the right place.
    s.setInt("boosts", 3);
    s.setInt("Tickets", 12);
    s.setInt("AccumulateWatchedVideo", 4);
    s.setInt("Killed_Opponent", 9);
}

TEST_F(CloudRecordTest, TheRecordIsOneLineInItsOrderWithTwoBlanksAndEscapedTexts) {
    // Without this key Moto must come out as an empty text, whatever the set-up left in it. The
    // other members then show the values the record takes for an almost empty store, such as
    // version 1 and avatar -1.
    store().deleteKey("weapon");
    EXPECT_EQ(GamePlayData::GetUploadString(),
              "{\"SavedDataVersion\":1, \"Moto\":\"\",\"Cash\":0, \"HeadIndex\":-1,\"UnlockedLevels\":\"1,0,0,0,0,0\","
              "\"BikeColor\":\"00000\",\"Shirts\":\"0000000000\",\"ColdWeapon\":\"00000000\",\"ThermalWeapon\":\"00000000\","
              "\"Asset\":\"0,0,0,0,0,0,0\",\"AccumulateAds\":0,\"InfinityBullet\":0,\"Riders\":\"0\",\"KillNum\":0}");

    seed(store());
    store().setString("weapon", "1\"\\\t");  // a text with a quote, a backslash and a tab
    // Negative amounts are uploaded as they stand. The limits apply on the way back, where a
    // restore stores a negative balance as 0 and skips a negative counter.
    store().setInt("PlayerMoney", -5);
    store().setInt("helmets", -2);
    EXPECT_EQ(GamePlayData::GetUploadString(),
              "{\"SavedDataVersion\":41, \"Moto\":\"1\\\"\\\\\\t\",\"Cash\":-5, \"HeadIndex\":7,"
              "\"UnlockedLevels\":\"5,20,0,0,0,0\",\"BikeColor\":\"10100\",\"Shirts\":\"0100000000\","
              "\"ColdWeapon\":\"00000010\",\"ThermalWeapon\":\"00000001\",\"Asset\":\"3,-2,0,0,0,0,12\","
              "\"AccumulateAds\":4,\"InfinityBullet\":1,\"Riders\":\"1\",\"KillNum\":9}");
}

// Compares the local version with the downloaded one. A higher cloud version is applied without an
// upload, a higher local version is uploaded without touching the store, and equal versions do
// neither. An empty download counts as no cloud record and leads to an upload.
TEST_F(CloudRecordTest, TheNewerSideWins) {
    signIn();
    struct Case {
        const char* what;
        int local;
        std::string download;
        int localAfter;
        std::optional<int> uploadedVersion;
        bool applied;
        std::string logged;
    };
    // The rest of the record stays the same, so a balance of 4321 afterwards is the sign that it
    // was applied.
    const auto version = [](int v) { return recordText(newerRecord(), {{"SavedDataVersion", std::to_string(v)}}); };
    // In the first case the stored version stays 0 while the uploaded text says 1, so the two
    // columns differ there on purpose.
    const Case cases[] = {
        {"nothing in the cloud", 0, "", 0, 1, false, "SavedData" + std::string(40, ' ') + "1"},
        {"cloud newer", 5, version(7), 7, std::nullopt, true, "DealCloudData localVersion 5   savedVersion  7"},
        {"the same", 7, version(7), 7, std::nullopt, false, "DealCloudData localVersion 7   savedVersion  7"},
        {"local newer", 8, version(7), 8, 8, false, "DealCloudData localVersion 8   savedVersion  7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().deleteAll();
        // A marker text goes into the cloud before each case. An upload replaces it, so finding it
        // still there shows that nothing was sent. The frame after it lets this commit settle
        // before the case begins.
        platform::headlessGames().commitSnapshot({"Autosaved", "Autosaved"}, "untouched", "", nullptr);
        sim.frames(1);
        store().setInt("SavedDataVersion", c.local);
        store().setInt("PlayerMoney", 10);
        // Cleared for each case, so a line logged by an earlier one cannot satisfy the check
        // below.
        engine::Log::clear();
        GamePlayData::DealCloudData(c.download);
        sim.frames(3);
        EXPECT_TRUE(sim.logged(c.logged));
        EXPECT_EQ(ArchiveData::GetInstance().GetLocalSavedVersion(), c.localAfter);
        EXPECT_EQ(store().getInt("PlayerMoney"), c.applied ? 4321 : 10);
        if (c.uploadedVersion) {
            // The comma and blank belong to the text searched for: without them version 8 would
            // also match a record that starts with version 80.
            const std::string head = "{\"SavedDataVersion\":" + std::to_string(*c.uploadedVersion) + ", ";
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(cloud().value_or("").rfind(head, 0), 0u) << cloud().value_or("nothing");
            EXPECT_EQ(store().getInt("SavedPlayerData"), 1);
        } else {
            EXPECT_EQ(cloud(), "untouched");
        }
    }
}

// The flag decoders pair characters with keys by position. A text shorter than the list writes
// "false" for the keys left over, so "10" sets all five paints, but an empty text writes nothing
// at all.
TEST_F(CloudRecordTest, EachDecoderWritesEveryKeyOfItsList) {
    using Setter = std::function<void(const std::string&)>;
    struct Case {
        const char* what;
        Setter set;
        std::string text;
        std::vector<std::pair<std::string, std::string>> expected;  // key, value after ("" = untouched)
    };
    const Setter paints = GamePlayData::SetBikeColorString, shirts = GamePlayData::SetShirtColorString,
                 melee = GamePlayData::SetColdWeaponString, guns = GamePlayData::SetThermalWeaponString,
                 riders = GamePlayData::SetRiderString;
    // The slash in the riders case is the character just before 0 in ASCII, which shows that
    // ownership is decided by "not 0" and not by a range of digits.
    const Case cases[] = {
        {"paints 10", paints, "10",
         {{"greyPurchased", "true"}, {"bluePurchased", "false"}, {"redPurchased", "false"}, {"orangePurchased", "false"},
          {"blackPurchased", "false"}}},
        {"an empty text changes nothing", paints, "", {{"greyPurchased", ""}, {"blackPurchased", ""}}},
        {"any character but 0 owns", shirts, "x",
         {{"shirt1Purchased", "true"}, {"shirt2Purchased", "false"}, {"shirt10Purchased", "false"}}},
        {"characters past the list are not read", melee, "00000011000",
         {{"crowbarPurchased", "false"}, {"swordPurchased", "true"}, {"hugeAxePurchased", "true"}}},
        {"guns", guns, "01",
         {{"longPistolPurchased", "false"}, {"shotgunPurchased", "true"}, {"missilePurchased", "false"}}},
        {"riders", riders, "/", {{"fatRiderPurchased", "true"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty store is what lets a missing key prove that the decoder did not write it.
        store().deleteAll();
        c.set(c.text);
        for (const auto& [key, value] : c.expected) {
            if (value.empty()) EXPECT_FALSE(store().hasKey(key)) << key;
            else EXPECT_EQ(store().getString(key, "missing"), value) << key;
        }
    }
}

// Counters are read by position too, but a part that is empty, negative or no number leaves its
// counter alone and still uses up its place. With "3,1,-1" the third counter stays at 50, as do
// the four with no part.
TEST_F(CloudRecordTest, TheCounterDecoderWritesOnlyPartsOfZeroOrMore) {
    struct Case {
        const char* text;
        std::vector<int> expected;  // boosts .. Tickets; each counter starts at 50
    };
    // Blanks around a number and a leading plus are accepted, and parts after the seventh are
    // dropped. In the last case six empty parts are passed over before 9 reaches Tickets.
    const Case cases[] = {
        {"3,1,-1", {3, 1, 50, 50, 50, 50, 50}},
        {"0,x, 7 ,+2", {0, 50, 7, 2, 50, 50, 50}},
        {"1,2,3,4,5,6,7,8,9", {1, 2, 3, 4, 5, 6, 7}},
        {"", {50, 50, 50, 50, 50, 50, 50}},
        {",,,,,,9", {50, 50, 50, 50, 50, 50, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case text contains 50, so a counter that still reads 50 was not written.
        for (const std::string& key : GamePlayData::assetPrefs) store().setInt(key, 50);
        GamePlayData::SetOwnedAssetString(c.text);
        for (std::size_t i = 0; i < GamePlayData::assetPrefs.size(); ++i)
            EXPECT_EQ(store().getInt(GamePlayData::assetPrefs[i]), c.expected[i]) << GamePlayData::assetPrefs[i];
    }
}

// A restore works on the local store without a sign-in. The local values are set to differ from
// the record, so each check below tells a replaced value from one left over.
TEST_F(CloudRecordTest, ANewerRecordReplacesTheLocalValuesSavesThenRaisesItsTwoEvents) {
    store().setInt("SavedDataVersion", 5);
    store().setInt("PlayerMoney", 900);
    store().setInt("helmets", 8);
    store().setString("bluePurchased", "true");
    // Each change picks an accepted value with a special rule: a negative balance, a short counter
    // list with a negative part, and a bullet flag that is neither 0 nor 1.
    GamePlayData::DealCloudData(recordText(newerRecord(), {{"Cash", "-40"}, {"Asset", "\"3,1,-1\""}, {"InfinityBullet", "2"}}));

    EXPECT_EQ(bus->heard, (std::vector<std::string>{"On_OnSelfInfoChanged", "ON_MONEYNUM_CHANGED 0"}));
    // The listener looked at the store when the first event came, so the write to disk must come
    // before the events are raised.
    EXPECT_EQ(bus->savedAtFirstEvent, true);
    EXPECT_EQ(store().getString("weapon"), "11");
    EXPECT_TRUE(WeaponManager::Instance->weapons[1]->owned);  // the live catalogue reloaded its bikes
    EXPECT_EQ(store().getInt("PlayerMoney", -1), 0);          // a negative balance is stored as 0
    EXPECT_EQ(store().getInt("Killed_Opponent"), 17);
    EXPECT_EQ(store().getInt("SelfHeadIndex"), 3);
    EXPECT_EQ(store().getString("level5Unlocked"), "true");
    EXPECT_EQ(store().getString("level20Unlocked"), "true");
    EXPECT_EQ(store().getInt("TrackcityUnlocked"), 1);
    EXPECT_EQ(store().getString("greyPurchased"), "true");
    // Owned locally, but the second character of "10100" is 0. A restore replaces ownership and
    // does not merge the two sides.
    EXPECT_EQ(store().getString("bluePurchased"), "false");
    EXPECT_EQ(store().getString("shirt2Purchased"), "true");
    EXPECT_EQ(store().getString("crowbarPurchased"), "true");
    EXPECT_EQ(store().getString("shotgunPurchased"), "true");
    EXPECT_EQ(store().getInt("boosts"), 3);
    // The local 8 gives way to the second part of "3,1,-1", though it is lower.
    EXPECT_EQ(store().getInt("helmets"), 1);
    // The part for this counter is -1. The key must stay absent, since writing 0 would also be a
    // change.
    EXPECT_FALSE(store().hasKey("timers"));
    EXPECT_EQ(store().getString("fatRiderPurchased"), "true");
    EXPECT_EQ(store().getInt("SavedDataVersion"), 500);
    EXPECT_EQ(store().getInt("AccumulateWatchedVideo"), 2);
    EXPECT_EQ(store().getString("infinityBulletPurchased"), "false");  // only 1 means owned
}

// A record is checked as a whole before its first value is written, so one bad member must leave
// the good ones unapplied too. The sign-in matters: without it the missing upload would prove
// little.
TEST_F(CloudRecordTest, ARecordThatFailsAnyCheckChangesNothingAndSendsNothing) {
    signIn();
    // An empty JSON text drops the member, which is how the missing member cases are made.
    const auto with = [](std::map<std::string, std::string> changes) { return recordText(newerRecord(), changes); };
    const std::string valid = with({});
    // Nesting thousands of levels deep has to end in an ordinary refusal, both in a known member
    // and in an unknown one.
    const std::string deep = std::string(5000, '[') + "1" + std::string(5000, ']');
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text differs from the valid record in one respect. Numbers must be plain integers, so
    // 5e2 is refused though it equals 500. The bounds are tried one step outside: 2147483648 is
    // one more than a signed 32-bit integer holds. In the last case the byte C3 opens a two-byte
    // UTF-8 character that 28 cannot complete.
    const Case cases[] = {
        {"not JSON", "lots"},
        {"an array", "[" + valid + "]"},
        {"a text", "\"" + valid + "\""},
        {"characters after the object", valid + " x"},
        {"cut short", valid.substr(0, valid.size() - 1)},
        {"a member missing", with({{"KillNum", ""}})},
        {"a member's name in another case", "{\"cash\":4321," + with({{"Cash", ""}}).substr(1)},
        {"cash as text", with({{"Cash", "\"lots\""}})},
        {"cash as a digit text", with({{"Cash", "\"4321\""}})},
        {"a fractional version", with({{"SavedDataVersion", "500.5"}})},
        {"a version in exponent form", with({{"SavedDataVersion", "5e2"}})},
        {"a flag as a boolean", with({{"InfinityBullet", "true"}})},
        {"a null kill count", with({{"KillNum", "null"}})},
        {"bikes as a number", with({{"Moto", "11"}})},
        {"levels as an array", with({{"UnlockedLevels", "[5,20]"}})},
        {"cash past 32 bits", with({{"Cash", "2147483648"}})},
        {"cash below 32 bits", with({{"Cash", "-2147483649"}})},
        {"a version past 64 bits", with({{"SavedDataVersion", "18446744073709551616"}})},
        {"a huge exponent", with({{"SavedDataVersion", "1e400"}})},
        {"an avatar past the last", with({{"HeadIndex", "13"}})},
        {"an avatar below -1", with({{"HeadIndex", "-2"}})},
        {"negative kills", with({{"KillNum", "-1"}})},
        {"negative videos", with({{"AccumulateAds", "-5"}})},
        {"the last level part at the top of 32 bits", with({{"UnlockedLevels", "\"5,20,0,0,0,2147483647\""}})},
        {"a level of another track", with({{"UnlockedLevels", "\"17,0,0,0,0,0\""}})},
        {"a negative level part", with({{"UnlockedLevels", "\"5,-3,0,0,0,0\""}})},
        {"a level part that is no number", with({{"UnlockedLevels", "\"5,../../x,0,0,0,0\""}})},
        {"an empty levels text", with({{"UnlockedLevels", "\"\""}})},
        {"a counter that is no number", with({{"Asset", "\"5,x,3,2,1,0,9\""}})},
        {"a counter past 32 bits", with({{"Asset", "\"5,4,3,2,1,0,2147483648\""}})},
        {"a path for bikes", with({{"Moto", "\"../x\""}})},
        {"a bike flag that is not 0 or 1", with({{"Moto", "\"12\""}})},
        {"more bikes than the catalogue", with({{"Moto", "\"111\""}})},
        {"cash nested deep", with({{"Cash", deep}})},
        {"an unknown member nested deep", with({{"Padding", deep}})},
        {"an unknown member nested past the limit", with({{"Padding", "[[[[[[[[[[[[1]]]]]]]]]]]]"}})},
        {"longer than 16 KiB", with({{"Padding", "\"" + std::string(16 * 1024, ' ') + "\""}})},
        {"bytes that are not UTF-8", with({{"Riders", "\"\xC3\x28\""}})},
    };
    // Version 1 is below the 500 most of these records carry, so an otherwise valid record would
    // be applied. A refusal then has to come from the checks and not from the version rule.
    store().setInt("SavedDataVersion", 1);
    store().setInt("PlayerMoney", 77);
    store().save();
    store().setString("Unsaved", "pending");  // a save would write it
    // Taken after the unsaved key is set, so the comparison covers that key as well.
    const std::string before = dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Log::clear();
        GamePlayData::DealCloudData(c.text);
        // Gives an upload or event that comes late the time to show itself before the checks.
        sim.frames(3);
        EXPECT_EQ(dump(), before);
        // The contents alone would not reveal a save, but a save would clear this flag.
        EXPECT_TRUE(store().hasUnsavedChanges());
        EXPECT_TRUE(bus->heard.empty());
        // Treating a refused record as an absent one would upload the local data over it, so the
        // cloud must still be empty.
        EXPECT_EQ(cloud(), std::nullopt);
        EXPECT_TRUE(sim.logged("cloud record refused")) << c.text.substr(0, 200);
    }
}

// What is tolerated, in contrast to the refusals above: surplus at the end of a list is not even
// checked, so the -1 and x after the seventh counter do no harm.
TEST_F(CloudRecordTest, UnknownMembersExtraCharactersAndExtraPartsAreIgnored) {
    std::string text = recordText(
        newerRecord(), {{"Shirts", "\"11000000011111\""}, {"Asset", "\"5,4,3,2,1,0,9,-1,x\""},
                        {"UnlockedLevels", "\"5,20,0,0,0,0,999,x\""}, {"Riders", "\"10\""}});
    // Members in another order and ones the game does not know, nested a little.
    text = "{\"Extra\":{\"a\":[1,{\"b\":\"../c\"}]}," + text.substr(1);
    // A second Moto after the first one's "11", followed by an unknown member that is left open
    // for the padding.
    const std::string tail = ",\"Moto\":\"10\",\"Bonus\":\"";
    // The text goes in before the closing brace. The dots fill what remains of 16384 after the
    // text so far, the tail and the closing quote, so the total comes out exact.
    text.insert(text.size() - 1, tail + std::string(16 * 1024 - text.size() - tail.size() - 1, '.') + "\"");
    ASSERT_EQ(text.size(), 16u * 1024u);  // the longest text still read
    GamePlayData::DealCloudData(text);
    EXPECT_EQ(store().getInt("SavedDataVersion"), 500);
    EXPECT_EQ(store().getString("weapon"), "10");  // a member given twice: the last one holds
    EXPECT_EQ(store().getString("shirt10Purchased"), "true");
    EXPECT_EQ(store().getInt("Tickets"), 9);
    EXPECT_EQ(store().getString("fatRiderPurchased"), "true");
}

// Compares the record texts and not the stores, because the restore writes keys the seed lacks:
// absent flags come back as "false" and absent counters as 0, which read the same in the record.
TEST_F(CloudRecordTest, AStoresRecordAppliedToAFreshStoreGivesTheSameRecord) {
    seed(store());
    const std::string record = GamePlayData::GetUploadString();
    // Clearing also drops the local version, without which version 41 would meet its equal and not
    // be applied.
    store().deleteAll();
    GamePlayData::DealCloudData(record);
    EXPECT_EQ(GamePlayData::GetUploadString(), record);
}

}  // namespace
