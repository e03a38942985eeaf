#pragma once
// What junction and oncoming cars share: their sound and their wheels.
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Component;
}  // namespace engine

namespace junction {

// Pauses and disables the sound source of `car`.
void silence(engine::Object& car);
// Turns the four wheels by `degrees` about z (a bike or a "Low" car) or x.
void spin(const engine::Ref<engine::Object>* wheels[4], bool aboutZ, float degrees);
// The z of the player object, or `fallback`.
float playerZ(const engine::Ref<engine::Object>& player, float fallback);

}  // namespace junction
