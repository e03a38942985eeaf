/*
 * Solves velocity constraints by repeated impulses on a shared array of bodies. Rows are added
 * first, then given limits, targets or softness through their index, and solve() sweeps them in
 * order, each row seeing the velocities left by the one before.
 */
#include "engine/physics/Solver.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Solver::add(int a, int b, const glm::vec3& n, const glm::vec3& pa, const glm::vec3& pb) {
    SolverRow r;
    r.a = a;
    r.b = b;
    r.n = n;
    float k = 0.f;
    if (a >= 0) {
        const SolverBody& A = bodies_[static_cast<std::size_t>(a)];
        r.angA = glm::cross(pa - A.com, n);
        r.linA = A.invMass * n;
        r.spinA = A.invInertia * r.angA;
        k += glm::dot(n, r.linA) + glm::dot(r.angA, r.spinA);
    }
    if (b >= 0) {
        const SolverBody& B = bodies_[static_cast<std::size_t>(b)];
        r.angB = glm::cross(pb - B.com, n);
        r.linB = B.invMass * n;
        r.spinB = B.invInertia * r.angB;
        k += glm::dot(n, r.linB) + glm::dot(r.angB, r.spinB);
    }
    // k is the velocity change per unit impulse, so its inverse turns a velocity error into an
    // impulse. Two bodies of inverse mass 0.5 pushed through their centres give k = 1. If neither
    // side can move, the mass is 0 and solve() skips the row.
    r.mass = k > 1e-12f ? 1.f / k : 0.f;
    rows_.push_back(r);
    return static_cast<int>(rows_.size()) - 1;
}

// An implicit spring-damper: stable at any step length for the given frequency.
void Solver::soften(int i, float error, float hertz, float dampingRatio, float dt) {
    SolverRow& r = row(i);
    const float omega = 2.f * 3.14159265f * std::max(0.01f, hertz);
    const float zeta = std::max(0.f, dampingRatio);
    const float g = dt * omega * (dt * omega + 2.f * zeta);
    // The two scales add up to 1: a stiffer spring corrects more and bleeds less.
    r.massScale = g / (1.f + g);
    r.impulseScale = 1.f / (1.f + g);
    r.target = -error * omega / (dt * omega + 2.f * zeta);
}

void Solver::push(int body, const glm::vec3& n, const glm::vec3& point, float impulse) {
    SolverBody& b = bodies_[static_cast<std::size_t>(body)];
    b.v += b.invMass * n * impulse;
    b.w += b.invInertia * glm::cross(point - b.com, n) * impulse;
}

void Solver::solve(int iterations) {
    for (int it = 0; it < iterations; ++it) {
        for (SolverRow& r : rows_) {
            if (r.mass == 0.f) continue;
            float lo = r.lo, hi = r.hi;
            if (r.limitRow >= 0) {
                // The limit follows the other row's current total: 10 with mu 0.5 allows -5 to 5.
                // That total must not be negative, or the range would be inverted.
                hi = r.mu * rows_[static_cast<std::size_t>(r.limitRow)].accum;
                lo = -hi;
            }
            const float lambda = -r.mass * r.massScale * (velocity(r) - r.target) - r.impulseScale * r.accum;
            // The total is clamped, not the increment, so a later pass can take impulse back: with
            // a total of 3, a step of -5 and lo 0, -3 is applied.
            const float next = std::clamp(r.accum + lambda, lo, hi);
            const float applied = next - r.accum;
            r.accum = next;
            if (applied != 0.f) applyImpulse(r, applied);
        }
    }
}

}  // namespace engine
