#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/promotion/PromotionGameManager.h"

namespace engine {
class Button;
class Object;
class RawImage;
class Text;
}  // namespace engine

// An older result window kept for the scenes that carry it: win or lose title, the ride's time
// and distance, a reward counted up, a video that doubles it or skips the level, the promoted
// game and an offer to try a catalogue bike. Nothing in the ride calls it.
class UIFinish : public engine::Component {
public:
    static inline engine::Ref<UIFinish> instance;

    engine::Ref<engine::Object> tryWeaponPlane;  // the bike-trial panel
    engine::Ref<engine::Text> txtReward, txtDistance;
    engine::Ref<engine::Button> btnDoubleReward, btnSkipLevel;
    engine::Ref<engine::Text> gameTimeTxt, killNum, headShotsNum, textPlayContinue, textRestart;
    engine::Ref<engine::Button> buyBtn, _nextBtn, _replyBtn;
    engine::Ref<engine::Object> shopplane;  // the bike catalogue window
    engine::Ref<engine::Object> _title_Win, _title_Lose;
    int rewardCount = 0;
    int currentReward = 0;  // the reward shown now
    bool isUploadNum = false;
    bool isDoubleReward = false;
    bool isHasReward = false;
    engine::Ref<engine::Object> _appPlane;
    engine::Ref<engine::RawImage> _recommentedImg;
    HighlyPromotionGameInfo adhrm;

    // The integer event of the tweening package that the double-reward button raises.
    static constexpr int kDoubleRewardEvent = 19;

    void SetGameEndValue(bool isSuccess, int gameTime, int totalDistance, int totalLaps, int currDistance);
    void SetReward(int rw, bool isDouble);
    void CheckIsHasCanTryWeapon();
    void CheckRewardVideoState();
    void CheckTryWeaponRewardVideoState();
    void OnSkipLevelClicked();
    void OnDoubleClicked();
    void OnClickBuyBtn();
    void ShowAdHighlyRecommented();
    static int GetShowIndex(const std::vector<HighlyPromotionGameInfo>& list);
    void UpdateRecommentedMessage(const HighlyPromotionGameInfo& info);
    void HideAdHighlyRecommented();
    void OnClickOpenBtn();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void stopVideoCheck();
    engine::Routine countReward(int to);
};
