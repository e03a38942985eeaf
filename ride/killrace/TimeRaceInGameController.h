#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The kill race as a ride asks it: the knock-outs it counts, this level's standings and the
// finished race's result. The race itself comes with the kill race; until a ride carries one,
// nothing is counted or shown.
class TimeRaceInGameController : public engine::Component {
public:
    static engine::Ref<TimeRaceInGameController> Instance;  // defined beside its reset

    // A race is running; only then does a knock-out count for it.
    virtual bool IsInTimeRace() { return false; }
    virtual void IncreaseKill() {}
    virtual void ShowLevelFinishedResult() {}
    virtual void HideLevelFinishedResult() {}
    // True when it opened the finished race's result window.
    virtual bool CheckTimeRaceResult() { return false; }

protected:
    void onCreate() override { Instance = this; }
    void onDestroy() override { engine::clearIfSelf(Instance, this); }
};
