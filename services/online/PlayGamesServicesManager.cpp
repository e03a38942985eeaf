/*
 * Signs in, then moves the player's record to and from one named snapshot in chains of
 * asynchronous answers. Reading goes from open to read to GamePlayData::DealCloudData; writing
 * goes from open to commit, with the text from GetUploadString. Each step checks its status and
 * stops the chain on failure, though a failed open for reading can start a first save. Both chains
 * share mAutoSaveName, and requests made before sign-in return without effect.
 */
#include "services/online/PlayGamesServicesManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/GamePlayData.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/util/TextCharacters.h"
#include "platform/Callback.h"
#include "platform/DateText.h"
#include "platform/Platform.h"

engine::Ref<PlayGamesServicesManager> PlayGamesServicesManager::Instance;

namespace {
const engine::StaticReset resetPlayGames{[] { PlayGamesServicesManager::Instance.reset(); }};

constexpr const char* kAutoSaveName = "Autosaved";
constexpr const char* kSavedPlayerDataKey = "SavedPlayerData";
constexpr int kLongestName = 24;

engine::KeyValueStore& store() { return engine::App::current().store(); }

std::string statusText(platform::GamesStatus status) { return platform::toString(status); }
}  // namespace

void PlayGamesServicesManager::onCreate() {
    Instance = this;
    mAutoSaveName = kAutoSaveName;
    // Read here because the sign-in in onStart already depends on it.
    mIsPlayGamesSupported = platform::games().isSupported();
    engine::Log::info(std::string("games service supported: ") + (mIsPlayGamesSupported ? "true" : "false"));
}

void PlayGamesServicesManager::onStart() {
    if (LoadingOnces::Instance && LoadingOnces::Instance->DontLogGooglePlay) return;
    // Capturing this is sound because Authenticate runs the callback only from an answer that is
    // dropped once the manager is gone.
    Authenticate([this] { LoadFromCloud(); }, true);
}

void PlayGamesServicesManager::onDestroy() { Instance.reset(); }

bool PlayGamesServicesManager::Authenticated() const { return platform::games().isSignedIn(); }

void PlayGamesServicesManager::Authenticate(std::function<void()> callback, bool checkPlayGamesSupported) {
    if (checkPlayGamesSupported && (!mIsPlayGamesSupported || !platform::systemInfo().online())) return;
    // The flag covers the time between the request and its answer, when the service does not
    // report a signed-in user yet. The callback of an ignored call is not kept and does not run.
    if (Authenticated() || mAuthenticating) {
        engine::Log::warning("Ignoring repeated call to Authenticate().");
        return;
    }
    platform::games().configure({true, PlayGamesDebugLogsEnabled, GameConfig::killLeaderboardId});
    // Raised before the request, so that the answer's reset to false is always the later of the
    // two.
    mAuthenticating = true;
    platform::games().signIn(platform::whileAlive(
        engine::Ref<PlayGamesServicesManager>(this),
        [callback = std::move(callback)](PlayGamesServicesManager& self, platform::GamesStatus status) {
            // Cleared for success and failure alike; otherwise one failed sign-in would block
            // later attempts.
            self.mAuthenticating = false;
            if (status != platform::GamesStatus::Success) {
                engine::Log::warning(std::string("games service sign-in failed: ") + platform::toString(status));
                return;
            }
            if (callback) callback();
        }));
}

// The service's answer, handed to a member of this manager while it lives.
template <class... Args>
auto PlayGamesServicesManager::answer(void (PlayGamesServicesManager::*handler)(Args...)) {
    // Args come from the handler's own signature, so one helper serves answers with a status alone
    // and those with a snapshot or data as well. Arguments arrive by value and are moved on to the
    // handler.
    return platform::whileAlive(engine::Ref<PlayGamesServicesManager>(this),
                                [handler](PlayGamesServicesManager& self, Args... args) { (self.*handler)(std::move(args)...); });
}

void PlayGamesServicesManager::LoadFromCloud() {
    if (!Authenticated()) return;
    // Also raises the local save version, so this happens before the cloud data is read and
    // merged.
    SetSelfName(platform::games().userName());
    platform::games().openSnapshot(mAutoSaveName, platform::DataSource::CacheOrNetwork,
                                   platform::ConflictPolicy::MostRecentlySaved,
                                   answer(&PlayGamesServicesManager::OnOpenedForReading));
}

void PlayGamesServicesManager::OnOpenedForReading(platform::GamesStatus status, platform::Snapshot snapshot) {
    if (status != platform::GamesStatus::Success) {
        engine::Log::warning("snapshot not opened for reading: " + statusText(status));
        // Without the marker no write has been confirmed yet, so the local record is saved as a
        // first copy. With the marker, a failed open uploads nothing.
        if (!store().hasKey(kSavedPlayerDataKey)) SaveToCloud();
        return;
    }
    // Keeps the name the service reports, so that later loads and saves open the same slot.
    mAutoSaveName = snapshot.fileName;
    platform::games().readSnapshot(snapshot, answer(&PlayGamesServicesManager::OnSnapshotRead));
}

void PlayGamesServicesManager::OnSnapshotRead(platform::GamesStatus status, std::string data) {
    if (status != platform::GamesStatus::Success) {
        engine::Log::warning("snapshot not read: " + statusText(status));
        return;
    }
    // A slot never written reads as no bytes: the merge then uploads the local state.
    GamePlayData::DealCloudData(data);
}

void PlayGamesServicesManager::SaveToCloud() {
    if (!Authenticated()) return;
    // A commit needs an opened snapshot, so writing opens its own instead of keeping the one from
    // the read.
    platform::games().openSnapshot(mAutoSaveName, platform::DataSource::CacheOrNetwork,
                                   platform::ConflictPolicy::MostRecentlySaved,
                                   answer(&PlayGamesServicesManager::OnOpenedForWriting));
}

void PlayGamesServicesManager::OnOpenedForWriting(platform::GamesStatus status, platform::Snapshot snapshot) {
    if (status != platform::GamesStatus::Success) {
        engine::Log::warning("snapshot not opened for writing: " + statusText(status));
        return;
    }
    // Kept in a member because OnSnapshotWritten logs it when the later answer arrives.
    mSaveDescription = "Saved Game at " + platform::formatDateTime(platform::now());
    // The record is built only now, so changes made while the snapshot was opening are included.
    platform::games().commitSnapshot(snapshot, GamePlayData::GetUploadString(), mSaveDescription,
                                     answer(&PlayGamesServicesManager::OnSnapshotWritten));
}

void PlayGamesServicesManager::OnSnapshotWritten(platform::GamesStatus status) {
    if (status != platform::GamesStatus::Success) {
        engine::Log::warning("snapshot not written: " + statusText(status));
        return;
    }
    engine::Log::info("Game " + mSaveDescription + " written");
    // Set only after a confirmed write. OnOpenedForReading tests whether the key exists; the value
    // 1 is not read here.
    if (!store().hasKey(kSavedPlayerDataKey)) store().setInt(kSavedPlayerDataKey, 1);
}

void PlayGamesServicesManager::ReportTotalKills(int killNum) {
    // A score reported while signed out is dropped, not queued for later.
    if (!Authenticated()) return;
    platform::games().reportScore(GameConfig::killLeaderboardId, killNum,
                                  answer(&PlayGamesServicesManager::OnReportKillsFinished));
}

void PlayGamesServicesManager::OnReportKillsFinished(platform::GamesStatus status) {
    engine::Log::info(std::string("OnReportKillsFinished : ") +
                      (status == platform::GamesStatus::Success ? "true" : "false"));
}

void PlayGamesServicesManager::ShowNativeLeaderboardUI() {
    if (Authenticated()) platform::games().showLeaderboardUI();
}

void PlayGamesServicesManager::SignOut() {
    if (Authenticated()) platform::games().signOut();
}

void PlayGamesServicesManager::UpdateDisplayName(const std::string& name, bool /*isMust*/) {
    // Counts with text_characters, as the cut below does, so both use the same measure. No
    // characters gives "Player"; "Al" gets three spaces and becomes 5 long; 3 to 24 characters
    // stay as they are; a name of 30 keeps its first 24.
    const int characters = text_characters::count(name);
    std::string shown = name;
    if (characters == 0) shown = "Player";
    else if (characters <= 2) shown = name + "   ";
    else if (characters > kLongestName) shown = text_characters::first(name, kLongestName);
    SetSelfName(shown);
}

void PlayGamesServicesManager::SetSelfName(const std::string& name) {
    // The name is stored first and the version raised after it, so the new version already stands
    // for the new name.
    ArchiveData::GetInstance().SetSelfName(name);
    GamePlayData::AddLocalDataVersion();
}

void PlayGamesServicesManager::ChangeHeadIconIndex(int index) { ArchiveData::GetInstance().SetSelfHeadSpriteIndex(index); }
