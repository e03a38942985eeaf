#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The daily login calendar. Nothing in a scene carries it yet; the lobby offers the calendar
// only while it is there and has a reward due.
class DailyRewardSystem : public engine::Component {
public:
    static inline engine::Ref<DailyRewardSystem> Instance;

    virtual bool HasDailyReward() { return false; }
};
