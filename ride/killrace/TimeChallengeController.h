#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The kill race of the lobby. Nothing in a scene carries it yet; the lobby asks it for the race's
// result and invitation only while it is there.
class TimeChallengeController : public engine::Component {
public:
    static inline engine::Ref<TimeChallengeController> Instance;

    // A race is recorded.
    virtual bool IsInTimeRace() { return false; }
    // Shows the result of a recorded race that has ended; true when it did.
    virtual bool CheckTimeRaceResult() { return false; }
    // Shows the invitation when it is allowed; true when it did.
    virtual bool OpenTimeRaceInvitation() { return false; }
};
