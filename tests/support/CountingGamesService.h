#pragma once
// The headless games service, counting the saved-games calls and able to drop profiles or fail
// commits, for tests of what the game asks of the service.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/GamesService.h"
#include "platform/Platform.h"

namespace sim {

class CountingGamesService : public platform::HeadlessGamesService {
public:
    CountingGamesService() : HeadlessGamesService([] { return platform::systemInfo().online(); }) {}

    // Installs a fresh one in the running App and returns it.
    static CountingGamesService& install() {
        auto service = std::make_unique<CountingGamesService>();
        CountingGamesService& installed = *service;
        platform::services().install(std::move(service));
        return installed;
    }

    int opens = 0, reads = 0, commits = 0;
    // Commits answer with this status instead of writing, when it is not Success.
    platform::GamesStatus commitAnswer = platform::GamesStatus::Success;
    // Players whose profiles the service does not give out.
    std::set<std::string> hiddenProfiles;

    void openSnapshot(const std::string& name, platform::DataSource source, platform::ConflictPolicy policy,
                      SnapshotDone done) override {
        ++opens;
        HeadlessGamesService::openSnapshot(name, source, policy, std::move(done));
    }
    void readSnapshot(const platform::Snapshot& snapshot, DataDone done) override {
        ++reads;
        HeadlessGamesService::readSnapshot(snapshot, std::move(done));
    }
    void commitSnapshot(const platform::Snapshot& snapshot, const std::string& data, const std::string& description,
                        Done done) override {
        ++commits;
        if (commitAnswer == platform::GamesStatus::Success) {
            HeadlessGamesService::commitSnapshot(snapshot, data, description, std::move(done));
            return;
        }
        failedCommits_.push_back(std::move(done));  // answered a frame later, like every answer
    }
    void frameBegin() override {
        HeadlessGamesService::frameBegin();
        auto answers = std::move(failedCommits_);
        failedCommits_.clear();
        for (auto& done : answers)
            if (done) done(commitAnswer);
    }
    void loadProfiles(const std::vector<std::string>& ids, ProfilesDone done) override {
        std::vector<std::string> shown;
        std::copy_if(ids.begin(), ids.end(), std::back_inserter(shown), [&](const std::string& id) { return !hiddenProfiles.count(id); });
        HeadlessGamesService::loadProfiles(shown, std::move(done));
    }

private:
    std::vector<Done> failedCommits_;
};

}  // namespace sim
