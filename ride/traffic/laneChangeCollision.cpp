/*
 * Ends a lane change when the player touches this part, by clearing the direction flags of the
 * parent's newLevelCarMove. Its steer then stops shifting x and eases the tilt back to level.
 */
#include "ride/traffic/laneChangeCollision.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "ride/traffic/newLevelCarMove.h"

namespace {
bool isPlayer(const std::string& tag) {
    // A substring match: any tag containing "Player" counts, "PlayerAttack" included.
    return tag.find("Player") != std::string::npos || tag.find("PlayerAttack") != std::string::npos;
}
}  // namespace

void laneChangeCollision::stop() {
    engine::Object* parent = object().parent();
    if (!parent) return;
    if (auto* car = parent->getComponent<newLevelCarMove>()) car->movingLeft = car->movingRight = false;
}

void laneChangeCollision::onContact(const engine::Contact& contact) {
    if (isPlayer(contact.tag())) stop();
}

void laneChangeCollision::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other.object().tag())) stop();
}
