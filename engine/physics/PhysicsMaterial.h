#pragma once

namespace engine {

// Surface of a collider. Two touching surfaces use the mean friction and the larger bounciness.
struct PhysicsMaterial {
    float friction = 0.6f;    // Coulomb coefficient, static and sliding alike
    float bounciness = 0.f;   // 0: no bounce, 1: keeps the whole approach speed
};

}  // namespace engine
