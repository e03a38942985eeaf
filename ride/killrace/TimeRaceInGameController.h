#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ride/killrace/KillRaceResult.h"

// The kill race in a ride, on the level canvas: it counts the player's knock-outs into the race,
// shows the standings at every level end while a race runs (the opponents grown up to that moment,
// the fourth held to the race's pace), and when a level ends after the race is over, the final
// result with the lobby's prize rules.
class TimeRaceInGameController : public KillRaceResult {
public:
    static engine::Ref<TimeRaceInGameController> Instance;  // defined beside its reset

    engine::Ref<engine::Object> timeRaceLevelFinished;
    std::vector<engine::Ref<engine::Object>> prizeModel;
    std::vector<engine::Ref<engine::Image>> levelPlayersHead;
    std::vector<engine::Ref<engine::Object>> levelYouLabel;
    std::vector<engine::Ref<engine::Animation>> levelPlayerAnimation;
    // The picture every place of the standings shows while the device is offline.
    std::string noInternetImg;

    // A race is running; only then does a knock-out count for it.
    virtual bool IsInTimeRace();
    virtual void IncreaseKill();
    virtual void ShowLevelFinishedResult();
    virtual void HideLevelFinishedResult();
    // True when it opened the finished race's result window.
    virtual bool CheckTimeRaceResult();
    void CloseTimeRaceResult() override;
    void SetPrizeModelVisible(bool show) override;

protected:
    void onCreate() override { Instance = this; }
    void onDestroy() override { engine::clearIfSelf(Instance, this); }

private:
    void UpdateTimeRaceLevelFinishedResult();
    void SetTimeRaceResult();
    // The race's keys, or nothing (and the race forgotten) when they do not read back.
    bool readable();
};
