#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class App;
class Object;
}  // namespace engine
class heavyBikeTurns;

namespace app {

// Rides the bike as a player who only tilts and taps would: it never pauses, boosts or fights.
// Each frame it declines an offer that holds the ride and steers toward the nearest lane with
// nothing in it for the next 40 m (obstacles, cars, a barrier's reach), or, with none clear, the
// lane whose first obstacle is farthest off.
class Autopilot {
public:
    static constexpr std::array<float, 4> kLanes{1.46f, 2.42f, 3.32f, 4.11f};
    static constexpr float kLookAhead = 40.f;

    // Call once a frame, before the frame runs.
    void step(engine::App& app);
    // The lane aimed at last; none before the controls come live.
    float targetLane() const { return target_; }

private:
    struct Hazard {
        engine::Ref<engine::Object> object;
        float reach;  // for a barrier: how close the bike may come; 0 for a solid obstacle
    };
    void declineOffers(engine::App& app) const;
    void collectHazards();
    // Metres ahead to the first obstacle in `lane` within the look-ahead, or the look-ahead when none.
    float clearAhead(float lane, float bikeZ) const;
    float chooseLane(float bikeX, float bikeZ);
    void steer(const heavyBikeTurns& bike, float target) const;

    std::vector<Hazard> hazards_;
    bool collected_ = false;
    float target_ = 0.f;
};

}  // namespace app
