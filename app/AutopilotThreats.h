#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace app {

// What flies at the bike and can be ridden around: jeep rockets and helicopter missiles that fly
// straight (a homing missile follows the bike and is not worth a swerve), and falling rockets
// standing over the road. Each is kept as where it crosses the bike's path.
class AutopilotThreats {
public:
    // Finds the live ones and works out where each meets the bike riding at `speed` (m/s). Not
    // fighting, a rival riding alongside counts as one too: the bike keeps out of its kicks' reach.
    void update(const glm::vec3& bike, float speed, bool shunRivals);
    // Metres ahead to the first threat whose path meets [left, right] across the road, or
    // `lookAhead` when none does.
    float clearAhead(float left, float right, float lookAhead) const;
    bool any() const { return !threats_.empty(); }
    // Whether the bike (half as wide as `halfWidth`) can steer over to `lane` now: no rival rides
    // beside it in between, and no threat about to meet it lies across the way (unless the bike is
    // in its path already and the way leads out of it).
    bool reachable(float bikeX, float lane, float halfWidth) const;
    // With the bike in the path of a threat about to meet it: the nearest place across the road,
    // between `leftmost` and `rightmost`, out of that path.
    std::optional<float> escape(float bikeX, float halfWidth, float leftmost, float rightmost) const;

private:
    struct Threat {
        float left, right;  // across the road, where it flies until it crosses the bike's z
        float ahead;      // metres the bike rides until they meet
    };
    std::vector<Threat> threats_;
    std::vector<float> besideX_;  // rivals alongside the bike, across the road
};

}  // namespace app
