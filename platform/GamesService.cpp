/*
 * Plays the part of an online games service with local data: sign-in, leaderboards and saved
 * games. Requests that take a callback are posted to queue_ with delay_, and their status is
 * worked out when the work runs, not when it is asked for. Players and scores are loaded from one
 * JSON file before use and written back whole after a change. Snapshot bytes go into files of
 * their own, or into memory when there is no data folder.
 */
#include "platform/GamesService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace platform {
namespace {
constexpr const char* kFolder = "GamesService";
constexpr const char* kSnapshotFolder = "GamesService/Snapshots";
constexpr const char* kStateFile = "state.json";

// Asked on each use, not remembered. Without a data folder, snapshots stay in memorySnapshots_ and
// the state file is neither read nor written.
bool usesDataFolder() { return !Files().dataFolder().empty(); }
}  // namespace

const char* toString(GamesStatus status) {
    switch (status) {
        case GamesStatus::Success: return "Success";
        case GamesStatus::NotSignedIn: return "NotSignedIn";
        case GamesStatus::Canceled: return "Canceled";
        case GamesStatus::NoNetwork: return "NoNetwork";
        case GamesStatus::ServiceUnavailable: return "ServiceUnavailable";
        case GamesStatus::InvalidArgument: return "InvalidArgument";
        case GamesStatus::Unsupported: return "Unsupported";
        case GamesStatus::InternalError: return "InternalError";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new status lacks its case.
    return "?";
}

// `online` is called without a test for emptiness on later reachability checks, so it must hold a
// callable.
HeadlessGamesService::HeadlessGamesService(std::function<bool()> online) : online_(std::move(online)) {}

HeadlessGamesService::~HeadlessGamesService() = default;

GamesStatus HeadlessGamesService::reachable() const {
    // The order decides which trouble is reported when several apply: no support hides a missing
    // network, and a missing network hides an outage.
    if (!supported_) return GamesStatus::Unsupported;
    if (!network_ || !online_()) return GamesStatus::NoNetwork;
    if (outage_) return GamesStatus::ServiceUnavailable;
    return GamesStatus::Success;
}

GamesStatus HeadlessGamesService::signedInAndReachable() const {
    // Tested first, so a signed-out player who is also offline gets NotSignedIn, not NoNetwork.
    if (!signedIn_) return GamesStatus::NotSignedIn;
    return reachable();
}

void HeadlessGamesService::setAccount(std::string id, std::string userName) {
    // Changes neither signedIn_ nor the player list; the new account joins players_ at its next
    // successful sign-in.
    account_ = {std::move(id), std::move(userName)};
}

// ---- sign-in ----

void HeadlessGamesService::signIn(Done done) {
    // Counted when asked, so requests that later fail or are cancelled are included.
    ++signInRequests_;
    queue_.post(delay_, [this, done = std::move(done)] {
        GamesStatus status = reachable();
        // Refusal by the player only shows when the service could be reached; otherwise the
        // reachability status stands. A failed attempt leaves signedIn_ as it was.
        if (status == GamesStatus::Success && !signInAccepted_) status = GamesStatus::Canceled;
        if (status == GamesStatus::Success) {
            signedIn_ = true;
            // The account is read when the answer is due, so a setAccount made during the delay
            // decides who is signed in.
            addPlayer(account_.id, account_.userName);
        }
        if (done) done(status);
    });
}

// ---- leaderboards ----

void HeadlessGamesService::addPlayer(const std::string& id, const std::string& userName) {
    // Loading must come before the change: saveState writes the whole lists, and saving without
    // the stored entries would wipe them from the file.
    loadState();
    auto it = std::find_if(players_.begin(), players_.end(), [&](const PlayerProfile& p) { return p.id == id; });
    if (it == players_.end()) players_.push_back({id, userName});
    else it->userName = userName;
    saveState();
}

void HeadlessGamesService::setScore(const std::string& leaderboard, const std::string& id, std::int64_t value) {
    loadState();
    // An unknown player is added with the id as name, so that loadProfiles can find everyone given
    // a score here.
    if (std::none_of(players_.begin(), players_.end(), [&](const PlayerProfile& p) { return p.id == id; }))
        players_.push_back({id, id});
    auto& entries = boards_[leaderboard];
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it == entries.end()) entries.push_back({id, value});
    else it->value = value;
    saveState();
}

void HeadlessGamesService::reportScore(const std::string& leaderboard, std::int64_t value, Done done) {
    // The arguments are captured by copy because the caller's strings may be gone when the work
    // runs.
    queue_.post(delay_, [this, leaderboard, value, done = std::move(done)] {
        GamesStatus status = signedInAndReachable();
        // Checked after the status, so an empty name is reported as InvalidArgument only to a
        // signed-in player who can reach the service.
        if (status == GamesStatus::Success && leaderboard.empty()) status = GamesStatus::InvalidArgument;
        if (status == GamesStatus::Success) {
            loadState();
            auto& entries = boards_[leaderboard];
            auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == account_.id; });
            // A leaderboard keeps each player's best.
            if (it == entries.end()) entries.push_back({account_.id, value});
            else it->value = std::max(it->value, value);
            saveState();
        }
        if (done) done(status);
    });
}

void HeadlessGamesService::loadTopScores(const std::string& leaderboard, ScoresDone done) {
    queue_.post(delay_, [this, leaderboard, done = std::move(done)] {
        std::vector<LeaderboardScore> scores;
        const GamesStatus status = signedInAndReachable();
        if (status == GamesStatus::Success) {
            loadState();
            // Looked up with find, since operator[] would create the board. An unknown board
            // answers Success with no scores.
            if (auto it = boards_.find(leaderboard); it != boards_.end()) {
                // Sorts a copy, so the stored order stays put and equal scores keep that order.
                // Ranks are positions and are not shared: 50, 90, 50 become rank 1 with 90, then
                // ranks 2 and 3 with 50 each.
                std::vector<Entry> sorted = it->second;
                std::stable_sort(sorted.begin(), sorted.end(),
                                 [](const Entry& a, const Entry& b) { return a.value > b.value; });
                for (std::size_t i = 0; i < sorted.size() && static_cast<int>(i) < topCount_; ++i)
                    scores.push_back({static_cast<int>(i) + 1, sorted[i].id, sorted[i].value});
            }
        }
        if (done) done(status, std::move(scores));
    });
}

void HeadlessGamesService::loadProfiles(const std::vector<std::string>& ids, ProfilesDone done) {
    queue_.post(delay_, [this, ids, done = std::move(done)] {
        std::vector<PlayerProfile> profiles;
        const GamesStatus status = signedInAndReachable();
        if (status == GamesStatus::Success) {
            loadState();
            // The answer follows the order of `ids`, repeats a profile for a repeated id and
            // leaves out unknown ones. It can be shorter than the request, so callers must match
            // by id, not by position.
            for (const std::string& id : ids) {
                auto it = std::find_if(players_.begin(), players_.end(), [&](const PlayerProfile& p) { return p.id == id; });
                if (it != players_.end()) profiles.push_back(*it);
            }
        }
        if (done) done(status, std::move(profiles));
    });
}

void HeadlessGamesService::showLeaderboardUI(const std::string& leaderboard) {
    // Acts at once, without the queue, and merely records which board was asked for. Signed out,
    // nothing is recorded.
    if (!signedIn_) return;
    leaderboardScreens_.push_back(leaderboard.empty() ? config_.defaultLeaderboard : leaderboard);
}

// ---- saved games ----

std::optional<std::filesystem::path> HeadlessGamesService::snapshotFile(const std::string& name) const {
    const Files files;
    const auto folder = files.dataPath(kSnapshotFolder);
    // join refuses names that are not bare, so a slot name cannot choose another folder.
    return folder ? files.join(*folder, name) : std::nullopt;
}

std::optional<std::string> HeadlessGamesService::snapshotData(const std::string& name) const {
    // Tested ahead of both stores, so a bad name gives nothing in memory as well, and does so
    // without the error join would log.
    if (!Files::isBareName(name)) return std::nullopt;
    if (!usesDataFolder()) {
        auto it = memorySnapshots_.find(name);
        return it != memorySnapshots_.end() ? std::optional<std::string>(it->second) : std::nullopt;
    }
    const auto file = snapshotFile(name);
    return file ? Files().read(*file) : std::nullopt;
}

bool HeadlessGamesService::writeSnapshot(const std::string& name, const std::string& data) {
    // The name is not checked on this branch; commitSnapshot has done so before calling.
    if (!usesDataFolder()) {
        memorySnapshots_[name] = data;
        return true;
    }
    const auto file = snapshotFile(name);
    return file && Files().write(*file, data);
}

std::optional<std::string> HeadlessGamesService::snapshotDescription(const std::string& name) const {
    // saveState does not write the descriptions, so a slot left on disk by an earlier run has
    // bytes but no description until it is committed again.
    auto it = descriptions_.find(name);
    return it != descriptions_.end() ? std::optional<std::string>(it->second) : std::nullopt;
}

// The data source and conflict policy are ignored. Opening touches no storage, so success does not
// mean that the slot has been written before.
void HeadlessGamesService::openSnapshot(const std::string& name, DataSource, ConflictPolicy, SnapshotDone done) {
    queue_.post(delay_, [this, name, done = std::move(done)] {
        GamesStatus status = signedInAndReachable();
        if (status == GamesStatus::Success && !config_.savedGames) status = GamesStatus::Unsupported;
        if (status == GamesStatus::Success && !Files::isBareName(name)) status = GamesStatus::InvalidArgument;
        Snapshot snapshot;
        if (status == GamesStatus::Success) snapshot = {name, name};
        if (done) done(status, std::move(snapshot));
    });
}

void HeadlessGamesService::readSnapshot(const Snapshot& snapshot, DataDone done) {
    // Takes only the file name from the snapshot, which need not live until the work runs.
    queue_.post(delay_, [this, name = snapshot.fileName, done = std::move(done)] {
        GamesStatus status = signedInAndReachable();
        if (status == GamesStatus::Success && !Files::isBareName(name)) status = GamesStatus::InvalidArgument;
        std::string data;
        // A slot never written holds no bytes: it reads as empty, not as missing.
        if (status == GamesStatus::Success) data = snapshotData(name).value_or(std::string());
        if (done) done(status, std::move(data));
    });
}

void HeadlessGamesService::commitSnapshot(const Snapshot& snapshot, const std::string& data,
                                          const std::string& description, Done done) {
    queue_.post(delay_, [this, name = snapshot.fileName, data, description, done = std::move(done)] {
        GamesStatus status = signedInAndReachable();
        if (status == GamesStatus::Success && !Files::isBareName(name)) status = GamesStatus::InvalidArgument;
        if (status == GamesStatus::Success) {
            // The description changes only once the bytes are stored, so a failed write keeps the
            // old one.
            if (writeSnapshot(name, data)) descriptions_[name] = description;
            else status = GamesStatus::InternalError;
        }
        if (done) done(status);
    });
}

// ---- state file ----

std::optional<std::filesystem::path> HeadlessGamesService::stateFile() const {
    const Files files;
    const auto folder = files.dataPath(kFolder);
    return folder ? files.join(*folder, kStateFile) : std::nullopt;
}

void HeadlessGamesService::loadState() {
    if (stateLoaded_) return;
    // Set before reading, so the file is tried once at most. A second load would append the same
    // players and scores again.
    stateLoaded_ = true;
    if (!usesDataFolder()) return;
    const auto file = stateFile();
    const auto text = file ? Files().read(*file) : std::nullopt;
    if (!text) return;
    const auto json = parseJson(*text, "games service state");
    if (!json || !json->is_object()) return;
    // at() and get() throw on a missing key or a wrong type. One bad entry empties both lists, so
    // a half-read state is never used.
    try {
        if (const auto players = json->find("players"); players != json->end())
            for (const auto& p : *players)
                players_.push_back({p.at("id").get<std::string>(), p.at("name").get<std::string>()});
        if (const auto boards = json->find("leaderboards"); boards != json->end())
            for (const auto& [board, entries] : boards->items())
                for (const auto& e : entries)
                    boards_[board].push_back({e.at("id").get<std::string>(), e.at("value").get<std::int64_t>()});
    } catch (const nlohmann::json::exception& e) {
        engine::Log::error(std::string("games service state unreadable: ") + e.what());
        players_.clear();
        boards_.clear();
    }
}

void HeadlessGamesService::saveState() {
    if (!usesDataFolder()) return;
    nlohmann::json json;
    // Set explicitly so that an empty list is written as [] and not as null; the same goes for the
    // boards below.
    json["players"] = nlohmann::json::array();
    for (const auto& p : players_) json["players"].push_back({{"id", p.id}, {"name", p.userName}});
    json["leaderboards"] = nlohmann::json::object();
    for (const auto& [board, entries] : boards_) {
        auto& list = json["leaderboards"][board] = nlohmann::json::array();
        for (const auto& e : entries) list.push_back({{"id", e.id}, {"value", e.value}});
    }
    if (const auto file = stateFile()) Files().write(*file, json.dump(2));
}

}  // namespace platform
