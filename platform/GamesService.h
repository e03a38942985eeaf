#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/EventQueue.h"
#include "platform/Service.h"

namespace platform {

// How a games-service call ended. Every call answers once, on a later frame.
enum class GamesStatus {
    Success,
    NotSignedIn,
    Canceled,            // the player turned the sign-in down
    NoNetwork,
    ServiceUnavailable,  // the service is down
    InvalidArgument,
    Unsupported,
    InternalError,
};
const char* toString(GamesStatus status);

struct LeaderboardScore {
    int rank = 0;  // 1 for the best
    std::string userId;
    std::int64_t value = 0;
};

struct PlayerProfile {
    std::string id;
    std::string userName;
};

enum class DataSource { CacheOrNetwork, NetworkOnly };
enum class ConflictPolicy { MostRecentlySaved, LongestPlaytime };

struct Snapshot {
    std::string name;
    std::string fileName;
};

struct GamesConfig {
    bool savedGames = false;
    bool debugLog = false;
    std::string defaultLeaderboard;
};

// The platform's games service: sign-in, leaderboards and saved games. Answers come through the
// callbacks on the game thread at the start of a later frame, never inside the call; a callback
// that may outlive its asker should be wrapped with whileAlive().
class GamesService : public Service {
public:
    using Done = std::function<void(GamesStatus)>;
    using ScoresDone = std::function<void(GamesStatus, std::vector<LeaderboardScore>)>;
    using ProfilesDone = std::function<void(GamesStatus, std::vector<PlayerProfile>)>;
    using SnapshotDone = std::function<void(GamesStatus, Snapshot)>;
    using DataDone = std::function<void(GamesStatus, std::string)>;

    virtual bool isSupported() const = 0;
    // Saved games, debug log and the leaderboard the service's own screen opens on.
    virtual void configure(const GamesConfig& config) = 0;

    virtual void signIn(Done done) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signOut() = 0;
    // The signed-in account ("" when signed out).
    virtual std::string userName() const = 0;
    virtual std::string userId() const = 0;

    virtual void reportScore(const std::string& leaderboard, std::int64_t value, Done done) = 0;
    // The best scores, best first.
    virtual void loadTopScores(const std::string& leaderboard, ScoresDone done) = 0;
    // The profiles of those ids the service knows, in the order asked.
    virtual void loadProfiles(const std::vector<std::string>& ids, ProfilesDone done) = 0;
    // The service's own leaderboard screen; "" for the configured default. Nothing when signed out.
    virtual void showLeaderboardUI(const std::string& leaderboard = {}) = 0;

    // Saved games by name (a bare file name). A slot never written reads as zero bytes.
    virtual void openSnapshot(const std::string& name, DataSource source, ConflictPolicy policy,
                              SnapshotDone done) = 0;
    virtual void readSnapshot(const Snapshot& snapshot, DataDone done) = 0;
    virtual void commitSnapshot(const Snapshot& snapshot, const std::string& data, const std::string& description,
                                Done done) = 0;
};

// A service kept in the data folder ("GamesService/": the leaderboards and players in
// "state.json", saved games under "Snapshots/"), or in memory when the App has no data folder.
// It is reachable while the device is online and no outage is switched on; otherwise every call
// fails with NoNetwork or ServiceUnavailable.
class HeadlessGamesService : public GamesService {
public:
    explicit HeadlessGamesService(std::function<bool()> online = [] { return true; });
    ~HeadlessGamesService() override;

    bool isSupported() const override { return supported_; }
    void configure(const GamesConfig& config) override { config_ = config; }
    void signIn(Done done) override;
    bool isSignedIn() const override { return signedIn_; }
    void signOut() override { signedIn_ = false; }
    std::string userName() const override { return signedIn_ ? account_.userName : std::string(); }
    std::string userId() const override { return signedIn_ ? account_.id : std::string(); }
    void reportScore(const std::string& leaderboard, std::int64_t value, Done done) override;
    void loadTopScores(const std::string& leaderboard, ScoresDone done) override;
    void loadProfiles(const std::vector<std::string>& ids, ProfilesDone done) override;
    void showLeaderboardUI(const std::string& leaderboard) override;
    void openSnapshot(const std::string& name, DataSource source, ConflictPolicy policy, SnapshotDone done) override;
    void readSnapshot(const Snapshot& snapshot, DataDone done) override;
    void commitSnapshot(const Snapshot& snapshot, const std::string& data, const std::string& description,
                        Done done) override;

    // Steering.
    void setSupported(bool supported) { supported_ = supported; }
    void setNetworkAvailable(bool available) { network_ = available; }
    void setOutage(bool outage) { outage_ = outage; }
    // Whether the player accepts the sign-in.
    void setSignInAccepted(bool accepted) { signInAccepted_ = accepted; }
    void setAccount(std::string id, std::string userName);
    // Seconds of real time before an answer; 0 answers on the next frame.
    void setResponseDelay(float seconds) { delay_ = seconds; }
    void setTopScoreCount(int count) { topCount_ = count; }
    void addPlayer(const std::string& id, const std::string& userName);
    // Sets a player's score outright (the player is added when unknown).
    void setScore(const std::string& leaderboard, const std::string& id, std::int64_t value);

    // Recorded.
    const GamesConfig& config() const { return config_; }
    int signInRequests() const { return signInRequests_; }
    const std::vector<std::string>& leaderboardScreens() const { return leaderboardScreens_; }
    std::optional<std::string> snapshotDescription(const std::string& name) const;
    // What a slot holds now; nothing for a slot never written.
    std::optional<std::string> snapshotData(const std::string& name) const;

    void frameBegin() override { queue_.pump(); }

private:
    struct Entry {
        std::string id;
        std::int64_t value = 0;
    };
    GamesStatus reachable() const;
    GamesStatus signedInAndReachable() const;
    void loadState();
    void saveState();
    std::optional<std::filesystem::path> snapshotFile(const std::string& name) const;
    std::optional<std::filesystem::path> stateFile() const;
    bool writeSnapshot(const std::string& name, const std::string& data);

    std::function<bool()> online_;
    EventQueue queue_;
    float delay_ = 0.f;
    bool supported_ = true;
    bool network_ = true;
    bool outage_ = false;
    bool signInAccepted_ = true;
    bool signedIn_ = false;
    PlayerProfile account_{"player-0001", "Player"};
    GamesConfig config_;
    int topCount_ = 25;
    int signInRequests_ = 0;
    std::vector<std::string> leaderboardScreens_;

    bool stateLoaded_ = false;
    std::vector<PlayerProfile> players_;
    std::map<std::string, std::vector<Entry>, std::less<>> boards_;
    std::map<std::string, std::string, std::less<>> memorySnapshots_;  // without a data folder
    std::map<std::string, std::string, std::less<>> descriptions_;
};

}  // namespace platform
