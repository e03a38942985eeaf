#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/windows/UIBaseWindow.h"
#include "frontend/leaderboard/LeaderBoardType.h"
#include "platform/GamesService.h"

namespace engine {
class Button;
class Transform;
class Image;
class Object;
class Text;
}  // namespace engine
class LeaderBoardItem;

// The kill leaderboard window of the lobby: the top scores of the games service, each with its
// player's profile, and the player's own row. The lists are loaded once, when the window first
// starts; later showings reuse them. Without a signed-in account only the spinner turns.
class LeaderBoard : public UIBaseWindow {
public:
    // Names of the children found when the window is created.
    static constexpr const char* kTitleImage = "Image_TitleImage";
    static constexpr const char* kTitleText = "Text_Title";
    static constexpr const char* kHeadShotButton = "GloabalHeadShotBtn";
    static constexpr const char* kSelfRankText = "Text_SelfRank";
    static constexpr const char* kSelfNameText = "Text_SelfName";
    static constexpr const char* kSelfKillNumText = "Text_SelfKillNum";
    static constexpr const char* kDownloadTips = "DownLoadLeaderBoardTips";
    static constexpr const char* kSelfRankItem = "SelfRankItem";
    static constexpr const char* kNullTips = "NullLeaderboardTips";
    static constexpr const char* kItemContent = "LeaderBoardItemContent";
    // The window's own buttons, wired when it is created.
    static constexpr const char* kBackButton = "Button_LeaderBoardBack";
    static constexpr const char* kOriginalButton = "Button_OriginalLeaderBoard";

    engine::Ref<engine::Image> _titleImg;
    engine::Ref<engine::Text> _titleTxt;
    engine::Ref<engine::Button> _headShotBtn;
    engine::Ref<engine::Text> _rankNumTxt;
    engine::Ref<engine::Text> _playerNameTxt;
    engine::Ref<engine::Text> _rankItemCountTxt;
    engine::Ref<engine::Object> _downLoadLeaderBoardTips;
    engine::Ref<engine::Object> _selfRankItem;
    engine::Ref<engine::Object> _nullLeaderboardTips;
    engine::Ref<engine::Object> _leaderBoardItemParent;
    // The row template (scene data).
    const engine::Object* _leaderBoardItem = nullptr;
    engine::Tween _loadingTweener;
    std::vector<engine::Ref<LeaderBoardItem>> _allLeaderBoardItemList;
    LeaderBoardType _currentLeaderBoardType = LeaderBoardType::Kills;
    std::vector<platform::PlayerProfile> _leaderBoardHighScoreInfoList;
    std::vector<std::string> _topScoreUserID;
    std::vector<std::int64_t> _topScoreUserScore;
    // The rows shown: each score paired with the profile of its id, and the score's rank.
    std::vector<platform::PlayerProfile> _leaderBoardInfoList;
    std::vector<std::int64_t> _leaderBoardInfoValue;
    std::vector<int> _leaderBoardInfoRank;

    // The board tab; the lobby calls it after each push.
    void OnClickHighScoresBtn();
    void OnEnableChooseHighScores() { OnClickHighScoresBtn(); }
    // The games service's own leaderboard screen.
    void OnClickOriginalLeaderBtn();
    void OnClickBackBtn();

    void DataRefreshAndUpdate();
    void OnRefreshLeaderBoardHighScoreSuccess(const std::vector<platform::LeaderboardScore>& scores);
    void GetTopScoreUserInfo(const std::vector<platform::PlayerProfile>& profiles);
    void UpdateGlobalHighScoreLeaderBoard();
    // The local player's 1-based place among the loaded scores, 0 when absent.
    int GetSelfHighScoreRank() const;
    void UpdateLeaderTypeBtnState();
    void ClearItemInfo();
    void ShowLoadingAnimation();
    void ShowSelfRank(LeaderBoardType type);
    void UpdateLeaderBoardType(bool isNull);
    void UpdateLeaderItemInfo();
    void CreateLeaderBoardItem(int count);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    void stopLoadingAnimation();
    engine::Transform* spinner() const;

    // The top scores' profiles have arrived once.
    bool _profilesLoaded = false;
};
