/*
 * Plays clips and puts costume textures on a rival's child models, and steers a rival around the
 * nearest car. CarDodge holds references to its caller's fields, so a dodge lasts from one frame
 * to the next although the struct does not: steer picks a side and raises avoidCar, then move
 * eases toward xPosition and lowers the flag on arrival.
 */
#include "combat/rivals/older/OlderRiding.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace olderriding {

void play(const engine::Object& root, const char* model, const char* clip) {
    if (const engine::Object* m = root.findChild(model))
        if (auto* clips = m->getComponent<engine::Animation>(); clips && clips->hasClip(clip)) clips->play(clip);
}

void dress(const engine::Object& root, const char* model, const char* mesh, const std::vector<engine::Texture>& looks,
           int costume) {
    // An empty list makes every index out of range, so a rival without looks keeps its own
    // texture.
    if (costume < 0 || costume >= static_cast<int>(looks.size())) return;
    const engine::Object* m = root.findChild(model);
    engine::Object* part = m ? m->findDeep(mesh) : nullptr;
    if (auto* renderer = part ? part->getComponent<engine::Renderer>() : nullptr)
        renderer->material().setMainTexture(looks[static_cast<std::size_t>(costume)]);
}

void CarDodge::steer(const glm::vec3& at) {
    engine::Object* car = nearestAhead("car", at, dist);
    targetObj = car;
    if (!car || dist <= 0.f || dist > 35.f) return;
    const float cx = car->transform().position().x;
    const float d = at.x - cx;
    const auto playerThere = [&](float toward) {
        return engine::Physics::raycast({at.x + 0.6f, at.y + 1.f, at.z}, {toward, 0.f, 0.f}, 3.f, layerMask, hit) &&
               contains(hit.collider->object().tag(), "Player");
    };
    // With the car at x 2 and the rider at 3, d is 1 and the target is 4.25, or -0.25 when the ray
    // toward higher x finds the player. The flag raised here also shuts the second branch, so a
    // running dodge keeps its side.
    if (d >= 0.f && d <= 2.f && !avoidCar) {
        avoidCar = true;
        xPosition = playerThere(1.f) ? cx - 2.25f : cx + 2.25f;
    }
    if (d >= -2.f && d < 0.f && !avoidCar) {
        avoidCar = true;
        xPosition = playerThere(-1.f) ? cx + 2.25f : cx - 2.25f;
    }
}

void CarDodge::move(engine::Object& rider) const {
    if (!avoidCar) return;
    if (std::abs(easeToward(rider, xPosition, 0.1f) - xPosition) < 0.5f) avoidCar = false;
}

}  // namespace olderriding
