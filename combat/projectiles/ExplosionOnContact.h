#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {
class Object;
}

// A vehicle wreck that falls apart: its parts leave it as loose physics bodies, and their drag
// is raised and then dropped one after another.
class ExplosionOnContact : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> ObjectsParts;
    float DragChangeDelay = 0.5f;
    engine::PhysicsMaterial MetallicMat;
    float gMass = 10.f, gAngularDrag = 0.05f, gDrag = 0.f, gMaxAngularVelocity = 7.f;
    float PostExplosionDrag = 2.f, PostExplosionAngularDrag = 2.f;

    void Explode(const glm::vec3& CollisionPosition);

private:
    void onStart() override;
    void onContact(const engine::Contact& contact) override;
    engine::Routine Tweakvelocity();
};
