/*
 * Moves a missile forward until it touches an object on the Traffic layer, then wrecks that car's
 * group and hides the missile. Enter, stay and exit events all lead through touched to explodeCar,
 * so a car is noticed whichever one arrives. The static carhit and _enabled are shared by all
 * missiles.
 */
#include "combat/projectiles/missileScript.h"

#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/LayerMask.h"
#include "ride/camera/cameraShake.h"
#include "ride/traffic/CarWreck.h"
#include "ride/traffic/startMove.h"

namespace {
const engine::StaticReset resetMissileScript{[] { missileScript::carhit = missileScript::_enabled = false; }};
}  // namespace

void missileScript::onCreate() {
    method("hide", &missileScript::hide);
    _enabled = false;
}

void missileScript::onFrame() {
    // The old countdown is cancelled first, so it cannot cut the new two seconds short. The
    // request is cleared at once, so the first missile to run its frame takes it.
    if (_enabled) {
        cancelInvoke("hide");
        invoke("hide", 2.f);
        _enabled = false;
    }
    if (!carhit) transform().translate({0.f, 0.f, kSpeed * engine::Time::deltaTime()});
}

void missileScript::touched(engine::Object& other) {
    if (other.layer() == engine::LayerMask::NameToLayer("Traffic")) explodeCar(other);
}

void missileScript::onTriggerEnter(engine::Collider& other) { touched(other.object()); }
void missileScript::onTriggerExit(engine::Collider& other) { touched(other.object()); }
void missileScript::onContact(const engine::Contact& contact) { touched(contact.object()); }
void missileScript::onContactStay(const engine::Contact& contact) { touched(contact.object()); }
void missileScript::onContactExit(const engine::Contact& contact) { touched(contact.object()); }

void missileScript::explodeCar(engine::Object& col) {
    startMove* group = carwreck::groupOf(col);
    // A car with no group, or one already marked as hit, changes nothing and the missile flies on.
    if (!group || group->missileHit) return;
    // The count stops at zero and never goes negative.
    if (weaponAI::noOfCarsHit > 0) --weaponAI::noOfCarsHit;
    if (bike)
        if (auto* source = bike->getComponent<engine::AudioSource>()) source->playOneShot(explosionSound);
    carwreck::wreck(*group);
    if (cameraShakeScript) {
        cameraShakeScript->setEnabled(true);
        cameraShakeScript->shakeDuration = 0.1f;
        cameraShakeScript->shakeAmount = 0.1f;
    }
    // A countdown left pending could otherwise hide the missile during a later use.
    cancelInvoke("hide");
    hide();
}

void missileScript::hide() { object().setActive(false); }
