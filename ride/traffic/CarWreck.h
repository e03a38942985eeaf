#pragma once
// A traffic car group as hits see it: the collider's parent is the car, the car's parent the group.

namespace engine {
class Object;
}
class startMove;

namespace carwreck {

// The group that a car collider belongs to, or none when the collider does not sit under a car
// under a group.
startMove* groupOf(engine::Object& collider);
// Wrecks the group: shows its wreck (second child), hides the car (first child), marks it hit.
void wreck(startMove& group);

}  // namespace carwreck
