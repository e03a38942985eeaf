/*
 * Fills the board from two sides that share one drawing path. The first start requests the scores,
 * then the profiles of their ids, and the second reply sets _profilesLoaded and draws. A click on
 * the tab draws from the held lists if that flag is set and an account is signed in; otherwise it
 * shows the spinner and leaves the drawing to the reply. Drawing joins scores and profiles into
 * three parallel lists, then fills row objects that are kept for the next drawing.
 */
#include "frontend/leaderboard/LeaderBoard.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/GameConfig.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/windows/UIMainController.h"
#include "frontend/leaderboard/LeaderBoardItem.h"
#include "platform/Callback.h"
#include "platform/Platform.h"
#include "services/online/PlayGamesServicesManager.h"

namespace {
int killCount() { return engine::App::current().store().getInt("Killed_Opponent", 0); }

bool signedIn() { return PlayGamesServicesManager::Instance && PlayGamesServicesManager::Instance->Authenticated(); }

engine::Object* objectOf(const engine::Transform* t) { return t ? &t->object() : nullptr; }

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void LeaderBoard::onCreate() {
    method("OnClickHighScoresBtn", &LeaderBoard::OnClickHighScoresBtn);
    const engine::Object& self = object();
    _titleImg = GameUtility::FindDeepChild<engine::Image>(self, kTitleImage);
    _titleTxt = GameUtility::FindDeepChild<engine::Text>(self, kTitleText);
    _headShotBtn = GameUtility::FindDeepChild<engine::Button>(self, kHeadShotButton);
    _rankNumTxt = GameUtility::FindDeepChild<engine::Text>(self, kSelfRankText);
    _playerNameTxt = GameUtility::FindDeepChild<engine::Text>(self, kSelfNameText);
    _rankItemCountTxt = GameUtility::FindDeepChild<engine::Text>(self, kSelfKillNumText);
    _downLoadLeaderBoardTips = objectOf(GameUtility::FindDeepChild(self, kDownloadTips));
    _selfRankItem = objectOf(GameUtility::FindDeepChild(self, kSelfRankItem));
    _nullLeaderboardTips = objectOf(GameUtility::FindDeepChild(self, kNullTips));
    _leaderBoardItemParent = objectOf(GameUtility::FindDeepChild(self, kItemContent));
    setShown(_nullLeaderboardTips, false);
    setShown(_downLoadLeaderBoardTips, false);
    EventTriggerListener::OnClickAddListener(_headShotBtn.get(), [this] { OnClickHighScoresBtn(); });
    EventTriggerListener::OnClickAddListener(GameUtility::FindDeepChild<engine::Button>(self, kBackButton),
                                             [this] { OnClickBackBtn(); });
    EventTriggerListener::OnClickAddListener(GameUtility::FindDeepChild<engine::Button>(self, kOriginalButton),
                                             [this] { OnClickOriginalLeaderBtn(); });
}

// Hides the own row left from an earlier showing; ShowSelfRank brings it back when the board is
// drawn.
void LeaderBoard::onEnable() { setShown(_selfRankItem, false); }

void LeaderBoard::onStart() { DataRefreshAndUpdate(); }

// Old rows are hidden first, so the waiting state shows no earlier data. The click requests
// nothing itself: during a load the spinner turns until GetTopScoreUserInfo draws the board.
void LeaderBoard::OnClickHighScoresBtn() {
    setShown(_selfRankItem, false);
    _currentLeaderBoardType = LeaderBoardType::Kills;
    UpdateLeaderTypeBtnState();
    ClearItemInfo();
    // Both are needed: a player who signed out after the load gets the spinner although the lists
    // are still held.
    if (signedIn() && _profilesLoaded) {
        UpdateGlobalHighScoreLeaderBoard();
        return;
    }
    setShown(_downLoadLeaderBoardTips, true);
    ShowLoadingAnimation();
}

void LeaderBoard::OnClickOriginalLeaderBtn() {
    if (PlayGamesServicesManager::Instance) PlayGamesServicesManager::Instance->ShowNativeLeaderboardUI();
}

void LeaderBoard::OnClickBackBtn() {
    // Off the stack, so the next push shows the board again.
    if (UIMainController::instance) UIMainController::instance->Pop();
    else object().setActive(false);
}

void LeaderBoard::DataRefreshAndUpdate() {
    if (!signedIn()) return;
    PlayGamesServicesManager::Instance->ReportTotalKills(killCount());
    platform::games().loadTopScores(
        GameConfig::killLeaderboardId,
        platform::whileAlive(engine::Ref<LeaderBoard>(this),
                             [](LeaderBoard& board, platform::GamesStatus status, std::vector<platform::LeaderboardScore> scores) {
                                 // A load that fails leaves the board waiting.
                                 if (status == platform::GamesStatus::Success) board.OnRefreshLeaderBoardHighScoreSuccess(scores);
                             }));
}

// Index i means the same score in both lists, and the order received is kept because ranks are
// read from the index. Clearing first makes a repeated load replace the old scores instead of
// adding to them.
void LeaderBoard::OnRefreshLeaderBoardHighScoreSuccess(const std::vector<platform::LeaderboardScore>& scores) {
    _topScoreUserID.clear();
    _topScoreUserScore.clear();
    for (const platform::LeaderboardScore& score : scores) {
        _topScoreUserID.push_back(score.userId);
        _topScoreUserScore.push_back(score.value);
    }
    platform::games().loadProfiles(
        _topScoreUserID,
        platform::whileAlive(engine::Ref<LeaderBoard>(this),
                             [](LeaderBoard& board, platform::GamesStatus status, std::vector<platform::PlayerProfile> profiles) {
                                 // A failed profile load leaves _profilesLoaded as it was, so
                                 // after a first failure the tab still shows the spinner.
                                 if (status == platform::GamesStatus::Success) board.GetTopScoreUserInfo(profiles);
                             }));
}

// Last step of the load. The flag serves later clicks; the drawing here serves a click that came
// too early and left the spinner turning.
void LeaderBoard::GetTopScoreUserInfo(const std::vector<platform::PlayerProfile>& profiles) {
    _leaderBoardHighScoreInfoList = profiles;
    _profilesLoaded = true;
    UpdateGlobalHighScoreLeaderBoard();
}

// Requests nothing, so a later click can call it again to redraw. The three row lists must stay
// the same length, since UpdateLeaderItemInfo reads them by one index.
void LeaderBoard::UpdateGlobalHighScoreLeaderBoard() {
    ShowSelfRank(LeaderBoardType::Kills);
    // Each score with the profile of its own id, in score order; a score whose player the service
    // does not know is left out rather than given the next player's name.
    _leaderBoardInfoList.clear();
    _leaderBoardInfoValue.clear();
    _leaderBoardInfoRank.clear();
    for (std::size_t i = 0; i < _topScoreUserID.size() && i < _topScoreUserScore.size(); ++i) {
        const auto profile = std::find_if(_leaderBoardHighScoreInfoList.begin(), _leaderBoardHighScoreInfoList.end(),
                                          [&](const platform::PlayerProfile& p) { return p.id == _topScoreUserID[i]; });
        if (profile == _leaderBoardHighScoreInfoList.end()) continue;
        _leaderBoardInfoList.push_back(*profile);
        _leaderBoardInfoValue.push_back(_topScoreUserScore[i]);
        // Rank is the place among the scores, not among the rows: with scores for A, B and C and
        // no profile for B, the rows are A with rank 1 and C with rank 3.
        _leaderBoardInfoRank.push_back(static_cast<int>(i) + 1);
    }
    UpdateLeaderBoardType(_leaderBoardInfoList.empty());
}

// Searches the loaded scores, not the rows shown, so a player at index 4 gets 5 even if a score
// above was left out. This agrees with the ranks on the rows.
int LeaderBoard::GetSelfHighScoreRank() const {
    const std::string self = platform::games().userId();
    if (self.empty()) return 0;
    const auto it = std::find(_topScoreUserID.begin(), _topScoreUserID.end(), self);
    return it == _topScoreUserID.end() ? 0 : static_cast<int>(it - _topScoreUserID.begin()) + 1;
}

// The button's second child is the mark of the chosen tab; a button with fewer children has none
// to switch.
void LeaderBoard::UpdateLeaderTypeBtnState() {
    if (!_headShotBtn) return;
    const auto& children = _headShotBtn->object().children();
    if (children.size() > 1) children[1]->setActive(_currentLeaderBoardType == LeaderBoardType::Kills);
}

void LeaderBoard::ClearItemInfo() {
    for (const auto& item : _allLeaderBoardItemList) {
        if (!item) continue;
        item->Clear();
        item->object().setActive(false);
    }
}

// The turning part is the first child of the download tip. Null means the tip is shown without an
// animation.
engine::Transform* LeaderBoard::spinner() const {
    if (!_downLoadLeaderBoardTips || _downLoadLeaderBoardTips->children().empty()) return nullptr;
    return &_downLoadLeaderBoardTips->children().front()->transform();
}

void LeaderBoard::stopLoadingAnimation() {
    if (_loadingTweener.isActive()) _loadingTweener.kill();
}

// The old tween is stopped first: overwriting _loadingTweener while it still runs would lose the
// handle needed to kill it.
void LeaderBoard::ShowLoadingAnimation() {
    stopLoadingAnimation();
    engine::Transform* turning = spinner();
    if (!turning) return;
    turning->setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    _loadingTweener = engine::Tween::localRotateBy(*turning, {0.f, 0.f, 360.f}, 2.f);
    // A full turn ends at the angle it began with, so a restart shows no jump, and linear easing
    // keeps the speed even across the seam.
    _loadingTweener.setEase(engine::Ease::Linear).setLoops(-1, engine::LoopType::Restart);
}

// The rank comes from the loaded scores but the count from the local store, so this count can
// differ from the one on the player's row in the list.
void LeaderBoard::ShowSelfRank(LeaderBoardType type) {
    setShown(_selfRankItem, true);
    if (type != LeaderBoardType::Kills) return;
    const int rank = GetSelfHighScoreRank();
    if (_rankNumTxt) _rankNumTxt->setText(rank > 0 ? std::to_string(rank) : "--");
    if (_playerNameTxt) _playerNameTxt->setText(ArchiveData::GetInstance().GetSelfName());
    if (_rankItemCountTxt) _rankItemCountTxt->setText(std::to_string(killCount()));
}

// Ends the waiting state with one of two results: the empty tip and no rows, or the rows and no
// tip.
void LeaderBoard::UpdateLeaderBoardType(bool isNull) {
    stopLoadingAnimation();
    setShown(_downLoadLeaderBoardTips, false);
    setShown(_nullLeaderboardTips, isNull);
    if (isNull) ClearItemInfo();
    else UpdateLeaderItemInfo();
}

// Rows are added when too few and otherwise reused: with 3 made and 10 wanted, 7 are created; with
// 10 made and 4 wanted, all 10 are hidden and the first 4 shown again.
void LeaderBoard::UpdateLeaderItemInfo() {
    const int wanted = static_cast<int>(_leaderBoardInfoList.size());
    const int made = static_cast<int>(_allLeaderBoardItemList.size());
    if (wanted > made) CreateLeaderBoardItem(wanted - made);
    ClearItemInfo();
    // Bounded by both lists because CreateLeaderBoardItem adds nothing when the template or the
    // parent is missing.
    for (std::size_t k = 0; k < _leaderBoardInfoList.size() && k < _allLeaderBoardItemList.size(); ++k) {
        LeaderBoardItem* item = _allLeaderBoardItemList[k].get();
        if (!item) continue;
        item->object().setActive(true);
        item->Init(_leaderBoardInfoList[k], _leaderBoardInfoRank[k], _leaderBoardInfoValue[k]);
    }
}

// Appends an entry even for a row without a LeaderBoardItem, so the list's size still counts the
// rows made; this is why its users test the entries for null.
void LeaderBoard::CreateLeaderBoardItem(int count) {
    if (!_leaderBoardItem || !_leaderBoardItemParent) return;
    for (int i = 0; i < count; ++i) {
        engine::Object& row = engine::instantiate(*_leaderBoardItem, &_leaderBoardItemParent->transform());
        row.setActive(true);
        row.transform().setLocalPosition({0.f, 0.f, 0.f});
        row.transform().setLocalScale({1.f, 1.f, 1.f});
        row.transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        _allLeaderBoardItemList.emplace_back(row.getComponent<LeaderBoardItem>());
    }
}
