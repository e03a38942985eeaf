#pragma once
// Turns the pairs that touch in each step into enter / stay / exit calls on both sides.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

class ContactEvents {
public:
    // The pairs of this step; `normal` points from b toward a, `relativeVelocity` is a's minus b's.
    void addTrigger(Collider& a, std::uint64_t idA, Collider& b, std::uint64_t idB);
    void addContact(Collider& a, std::uint64_t idA, Collider& b, std::uint64_t idB, const glm::vec3& point,
                    const glm::vec3& normal, const glm::vec3& relativeVelocity, float impulse);
    // Compares with the last step and makes the calls.
    void dispatch();
    // `collider` stops taking part now: the other side of each of its pairs hears an exit.
    void colliderLeft(const Collider& collider, bool tellOthers);
    void clear();

private:
    struct Pair {
        std::uint64_t idA = 0, idB = 0;
        bool trigger = false;
        Ref<Collider> a, b;
        glm::vec3 point{0.f}, normal{0.f}, relativeVelocity{0.f};
        float impulse = 0.f;
        bool heardA = false, heardB = false;  // the side was told it entered
        bool ended = false;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Call {
        std::size_t pair;
        bool sideA;
        Kind kind;
    };
    static bool before(const Pair& x, const Pair& y);
    void call(Pair& pair, bool sideA, Kind kind);

    std::vector<Pair> live_;     // after the last dispatch
    std::vector<Pair> current_;  // being gathered this step
    std::vector<Pair> ended_;    // scratch of the pairs that ended this step
    std::vector<Call> calls_;
    // Exits caused by a handler wait until the calls under way are over, so nobody hears an exit
    // before the enter it goes with.
    std::vector<std::pair<Pair, bool>> pendingExits_;  // pair, side a is told
    int depth_ = 0;
    void flushExits();
};

}  // namespace engine
