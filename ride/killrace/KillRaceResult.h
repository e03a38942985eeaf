#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ride/killrace/KillRace.h"

namespace engine {
class Animation;
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

// The kill race's result window as the lobby and the ride both show it: the places, the prize
// the player's place wins, the videos that save a fourth place or raise a prize, taking the prize
// and its countdown. The buttons are wired to these operations by the scene data.
class KillRaceResult : public engine::Component {
public:
    using RacePlayerData = killrace::RacePlayerData;

    engine::Ref<engine::Object> timeRaceResult;
    engine::Ref<engine::Text> raceResultText;
    std::vector<engine::Ref<engine::Image>> resultPlayersHead;
    std::vector<engine::Ref<engine::Object>> resultYouLabel;
    std::vector<engine::Ref<engine::Animation>> resultPlayerAnimation;
    engine::Ref<engine::Button> getPrizeBtn, upgradePrizeBtn, soCloseBtn, closeResultBtn;
    engine::Ref<engine::Animation> firstAnim, secondAnim, thirdAnim;
    int currPrizeLevel = killrace::kNoPrize;
    float minKillPerMin = 3.3f;
    engine::Ref<engine::Object> resultPanel, prizePanel;
    std::vector<engine::Ref<engine::Object>> bigPrizes;
    std::vector<engine::Ref<engine::Text>> bigPrizesTimeTxt;
    engine::Ref<engine::Text> bigPrizeTime;
    int raceTimeInMin = 30;
    int racePrizeTimeInMin = 30;
    std::string currVideoReward;

    void OnClickGetPrizeBtn();
    void OnClickSoCloseBtn();
    void OnClickUpgradePrizeBtn();
    void OnRewardVideoComplete(bool complete);
    virtual void CloseTimeRaceResult();
    virtual void SetPrizeModelVisible(bool /*show*/) {}

    // The player's avatar, 1-based; one is drawn and kept when the player has none.
    int GetHeadIconIndex(bool isUpdateNum);
    void ChangeHeadIconIndex(int index);

    static constexpr const char* kCountdownRoutine = "PrizeCountdown";

protected:
    void onFrame() override;

    // Fills the places and the prize of the final standings and opens the window on them.
    void showResult(const std::vector<RacePlayerData>& standings);
    // Avatar `headId` (0-based) in `head`; an index outside the avatars shows the placeholder.
    static void showHead(const engine::Ref<engine::Image>& head, int headId);

private:
    void refreshButtons();
    void highlightPrize();
    void askVideo(const char* reward);
    engine::Routine prizeCountdown();
};
