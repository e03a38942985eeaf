#pragma once
// What the older rival and follower drivers share besides the rivals' common riding: their models'
// clips and costumes, and the traffic they steer around.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/rivals/RivalRiding.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"

namespace engine {
class Object;
}  // namespace engine

namespace olderriding {

using namespace rivalriding;

// Plays `clip` alone on the child `model` of `root`; a missing child or clip plays nothing.
void play(const engine::Object& root, const char* model, const char* clip);
// `looks[costume]` on the mesh `mesh` of the child `model`; a costume outside the looks, or a
// missing mesh, changes nothing.
void dress(const engine::Object& root, const char* model, const char* mesh, const std::vector<engine::Texture>& looks,
           int costume);

// A dodge around the nearest car ahead, to the side away from the player: a car within 35 whose
// x lies at most 2 to either side starts one (when none runs), 2.25 past it. Rays toward each
// side tell where the player is.
struct CarDodge {
    bool& avoidCar;
    float& xPosition;
    engine::Ref<engine::Object>& targetObj;
    float& dist;
    engine::RaycastHit& hit;
    int layerMask;

    void steer(const glm::vec3& at);
    // Eases x toward the target; the dodge ends within half a unit of it.
    void move(engine::Object& rider) const;
};

}  // namespace olderriding
