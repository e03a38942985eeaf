#pragma once
// Sequential impulses over velocity rows: contacts, friction, wheel suspension and grip.
#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace engine {

struct SolverBody {
    glm::vec3 v{0.f}, w{0.f};
    glm::vec3 invMass{0.f};     // per world axis; 0 on frozen axes and for kinematic bodies
    glm::mat3 invInertia{0.f};  // world space, frozen axes removed
    glm::vec3 com{0.f};
};

// One scalar constraint: the relative velocity of body a against body b (−1: the immovable world)
// along `n` at the given points is pushed toward `target`, within [lo, hi] of accumulated impulse.
struct SolverRow {
    int a = -1, b = -1;
    glm::vec3 n{0.f};
    glm::vec3 angA{0.f}, angB{0.f};  // r × n
    // What a unit impulse does to each body's velocities.
    glm::vec3 linA{0.f}, spinA{0.f}, linB{0.f}, spinB{0.f};
    float mass = 0.f;
    float target = 0.f;
    float lo = 0.f, hi = std::numeric_limits<float>::infinity();
    float accum = 0.f;
    int limitRow = -1;      // friction: |impulse| ≤ mu × that row's impulse
    float mu = 0.f;
    float massScale = 1.f;  // soft rows (springs) scale their mass and bleed their impulse
    float impulseScale = 0.f;
};

class Solver {
public:
    explicit Solver(std::vector<SolverBody>& bodies) : bodies_(bodies) {}

    // Adds a row acting at world points pa (on a) and pb (on b); returns its index.
    int add(int a, int b, const glm::vec3& n, const glm::vec3& pa, const glm::vec3& pb);
    SolverRow& row(int i) { return rows_[static_cast<std::size_t>(i)]; }
    // Relative velocity along the row now.
    float velocity(const SolverRow& r) const {
        float v = 0.f;
        if (r.a >= 0) v += glm::dot(r.n, bodies_[static_cast<std::size_t>(r.a)].v) + glm::dot(r.angA, bodies_[static_cast<std::size_t>(r.a)].w);
        if (r.b >= 0) v -= glm::dot(r.n, bodies_[static_cast<std::size_t>(r.b)].v) + glm::dot(r.angB, bodies_[static_cast<std::size_t>(r.b)].w);
        return v;
    }
    // An impulse along `n` at a world point of one body, outside any row (a motor's push).
    void push(int body, const glm::vec3& n, const glm::vec3& point, float impulse);
    // Makes the row a spring-damper toward target error `error` (< 0: compressed).
    void soften(int i, float error, float hertz, float dampingRatio, float dt);
    void applyImpulse(const SolverRow& r, float impulse) {
        if (r.a >= 0) {
            SolverBody& A = bodies_[static_cast<std::size_t>(r.a)];
            A.v += r.linA * impulse;
            A.w += r.spinA * impulse;
        }
        if (r.b >= 0) {
            SolverBody& B = bodies_[static_cast<std::size_t>(r.b)];
            B.v -= r.linB * impulse;
            B.w -= r.spinB * impulse;
        }
    }
    void solve(int iterations);
    void clear() { rows_.clear(); }
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<SolverBody>& bodies_;
    std::vector<SolverRow> rows_;
};

}  // namespace engine
