/*
 * Turns a junction car's wheels while rotateTire is set; findTarget sets it when moving the car
 * and carStop clears it when braking. The first turning frame of a car in an opposite pair also
 * starts the oncoming car.
 */
#include "ride/traffic/isMove.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/traffic/JunctionWheels.h"
#include "ride/traffic/oppositeCar.h"

void isMove::onStart() {
    if (!player) player = engine::findWithTag("Player");
    pos = transform().localPosition();
    const engine::Object* parent = object().parent();
    opposite = parent && parent->name().find("opposite") != std::string::npos;
    if (parent && !parent->children().empty()) oppositeCarToMove = parent->children()[0].get();
    bike = object().name().find("bike") != std::string::npos;
    low = object().name().find("Low") != std::string::npos;
}

void isMove::onFrame() {
    const float z = transform().position().z;
    // A car at z 90 with the player at 100 gives -10 and stops. Without a player the car's own z
    // is used, giving 0, so it keeps its state.
    if (z - junction::playerZ(player, z) <= -10.f) {
        rotateTire = false;
        junction::silence(object());
    }
    if (endlessmodeGraphics::gameMode != "Idle") junction::silence(object());
    if (!rotateTire) return;
    const engine::Ref<engine::Object>* wheels[4] = {&WheelFL, &wheelRL, &wheelFR, &wheelRR};
    const float dt = engine::Time::deltaTime();
    if (bike) junction::spin(wheels, true, 400.f * dt);
    else if (low) junction::spin(wheels, true, 200.f * dt);
    else junction::spin(wheels, false, 200.f * dt);
    // started_ makes this a single start, so a later stop of the oncoming car is not undone here.
    if (opposite && !started_ && oppositeCarToMove) {
        if (auto* other = oppositeCarToMove->getComponent<oppositeCar>()) other->translate = true;
        started_ = true;
    }
}
