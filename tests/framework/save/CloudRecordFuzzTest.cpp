// Mutated cloud records fed to the merge for a bounded time (BIKEGAME_FUZZ_SECONDS, default 3;
// BIKEGAME_FUZZ_SEED replays a run). A record the checks refuse must leave the store, its disk
// copy, the bus and the cloud exactly as they were; one they accept must leave only values in
// range and a record of its own that is accepted again. A crash or a sanitizer report fails too.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "framework/audio/ResourceManager.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/CloudRecord.h"
#include "framework/save/GamePlayData.h"
#include "frontend/garage/WeaponManager.h"
#include "support/CountingGamesService.h"
#include "tests/framework/save/CloudRecordKit.h"

namespace {
using recordtest::newerRecord;
using recordtest::recordText;

double envNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == '\0' ? value : fallback;
}

// Pieces a mutation splices in: the record's own syntax, its member names, numbers at the edges
// of their ranges and texts the checks must see through.
const std::vector<std::string> kTokens = {
    "{", "}", "[", "]", ",", ":", "\"", "\\", "\\u0000", "\\ud800", "null", "true", "false", "-", "0", "-1", "1.5",
    "1e400", "2147483647", "2147483648", "-2147483649", "18446744073709551616", "\"../x\"", "\"0,0,0,0,0,0\"",
    "\"17,33,49,65,81,96\"", "\"2147483647\"", "\xC3\x28", "\xFF", " ", "\t", "\"SavedDataVersion\"", "\"Moto\"",
    "\"Cash\"", "\"HeadIndex\"", "\"UnlockedLevels\"", "\"Asset\"", "\"KillNum\"", "\"AccumulateAds\"", "\"Riders\"",
    "\"InfinityBullet\"", "\"BikeColor\":\"1\"", "\"Moto\":\"111\"", "\"Moto\":\"1\"", "\"HeadIndex\":12",
    "\"HeadIndex\":13", "\"Cash\":-40", "\"Asset\":\"1,-2,x\"",
};

class CloudRecordFuzz : public recordtest::RecordSim {
protected:
    std::string mutate(std::string text) {
        const int steps = pick(1, 4);
        for (int i = 0; i < steps; ++i) {
            const std::size_t at = text.empty() ? 0 : static_cast<std::size_t>(pick(0, static_cast<int>(text.size())));
            switch (pick(0, 6)) {
                case 0:  // a byte changed
                    if (at < text.size()) text[at] = static_cast<char>(pick(0, 255));
                    break;
                case 1:  // a byte added
                    text.insert(at, 1, static_cast<char>(pick(0, 255)));
                    break;
                case 2:  // a run dropped
                    if (at < text.size()) text.erase(at, static_cast<std::size_t>(pick(1, 12)));
                    break;
                case 3:  // a run repeated
                    if (at < text.size()) text.insert(at, text.substr(at, static_cast<std::size_t>(pick(1, 40))));
                    break;
                case 4:
                case 5:  // a token spliced in
                    text.insert(at, kTokens[static_cast<std::size_t>(pick(0, static_cast<int>(kTokens.size()) - 1))]);
                    break;
                default: {  // the head of this text on the tail of a seed
                    const std::string& other = corpus_[pickIndex()];
                    text = text.substr(0, at) + other.substr(std::min(at, other.size()));
                    break;
                }
            }
        }
        return text;
    }

    int pick(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }
    std::size_t pickIndex() { return static_cast<std::size_t>(pick(0, static_cast<int>(corpus_.size()) - 1)); }

    // The state every case starts from: an older save on disk and one change not yet saved.
    void baseline() {
        store().deleteAll();
        store().setInt("SavedDataVersion", 1);
        store().setInt("PlayerMoney", 77);
        store().setString("weapon", "10");
        WeaponManager::Instance->InitWeapon();
        store().save();
        store().setString("Unsaved", "pending");
        bus->heard.clear();
    }

    // What an accepted record may leave behind.
    void expectInRange(const std::string& input) {
        const int avatars = static_cast<int>(ResourceManager::GetInstance().GetHeadSprites().size());
        const std::string moto = store().getString("weapon");
        EXPECT_LE(moto.size(), WeaponManager::Instance->weapons.size()) << input;
        EXPECT_EQ(moto.find_first_not_of("01"), std::string::npos) << input;
        EXPECT_GE(store().getInt("PlayerMoney"), 0) << input;
        EXPECT_GE(store().getInt("Killed_Opponent"), 0) << input;
        EXPECT_GE(store().getInt("AccumulateWatchedVideo"), 0) << input;
        const int head = store().getInt("SelfHeadIndex");
        EXPECT_TRUE(head >= -1 && head <= avatars) << input;
        for (const std::string& counter : GamePlayData::assetPrefs) EXPECT_GE(store().getInt(counter), 0) << input;
        for (const auto& e : store().entries())
            if (e.key.rfind("level", 0) == 0 && e.key.size() > 13) {
                const int level = std::atoi(e.key.c_str() + 5);
                EXPECT_TRUE(level >= 1 && level <= 96) << e.key << " from " << input;
            }
        std::string why;
        const std::string again = GamePlayData::GetUploadString();
        EXPECT_TRUE(CloudRecord::Parse(again, {WeaponManager::Instance->weapons.size(), avatars}, why))
            << why << ": " << again << " from " << input;
    }

    std::mt19937 random_;
    std::vector<std::string> corpus_;
};

TEST_F(CloudRecordFuzz, RefusedRecordsWriteNothingAndAcceptedOnesStayInRange) {
    sim::CountingGamesService& games = sim::CountingGamesService::install();
    signIn();
    const auto seed = static_cast<std::uint32_t>(envNumber("BIKEGAME_FUZZ_SEED", std::random_device{}()));
    const double seconds = envNumber("BIKEGAME_FUZZ_SECONDS", 3.0);
    SCOPED_TRACE("BIKEGAME_FUZZ_SEED=" + std::to_string(seed));
    random_.seed(seed);

    baseline();
    corpus_ = {recordText(newerRecord()), GamePlayData::GetUploadString(),
               recordText(newerRecord(), {{"SavedDataVersion", "0"}, {"Extra", "[{\"a\":[1,2]}]"}}),
               recordText(newerRecord(), {{"Moto", "\"\""}, {"Asset", "\"\""}, {"UnlockedLevels", "\"1\""}})};
    const CloudRecord::Limits limits{WeaponManager::Instance->weapons.size(),
                                     static_cast<int>(ResourceManager::GetInstance().GetHeadSprites().size())};

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int cases = 0, accepted = 0;
    const std::string before = dump();
    while (std::chrono::steady_clock::now() < end && !HasFailure()) {
        const std::string input = mutate(corpus_[pickIndex()]);
        std::string why;
        const bool acceptable = CloudRecord::Parse(input, limits, why).has_value();
        const int uploadsBefore = games.opens;
        GamePlayData::DealCloudData(input);
        ++cases;
        if (acceptable || input.empty()) {
            ++accepted;
            expectInRange(input);
            if (corpus_.size() < 64) corpus_.push_back(input);  // a record that got through is a good seed
            sim.frames(2);  // an upload it asked for ends before the next case
            baseline();
            continue;
        }
        EXPECT_EQ(dump(), before) << input;
        EXPECT_TRUE(store().hasUnsavedChanges()) << input;
        EXPECT_TRUE(bus->heard.empty()) << input;
        EXPECT_EQ(games.opens, uploadsBefore) << input;
    }
    EXPECT_EQ(games.commits, games.opens) << "every upload that opened the snapshot wrote it";
    std::cout << "[ fuzz ] " << cases << " records (" << accepted << " accepted) in " << seconds << " s, seed " << seed
              << "\n";
    EXPECT_GT(accepted, 0);
    EXPECT_GT(cases - accepted, 0);
}

}  // namespace
