// The bike body's shield and what obstacles, traffic, mines and rockets do to the rider.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/cameraShake.h"
#include "ride/level/RideKeys.h"

namespace {
// The search is case-sensitive and matches anywhere in the text, so a numbered or suffixed tag
// still counts.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Obstacles and traffic that end a life at once.
bool fatalTrigger(const std::string& tag) {
    // "newLevelHurdle" needs its own test: the lower-case search for "hurdle" doesn't match its
    // capital H.
    return tag == "car" || tag == "Gangster" || tag == "newLevelHurdle" || contains(tag, "chowkCar") ||
           contains(tag, "hurdle");
}

// The tag of the object a collider moves with: its body's, or its own.
const std::string& bodyTag(engine::Collider& other) {
    // A struck collider may be a child with a different tag from the body that carries it, so the
    // body's tag comes first.
    if (const auto* body = other.attachedRigidbody()) return body->object().tag();
    return other.object().tag();
}
}  // namespace

// Gives three charges. Calling it while the shield is already up refills the counter to 3 and
// doesn't add to it.
void heavyBikeTurns::turnShieldOn() {
    shieldOn = true;
    shieldCounter = 3;
    if (shieldEffect) shieldEffect->setActive(true);
}

void heavyBikeTurns::shieldOff() {
    shieldOn = false;
    shieldCounter = 0;
    if (shieldEffect) shieldEffect->setActive(false);
}

void heavyBikeTurns::isShieldedFtn() { spendShieldCharge(); }

// Returns true when the shield takes the hit. From 3 charges, the first three hits leave 2, 1 and
// 0 and are all absorbed; the third also switches the shield off, so the fourth returns false.
// isShielded keeps the latest answer, which lets it stay true after the last charge has gone.
bool heavyBikeTurns::spendShieldCharge() {
    if (!shieldOn) {
        isShielded = false;
        return false;
    }
    isShielded = true;
    shieldCounter = shieldCounter > 0 ? shieldCounter - 1 : 0;
    if (shieldCounter == 0) {
        shieldOn = false;
        if (shieldEffect) shieldEffect->setActive(false);
    }
    return true;
}

// One hit is absorbed at the price of all remaining charges, whether 3 or 1; onContact uses this
// for "Mine" and "rocket".
bool heavyBikeTurns::spendWholeShield() {
    if (!shieldOn) {
        isShielded = false;
        return false;
    }
    isShielded = true;
    shieldOff();
    return true;
}

void heavyBikeTurns::playExplosionSound() {
    if (ridekeys::soundOff()) return;
    if (auto* source = getComponent<engine::AudioSource>()) source->playOneShot(explosionSound);
}

// On a traffic car's layer, the car is pushed back along its own way so the bike comes free.
void heavyBikeTurns::pushBackTraffic(engine::Collider& other) {
    if (other.object().layer() != 14) return;
    engine::Object* car = other.object().parent();
    if (!car) {
        engine::Log::warning("\"" + other.object().name() + "\" on the traffic layer has no parent to push back");
        return;
    }
    // The parent is moved, not the struck part, so the car stays in one piece. With a deltaTime of
    // 0.02 this call shifts it back by 0.3.
    car->transform().translate(-car->transform().forward() * (15.f * engine::Time::deltaTime()));
}

void heavyBikeTurns::fatalHitFrom(engine::Collider& other) {
    hurdlePosition = other.transform().position().z;
    if (heavyBikeScript) heavyBikeScript->carCrash();
    pushBackTraffic(other);
}

// A mine going off on the levels that show it: the blast, and the mine's whole model swapped for
// its wreck (its parent's first child shown, second hidden).
void heavyBikeTurns::mineBlast(engine::Collider& mine, bool withExplosion) {
    const int level = ridekeys::realLevel();
    // On other levels nothing below happens: no sound, no shake and no model swap. The caller
    // still decides what the hit costs the rider.
    if (level != 11 && level != 12) return;
    playExplosionSound();
    if (camshakeScript) {
        camshakeScript->shakeDuration = 0.1f;
        camshakeScript->shakeAmount = 0.2f;
        camshakeScript->setEnabled(true);
    }
    if (withExplosion && explosion) explosion->setActive(true);
    engine::Object* holder = mine.object().parent();
    // Both children are needed for the swap; testing the count first keeps the two index reads in
    // range.
    if (!holder || holder->children().size() < 2) {
        engine::Log::warning("mine \"" + mine.object().name() + "\" has no wreck to show");
        return;
    }
    holder->children()[0]->setActive(true);
    holder->children()[1]->setActive(false);
}

void heavyBikeTurns::onTriggerEnter(engine::Collider& other) {
    // Hits count only during a running ride; once isdead or crash is set, further triggers are
    // ignored.
    if (!handleArrow::start || isdead || crash) return;
    const std::string& tag = other.object().tag();
    if (tag == "rampStart" && rampOnce) {
        RampStarted();
        rampOnce = false;
    }
    if (tag == "barrel") {
        hurdlePosition = other.transform().position().z;
        engine::Time::setTimeScale(0.2f);
        // The physics step shrinks with the time scale: 0.004 / 0.2 is 0.02 seconds of real time
        // per step, so motion stays smooth in slow motion.
        engine::Time::setFixedDeltaTime(0.004f);
        invoke("adjustCam", 0.25f);
        if (heavyBikeScript) heavyBikeScript->colliding();
    }
    // This path spends no shield charge; charges are spent on contacts in onContact.
    if (fatalTrigger(tag) || contains(bodyTag(other), "gangsterAttack")) fatalHitFrom(other);
}

void heavyBikeTurns::onContact(const engine::Contact& contact) {
    if (!handleArrow::start || isdead || crash || !contact.collider) return;
    engine::Collider& other = *contact.collider;
    const std::string tag = contact.tag();
    const bool gangsterAttack = contains(contact.transform().object().tag(), "gangsterAttack");
    if (tag == "Mine") {
        // The collider goes off before anything else, so one mine can't hit again, even when the
        // shield absorbed it.
        other.setEnabled(false);
        // A shield that is up takes the hit and also holds back the blast.
        if (!spendWholeShield()) {
            mineBlast(other, true);
            fatalHitFrom(other);
        }
    }
    if (tag == "smallMine") {
        other.setEnabled(false);
        // The small mine blasts with or without a shield, but passes false so the explosion object
        // stays as it is. Only the effect on the rider depends on the charge.
        mineBlast(other, false);
        if (!spendShieldCharge()) {
            hurdlePosition = other.transform().position().z;
            if (heavyBikeScript) heavyBikeScript->colliding();
            pushBackTraffic(other);
        }
    }
    // The tag is tested first because spendShieldCharge has a side effect: swapped round, contact
    // with any object would cost a charge.
    if (tag == "barrel" && !spendShieldCharge()) {
        hurdlePosition = other.transform().position().z;
        if (engine::Object* barrier = engine::find("barrier hurdle"))
            if (auto* collider = barrier->getComponent<engine::Collider>()) collider->setEnabled(false);
        if (heavyBikeScript) heavyBikeScript->colliding();
    }
    if ((tag == "car" || tag == "newLevelHurdle" || tag == "Gangster" || gangsterAttack) && !spendShieldCharge())
        fatalHitFrom(other);
    // An unshielded rocket hit is fatal on each level; the sound and the explosion are added only
    // when realLevel() is 7.
    if (tag == "rocket" && !spendWholeShield()) {
        if (ridekeys::realLevel() == 7) {
            playExplosionSound();
            if (explosion) explosion->setActive(true);
        }
        fatalHitFrom(other);
    }
}
