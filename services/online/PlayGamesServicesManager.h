#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/GamesService.h"

// The games service: sign-in at start, the account's name as the player's, the one saved-games
// snapshot kept in step with the cloud-save record, and the kill leaderboard. Every answer of the
// service comes back on a later frame and is dropped once this component is gone.
class PlayGamesServicesManager : public engine::Component {
public:
    // Set when created; cleared when destroyed, whichever manager it points at.
    static engine::Ref<PlayGamesServicesManager> Instance;

    std::string mAutoSaveName;
    static constexpr bool PlayGamesDebugLogsEnabled = true;
    bool mAuthenticating = false;
    bool mIsPlayGamesSupported = false;

    // Signs in; `callback` (may be empty) runs after a successful sign-in. With
    // `checkPlayGamesSupported` it returns silently on a device without the service or network.
    void Authenticate(std::function<void()> callback, bool checkPlayGamesSupported);
    bool Authenticated() const;
    bool Authenticating() const { return mAuthenticating; }
    bool IsPlayGamesSupported() const { return mIsPlayGamesSupported; }

    // Takes the account's name, then reads the snapshot and hands it to the record merge.
    void LoadFromCloud();
    // Writes the current record to the snapshot.
    void SaveToCloud();
    void ReportTotalKills(int killNum);
    void ShowNativeLeaderboardUI();
    void SignOut();
    void UpdateDisplayName(const std::string& name, bool isMust);
    // The player's name, and a new local save version so the cloud copy gets it.
    void SetSelfName(const std::string& name);
    void ChangeHeadIconIndex(int index);
    void LoadRankInfo() {}

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    template <class... Args>
    auto answer(void (PlayGamesServicesManager::*handler)(Args...));
    void OnOpenedForReading(platform::GamesStatus status, platform::Snapshot snapshot);
    void OnSnapshotRead(platform::GamesStatus status, std::string data);
    void OnOpenedForWriting(platform::GamesStatus status, platform::Snapshot snapshot);
    void OnSnapshotWritten(platform::GamesStatus status);
    void OnReportKillsFinished(platform::GamesStatus status);

    std::string mSaveDescription;
};
