#include "combat/rivals/older/OlderRiding.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

namespace olderriding {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const engine::Object& rootOf(const engine::Object& o) {
    const engine::Object* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

heavyBikeTurnControls* playerRider() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike ? bike->heavyBikeScript.get() : nullptr;
}

glm::vec3 directionOf(const glm::vec3& velocity) {
    const float speed = glm::length(velocity);
    return speed > 0.00001f ? velocity / speed : glm::vec3(0.f);
}

void play(const engine::Object& root, const char* model, const char* clip) {
    if (const engine::Object* m = root.findChild(model))
        if (auto* clips = m->getComponent<engine::Animation>(); clips && clips->hasClip(clip)) clips->play(clip);
}

void dress(const engine::Object& root, const char* model, const char* mesh, const std::vector<engine::Texture>& looks,
           int costume) {
    if (costume < 0 || costume >= static_cast<int>(looks.size())) return;
    const engine::Object* m = root.findChild(model);
    engine::Object* part = m ? m->findDeep(mesh) : nullptr;
    if (auto* renderer = part ? part->getComponent<engine::Renderer>() : nullptr)
        renderer->material().setMainTexture(looks[static_cast<std::size_t>(costume)]);
}

engine::Object* nearestAhead(const char* tag, const glm::vec3& from, float& dist) {
    engine::Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Object* o : engine::findAllWithTag(tag)) {
        const glm::vec3 there = o->transform().position();
        const glm::vec3 d = there - from;
        if (there.z <= from.z || glm::dot(d, d) >= best) continue;
        best = glm::dot(d, d);
        nearest = o;
    }
    dist = nearest ? std::sqrt(best) : 0.f;
    return nearest;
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
    glm::vec3 at = rider.transform().position();
    at.x += (xPosition - at.x) * 0.1f;
    rider.transform().setPosition(at);
    if (std::abs(at.x - xPosition) < 0.5f) avoidCar = false;
}

void copyPlayer(engine::WheelCollider* own, const engine::WheelCollider* players, engine::Rigidbody* body,
                const engine::Rigidbody* playerBody) {
    if (own && players) own->setMotorTorque(players->motorTorque());
    if (body && playerBody) body->setVelocity(playerBody->velocity());
}

}  // namespace olderriding
