#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

// The kill race as the store keeps it: its keys, the simulated opponents, the growth of their
// scores, the placing and the prizes. The lobby's and the ride's controllers share these rules.
namespace killrace {

inline constexpr const char* kFinishTimeKey = "TimeRace_Finish_Time";
inline constexpr const char* kPlayersKey = "TimeRace_FakePlayers_Data";
inline constexpr const char* kKillsKey = "TimeRace_Kills";
inline constexpr const char* kLastUpdateKey = "TimeRace_LastUpdateTime";
inline constexpr const char* kPrizeKey = "TimeRacePrize";
inline constexpr const char* kPrizeFinishKey = "TimeRacePrizeFinishTime";
inline constexpr const char* kHaveFinishedKey = "HaveFinishedTimeRace";

// Prize levels.
inline constexpr int kFirstPrize = 2;
inline constexpr int kSecondPrize = 1;
inline constexpr int kThirdPrize = 0;
inline constexpr int kSavableByVideo = -1;
inline constexpr int kNoPrize = -2;

// Kills an opponent gains a minute of race, before its random share.
inline constexpr float kGrowthPerMinute = 3.f;

struct RacePlayerData {
    int headId = 0;  // 0-based avatar index
    int kills = 0;
    std::string lastUpdateTime;
    bool isLocalPlayer = false;
    RacePlayerData(int headIdVal, int killsVal, std::string time, bool local)
        : headId(headIdVal), kills(killsVal), lastUpdateTime(std::move(time)), isLocalPlayer(local) {}
};

// "TimeRace_Finish_Time" is non-empty.
bool isInTimeRace();
// The finish time, when it parses.
std::optional<platform::LocalTime> finishTime();
// The opponents in stored order; nothing when the text is not whole triples of a number, a
// number and a date.
std::optional<std::vector<RacePlayerData>> readOpponents();
void writeOpponents(const std::vector<RacePlayerData>& opponents);
// Forgets the race: the four race keys go.
void discardRace();
// Less than one whole second of the race is left, or it is past.
bool hasEnded(platform::LocalTime finish, platform::LocalTime now);

// Every opponent gains a random share of `f` (1 to 2 times it, rounded half to even); one that
// gains at least one kill takes `now` as its time.
void grow(std::vector<RacePlayerData>& opponents, float f, const std::string& now);
// Highest kills first; equal ones keep their order.
void sortByKills(std::vector<RacePlayerData>& entries);
// The player after the opponents, then all sorted: the player ranks below equal kills.
std::vector<RacePlayerData> standings(std::vector<RacePlayerData> opponents, int playerHead, int kills,
                                      const std::string& playerTime);
// 2, 1 or 0 for the first three places, -1 for the fourth with a video ready, else -2.
int prizeLevelOf(const std::vector<RacePlayerData>& standings, bool videoReady);
// "missilePurchased", "sniperRifflePurchased" or "hybridGunPurchased" for levels 2, 1 and 0.
std::string prizeOf(int level);
std::string resultText(int level);
// The minutes and seconds components of a length of time, as "29:5".
std::string countdown(platform::TimeSpan left);
// The prize lasts while its end lies ahead.
bool prizeRunning();

}  // namespace killrace
