#pragma once
// What the older rival and follower drivers share: the ride state they read, their models' clips
// and costumes, and the traffic they steer around.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"

namespace engine {
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

class heavyBikeTurnControls;

namespace olderriding {

bool contains(const std::string& text, const char* part);
const engine::Object& rootOf(const engine::Object& o);
// The player's rider, or nothing outside a ride.
heavyBikeTurnControls* playerRider();
// The velocity's direction; the zero vector when it barely moves.
glm::vec3 directionOf(const glm::vec3& velocity);
// Plays `clip` alone on the child `model` of `root`; a missing child or clip plays nothing.
void play(const engine::Object& root, const char* model, const char* clip);
// `looks[costume]` on the mesh `mesh` of the child `model`; a costume outside the looks, or a
// missing mesh, changes nothing.
void dress(const engine::Object& root, const char* model, const char* mesh, const std::vector<engine::Texture>& looks,
           int costume);
// The nearest object tagged `tag` with a larger z than `from` (shown or not), and its distance.
engine::Object* nearestAhead(const char* tag, const glm::vec3& from, float& dist);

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

// The rider's motor torque and the player bike's velocity, copied onto a rival that waits.
void copyPlayer(engine::WheelCollider* own, const engine::WheelCollider* players, engine::Rigidbody* body,
                const engine::Rigidbody* playerBody);

}  // namespace olderriding
