#pragma once
#include <array>
#include <vector>

#include "app/AutopilotThreats.h"
#include "engine/core/Ref.h"

namespace engine {
class App;
class Object;
}  // namespace engine
class heavyBikeTurns;

namespace app {

// Rides the bike as a player who only tilts and taps would: it never pauses or boosts. Each frame
// it declines an offer that holds the ride and steers toward the nearest lane with nothing in it
// for the next 40 m (obstacles, cars, a barrier's reach), or, with none clear, the lane whose first
// obstacle is farthest off. Fighting, it swings at a rival within 1.5 m along the road on that
// rival's side and, between swings, punches one on the left and kicks one on the right. At a
// revive offer it revives, or closes the bundle panel that opens without a helmet; otherwise it
// lets the count run out. With a gun it fires whenever the gun can act and a rival is in its
// reach, and closes any bundle panel that opens. Rockets and missiles flying straight, and rockets
// falling onto the road, count as obstacles where their paths cross the bike's.
class Autopilot {
public:
    static constexpr std::array<float, 4> kLanes{1.46f, 2.42f, 3.32f, 4.11f};
    static constexpr float kLookAhead = 40.f;
    static constexpr float kStrikeReach = 1.5f;
    // How far across the road a rival may ride for the hands to reach it.
    static constexpr float kNearestBlow = 0.3f;
    static constexpr float kFarthestBlow = 0.6f;

    struct Options {
        bool combat = false;  // fights the rivals
        bool revive = false;  // takes a revive offer
        bool gun = false;     // fires the equipped gun at a target in reach, closes bundle panels
    };

    Autopilot() = default;
    explicit Autopilot(Options options) : options_(options) {}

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
    void answerRevive(engine::App& app) const;
    void fight(engine::App& app, const heavyBikeTurns& bike);
    void closeBundles(engine::App& app) const;
    // True when it fired this frame.
    bool shoot(engine::App& app, const heavyBikeTurns& bike) const;
    void collectHazards();
    // Metres ahead to the first obstacle in `lane` within the look-ahead, or the look-ahead when none.
    float clearAhead(float lane, float bikeZ) const;
    // No obstacle beside the bike lies between it and `lane`, nor a rival or a threat in the way.
    bool wayClear(float bikeX, float bikeZ, float lane) const;
    float chooseLane(float bikeX, float bikeZ);
    void steer(const heavyBikeTurns& bike, float target) const;

    Options options_;
    bool swungLast_ = false;  // the next blow between swings is a punch or a kick
    std::vector<Hazard> hazards_;
    bool collected_ = false;
    float target_ = 0.f;
    AutopilotThreats threats_;
};

}  // namespace app
