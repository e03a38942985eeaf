/*
 * Runs a scripted rider: onStart schedules the hiding and plays the idle clip, then onFrame
 * corrects the height, steers round cars and adds torque once the race has started. Hitting a car
 * plays the crash clip and schedules a jump forward that brings the driving clip back. Both
 * delayed steps go by the names registered in onCreate.
 */
#include "combat/rivals/older/showBike.h"

#include "combat/rivals/older/OlderRiding.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/KeyValueStore.h"
#include "ride/bike/handleArrow.h"

using namespace olderriding;

namespace {
void playOn(engine::Object* model, const char* clip) {
    if (auto* clips = model ? model->getComponent<engine::Animation>() : nullptr; clips && clips->hasClip(clip))
        clips->play(clip);
}
}  // namespace

engine::Object* showBike::rider() const {
    const auto& children = object().children();
    return children.size() > 3 ? children[3].get() : nullptr;
}

void showBike::onCreate() {
    method("disable", &showBike::disable);
    method("setPos", &showBike::setPos);
}

void showBike::onStart() {
    invoke("disable", kShownSeconds);
    layerMask = 512;
    avoidCar = FollowPlayer = false;
    if (auto* b = getComponent<engine::Rigidbody>(); b && com) b->setCenterOfMass(com->transform().localPosition());
    playOn(rider(), "idle boost");
    if (auto* sound = getComponent<engine::AudioSource>()) {
        if (engine::App::current().store().getInt("SoundOff", 0) == 1) sound->pause();
        else sound->setPlayOnAwake(true);
    }
}

void showBike::disable() { object().setActive(false); }

void showBike::onFrame() {
    const glm::vec3 at = transform().position();
    // A bike that has sunk or been thrown up goes back to height 0.1 on its target x; z is kept,
    // so it loses no distance.
    if (at.y < -0.1f || at.y >= 2.f) transform().setPosition({xPosition, 0.1f, at.z});
    CarDodge dodge{avoidCar, xPosition, targetObj, dist, hit, layerMask};
    dodge.steer(transform().position());
    dodge.move(object());
    if (!handleArrow::start) return;
    playOn(rider(), "race");
    if (!FollowPlayer) speedup();
}

void showBike::speedup() {
    // Builds on the torque already there: ten calls from zero give 17, or -20 with `reduce`.
    if (wheel_r) wheel_r->setMotorTorque(wheel_r->motorTorque() + (reduce ? -2.f : 1.7f));
}

void showBike::setPos() {
    play(object(), "opponentFatguy", "drive-loop");
    transform().setPosition(transform().position() + glm::vec3(0.f, 0.f, 20.f));
}

void showBike::onContact(const engine::Contact& contact) {
    if (contact.tag() != "car") return;
    play(object(), "opponentFatguy", "crash");
    // A second car within the three seconds restarts the wait, so two quick hits give one jump of
    // 20, not two.
    cancelInvoke("setPos");
    invoke("setPos", 3.f);
}
