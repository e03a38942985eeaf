/*
 * Drives one oncoming car along the road. While `translate` is set, each frame moves it along its
 * own axis and spins its wheels. Once it lies 10 or more behind the player in z, it returns to the
 * local position saved at start and `translate` is cleared.
 */
#include "ride/traffic/oppositeCar.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/traffic/JunctionWheels.h"

void oppositeCar::onStart() {
    if (!player) player = engine::findWithTag("Player");
    pos = transform().localPosition();
    bike = object().name().find("bike") != std::string::npos;
    low = object().name().find("Low") != std::string::npos;
}

void oppositeCar::onFrame() {
    const float z = transform().position().z;
    // A car at z 90 with the player at 100 gives -10 and resets. Clearing `translate` here keeps
    // the restored car still for the rest of this frame.
    if (z - junction::playerZ(player, z) <= -10.f) {
        transform().setLocalPosition(pos);
        translate = rotateTire = false;
        junction::silence(object());
    }
    if (endlessmodeGraphics::gameMode != "Idle") junction::silence(object());
    if (!translate) return;
    const float step = 50.f * engine::Time::fixedDeltaTime();
    const float dt = engine::Time::deltaTime();
    const engine::Ref<engine::Object>* wheels[4] = {&WheelFL, &wheelRL, &wheelFR, &wheelRR};
    engine::Transform& t = transform();
    // These models travel along their right axis, the others against their forward axis.
    if (bike || low) {
        t.translate(t.right() * step);
        junction::spin(wheels, true, (bike ? 400.f : 200.f) * dt);
    } else {
        t.translate(t.forward() * -step);
        junction::spin(wheels, false, 200.f * dt);
    }
}
