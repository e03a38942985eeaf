#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "ride/killrace/KillRaceResult.h"

// The kill race in the lobby, on the lobby canvas: it invites the player to a race of thirty
// minutes against simulated opponents, starts it, and once the race is over shows the final
// standings and hands out the prize. The lobby asks it, as it opens, for the result and then the
// invitation.
class TimeChallengeController : public KillRaceResult {
public:
    static inline engine::Ref<TimeChallengeController> Instance;
    static inline int maxRefuseTimes = 3;
    // Refusals since the last accepted race, and lobby openings since the last refusal; both
    // live as long as the application runs.
    static inline int refuseTimes = 0;
    static inline int maxWaitCountAfterRefuse = 3;
    static inline int waitCountSinceLastRefuse = 0;

    engine::Ref<engine::Object> timeChallengeInvitation;
    std::vector<engine::Ref<engine::Image>> fakePlayersIcon;
    engine::Ref<engine::Image> yourIcon;
    engine::Ref<engine::Button> startRaceBtn;

    // A race is recorded.
    virtual bool IsInTimeRace();
    // Shows the result of a recorded race that has ended; true when it did.
    virtual bool CheckTimeRaceResult();
    // Shows the invitation when it is allowed; true when it did.
    virtual bool OpenTimeRaceInvitation();
    void StartTimeRace();
    void CloseTimeRaceInvitation(bool accept);
    bool HaveFinishedTimeRace() const;

protected:
    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;

private:
    void drawOpponents();
    void SetTimeRaceResult();
};
