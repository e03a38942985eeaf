/*
 * Hands static calls straight to whichever PhysicsWorld is current at the time, so no world
 * pointer or setting is kept here. Ray casts may refresh the world's cached shapes before testing,
 * while the gravity and ground calls go directly to its settings.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit, bool includeTriggers) {
    return PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask, includeTriggers, &hit);
}

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      bool includeTriggers) {
    // The null hit makes this a yes-or-no query; the world skips filling in details.
    return PhysicsWorld::current().raycast(origin, direction, maxDistance, layerMask, includeTriggers, nullptr);
}

std::vector<RaycastHit> Physics::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, bool includeTriggers) {
    return PhysicsWorld::current().raycastAll(origin, direction, maxDistance, layerMask, includeTriggers);
}

glm::vec3 Physics::gravity() { return PhysicsWorld::current().gravity(); }
void Physics::setGravity(const glm::vec3& gravity) { PhysicsWorld::current().setGravity(gravity); }
Ground& Physics::ground() { return PhysicsWorld::current().ground(); }

}  // namespace engine
