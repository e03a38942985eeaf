/*
 * Fits a junction car with its engine sound, its crossing component and four wheels, and a braking
 * car also with a sensor and two trigger markers beside the road. The markers hang on the car's
 * parent and stay put while the sensor rides along and meets them. The car must therefore have its
 * parent and its starting position before the call.
 */
#include "scenes/ride/TrafficRigs.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "ride/traffic/carStop.h"
#include "ride/traffic/isMove.h"

namespace scenes {
namespace {
// Thin across the car's path but 3 long on z, so the car need not cross exactly on the junction's
// centre line.
engine::Object& marker(engine::Object& junction, const char* name, float x) {
    engine::Object& o = junction.createChild(name);
    o.transform().setLocalPosition({x, 0.f, 0.f});
    auto& trigger = o.addComponent<engine::BoxCollider>();
    trigger.setCenter({0.f, 0.5f, 0.f});
    trigger.setSize({0.3f, 1.f, 3.f});
    trigger.setTrigger(true);
    return o;
}
}  // namespace

void addJunctionCarParts(engine::Object& car, bool brakes) {
    auto& engineSound = car.addComponent<engine::AudioSource>();
    engineSound.setClip(engine::AudioClip{"carEngine", 3.f});
    engineSound.setLoop(true);
    engineSound.setPlayOnAwake(false);
    // Disabled as well as kept from playing on awake, so a waiting car is silent.
    engineSound.setEnabled(false);
    auto& crossing = car.addComponent<isMove>();
    const char* names[] = {"WheelFL", "WheelRL", "WheelFR", "WheelRR"};
    // Pairs with names by index, and the position follows from the index too: w = 3 is "WheelRR"
    // at x 0.35, z -0.6.
    engine::Ref<engine::Object>* slots[] = {&crossing.WheelFL, &crossing.wheelRL, &crossing.wheelFR, &crossing.wheelRR};
    for (int w = 0; w < 4; ++w) {
        engine::Object& wheel = car.createChild(names[w]);
        wheel.transform().setLocalPosition({w < 2 ? -0.35f : 0.35f, 0.2f, w % 2 == 0 ? 0.6f : -0.6f});
        *slots[w] = &wheel;
    }
    // The markers need a parent to stand under, so a car without one gets no sensor either.
    if (!brakes || !car.parent()) return;
    // The sensor moves with the car: a body of its own lets it meet the markers.
    engine::Object& sensor = car.createChild("carSensor");
    sensor.addComponent<engine::Rigidbody>().setKinematic(true);
    auto& trigger = sensor.addComponent<engine::BoxCollider>();
    trigger.setCenter({0.f, 0.5f, 0.f});
    trigger.setSize({0.6f, 0.6f, 0.6f});
    trigger.setTrigger(true);
    auto& stop = sensor.addComponent<carStop>();
    stop.brakeSound = {"carBrake", 1.f};
    stop.shouldStop = true;
    engine::Object& smoke = sensor.createChild("brakeSmoke");
    smoke.addComponent<engine::ParticleSystem>().loop = false;
    smoke.setActive(false);
    stop.smoke = &smoke;
    // From the car's side of the road: the screech first, then the stop at the near verge.
    const float side = car.transform().localPosition().x < 0.f ? -1.f : 1.f;
    // A car starting at x = -8 has side -1 and meets the sound marker at -4.5 before the stopper
    // at -3. A car at exactly 0 counts as being on the positive side.
    marker(*car.parent(), "carSound", side * 4.5f);
    marker(*car.parent(), "carStopper", side * 3.f);
}

}  // namespace scenes
