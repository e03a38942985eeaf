/*
 * Reacts to road markers, told apart by name, that a junction car's sensor enters. Sound markers
 * lead to screech; stop markers halt the car and schedule setValue, which releases it. For an
 * ordinary car the halt goes through the static findTarget::carBrake, which findTarget reads
 * before moving its target, while an opposite car is halted by its own oppositeCar flags. onFrame
 * keeps copies of the crash and level-clear states, and either one suppresses screeching and
 * braking.
 */
#include "ride/traffic/carStop.h"

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/traffic/findTarget.h"
#include "ride/traffic/isMove.h"
#include "ride/traffic/oppositeCar.h"

namespace {
bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
}  // namespace

engine::Object* carStop::car() const { return object().parent(); }

void carStop::onCreate() {
    method("smokeOff", &carStop::smokeOff);
    method("setValue", &carStop::setValue);
}

void carStop::onStart() {
    playAudioOnce = stopOnce = true;
    if (engine::Object* parent = car()) script = parent->getComponent<isMove>();
    if (const heavyBikeTurns* bike = heavyBikeTurns::Instance.get()) player = bike->player;
}

void carStop::onFrame() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    playerCrashed = bike && bike->heavyBikeScript && bike->heavyBikeScript->crash;
    levelClear = heavyBikeTurnControls::levelClear;
}

// False when the car or the player is absent, so no braking starts without both.
bool carStop::carAhead() const {
    const engine::Object* bike = engine::findWithTag("Player");
    const engine::Object* c = car();
    return c && bike && c->transform().position().z > bike->transform().position().z;
}

void carStop::screech() {
    if (player)
        if (auto* source = player->getComponent<engine::AudioSource>()) source->playOneShot(brakeSound);
    if (smoke) smoke->setActive(true);
    invoke("smokeOff", 0.75f);
    engine::Object* c = car();
    if (c)
        if (auto* sound = c->getComponent<engine::AudioSource>()) sound->pause();
    // The second car of a pair gets its own smoke: a copy placed under the first child, 1 above
    // its origin.
    if (twoCars && smoke && c && !c->children().empty()) {
        engine::Object& copy = engine::instantiate(*smoke, &c->children()[0]->transform());
        copy.transform().setLocalPosition({0.f, 1.f, 0.f});
    }
}

void carStop::onTriggerEnter(engine::Collider& other) {
    const std::string& name = other.object().name();
    const bool down = playerCrashed || levelClear;
    engine::Object* c = car();
    // The search is case-sensitive, so "oppositeCarSound" does not match "carSound" and the
    // branches do not overlap.
    if (has(name, "oppositeCarSound")) {
        if (!down && shouldStop) screech();
    } else if (has(name, "oppositeCarStopper")) {
        if (!stopOnce) return;
        // One stop per car: later stop markers return early, because setValue does not set this
        // flag again.
        stopOnce = false;
        if (down) findTarget::carBrake = false;
        else if (shouldStop && carAhead() && c) {
            if (auto* sound = c->getComponent<engine::AudioSource>()) sound->pause();
            if (auto* oncoming = c->getComponent<oppositeCar>()) oncoming->translate = oncoming->rotateTire = false;
        }
        invoke("smokeOff", 0.75f);
        invoke("setValue", 5.f);
    } else if (has(name, "carSound")) {
        if (!down && shouldStop && playAudioOnce) {
            screech();
            playAudioOnce = false;
        }
    } else if (has(name, "carStopper")) {
        if (!stopOnce) return;
        stopOnce = false;
        if (down) findTarget::carBrake = false;
        else if (shouldStop && carAhead()) {
            findTarget::carBrake = true;
            if (c)
                if (auto* sound = c->getComponent<engine::AudioSource>()) sound->pause();
            // The brake flag only halts the crossing; the wheels turn on isMove's own flag and
            // must be stopped separately.
            if (script) script->rotateTire = false;
        } else if (!shouldStop) {
            findTarget::carBrake = false;
        }
        invoke("smokeOff", 0.75f);
        invoke("setValue", 5.f);
    }
}

void carStop::smokeOff() {}

void carStop::setValue() {
    findTarget::carBrake = false;
    if (engine::Object* c = car())
        if (auto* sound = c->getComponent<engine::AudioSource>()) sound->play();
}
