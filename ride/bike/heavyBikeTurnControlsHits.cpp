// The rider's hits against its crash limit, its two deaths, the hand-over to the revive offer or
// game over, and the revival.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/CameraSettings.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/camFollow.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
constexpr const char* kWeapons = "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons";

heavyBikeTurns* bikeBody() { return heavyBikeTurns::Instance.get(); }

void setBikeCounter(int value) {
    if (heavyBikeTurns* bike = bikeBody()) bike->counter = value;
}

void showFlames(const engine::Ref<engine::Object>& left, const engine::Ref<engine::Object>& right, bool shown) {
    if (left) left->setActive(shown);
    if (right) right->setActive(shown);
}

void loseChance(const engine::Ref<endlessmodeGraphics>& canvas) {
    if (canvas) --canvas->chances;
}
}  // namespace

// Shared gate of the hit methods: once the rider is down or the ride is decided, a further hit
// can't cost another chance.
bool heavyBikeTurnControls::hitsIgnored() const { return crash || isdead || levelClear || timeover; }

// Adds one hit and up to extra more, but stops adding at 3, 6 or 9. From 1, an extra of 2 goes to
// 2, then 3, and the last one is dropped; from 2, the first step already gives 3 and both are
// dropped. The bike's counter moves along so the health bar agrees. Clearing countonce shuts out
// further rival hits until unstablebike() runs.
bool heavyBikeTurnControls::countHit(int extra) {
    ++attackCount;
    setBikeCounter(bikeBody() ? bikeBody()->counter + 1 : 0);
    countonce = false;
    for (int i = 0; i < extra; ++i) {
        if (attackCount == 3 || attackCount == 6 || attackCount == 9) break;
        ++attackCount;
        setBikeCounter(bikeBody() ? bikeBody()->counter + 1 : 0);
    }
    return attackCount >= crashAttackCount;
}

// A hit the rider survives: it staggers, and further hits do not count until the clip ends.
void heavyBikeTurnControls::stagger(const engine::AudioClip& sound) {
    unstability = true;
    if (audioplayOnce) {
        playOnce(sound);
        playOnce(hitgrunt);
        audioplayOnce = false;
    }
    playAlone(unstable);
    // Timed to the end of the clip, when unstablebike() reopens countonce and audioplayOnce.
    // Without this call rival hits would stay uncounted until a respawn or revival.
    invoke("unstablebike", clipLength(unstable));
}

// Unlike CrashPlayer(), this tests neither the shield nor a running swing. While countonce is
// false an obstacle still causes the hop and the stagger but adds no hit.
void heavyBikeTurnControls::colliding() {
    if (hitsIgnored()) return;
    const bool counted = countonce;
    if (counted) {
        ++attackCount;
        if (heavyBikeTurns* bike = bikeBody()) ++bike->counter;
        countonce = false;
    }
    // The bike's onFrame() sees this flag and schedules boolFalse(), which clears it 1.25 s later.
    // Until then punch and kick requests are refused.
    if (heavyBikeTurns* bike = bikeBody()) bike->flyoverStart = true;  // a short hop
    if (attackCount >= crashAttackCount) {
        loseChance(script);
        playerDeath();
        return;
    }
    unstability = true;
    if (audioplayOnce) {
        playOnce(hurdleHit);
        playOnce(hitgrunt);
        audioplayOnce = false;
        invoke("setTime", 0.1f);
    }
    playAlone(unstable);
    invoke("unstablebike", clipLength(unstable));
}

void heavyBikeTurnControls::setTime() { setTimeScale = true; }

// A rival's kick does nothing to a rider who is swinging, shielded or still staggering. At the
// limit it leads to the survival crash, whereas the weapon overload leads to the fatal one.
void heavyBikeTurnControls::CrashPlayer() {
    if (isAttacking || hitsIgnored() || heavyBikeTurns::isShielded || !countonce) return;
    if (countHit(0)) {
        loseChance(script);
        playerSurvivalDeath();
        return;
    }
    stagger(hitSound);
}

void heavyBikeTurnControls::CrashPlayer(const std::string& weaponName) {
    if (isAttacking || hitsIgnored() || heavyBikeTurns::isShielded || !countonce) return;
    // The extras go by parts of the name: "bat" adds 1 and "axe" adds 2, while a name with neither
    // counts as a single hit.
    const int extra = (weaponName.find("bat") != std::string::npos ? 1 : 0) +
                      (weaponName.find("axe") != std::string::npos ? 2 : 0);
    if (countHit(extra)) {
        loseChance(script);
        playerDeath();
        return;
    }
    stagger(hitSound);
}

void heavyBikeTurnControls::carCrash() {
    if (hitsIgnored()) return;
    // Fills the count to the limit at once, so earlier hits and the countonce pause make no
    // difference, and the shield is not consulted here.
    attackCount = crashAttackCount;
    loseChance(script);
    playerDeath();
}

void heavyBikeTurnControls::unstablebike() {
    unstability = false;
    audioplayOnce = countonce = true;
}

// ---------------------------------------------------------------- deaths

void heavyBikeTurnControls::playerDeath() {
    // collideOnce lets one death through. Both death methods close it at their end, and
    // RevivalStart() or deathOn() opens it again.
    if (!collideOnce || levelClear || timeover) return;
    if (audioplayOnce) {
        playOnce(deathSound);
        audioplayOnce = false;
    }
    // Time runs at a fifth of normal speed, with a physics step of 0.006 in place of the 0.02 that
    // deathOn() and the bike's adjustCam() set.
    engine::Time::setTimeScale(0.2f);
    engine::Time::setFixedDeltaTime(0.006f);
    setBikeCounter(crashAttackCount);
    // This is the bike's own flag, separate from the rider's isdead; it stops castRays() from
    // looking for further obstacles and ramps.
    heavyBikeTurns::isdead = true;
    showFlames(nitroLeft, nitroRight, false);
    if (auto* body = root().getComponent<engine::Rigidbody>()) {
        body->setVelocity({0, 0, 0});
        body->setAngularVelocity({0, 0, 0});
    }
    playAlone(death);
    const int level = ridekeys::realLevel();
    // Levels 11 and 12 throw no ragdoll, so the rider's own parts stay visible there. The same
    // holds when the template path is empty or nothing loads from it.
    if (level != 11 && level != 12) {
        const engine::Object* model = ragdollprefab.empty() ? nullptr : engine::Resources::load(ragdollprefab);
        if (model) {
            const glm::vec3 at = transform().position();
            engine::Object& thrown =
                engine::instantiate(*model, at + glm::vec3(0.f, 0.5f, 0.f), engine::eulerToQuat({270.f, 90.f, 0.f}));
            ragdoll = &thrown;
            ragdoll_rigid = thrown.findDeep("Bip01");
            // Shirt numbers start at 1 and the list at 0, so "shirt4" gives 4 and picks shirts[3].
            // A name that doesn't parse gives 0, fails the range test and leaves the template's
            // own texture.
            const int shirt = shirtNumber(biker);
            if (engine::Object* skin = thrown.findDeep("biker-v3"); skin && shirt >= 1 && shirt <= static_cast<int>(shirts.size()))
                if (auto* renderer = skin->getComponent<engine::Renderer>())
                    renderer->material().setMainTexture(shirts[static_cast<std::size_t>(shirt - 1)]);
            thrown.transform().setPosition({thrown.transform().position().x, at.y + 0.5f, at.z + 1.f});
            // Done only once the ragdoll exists, so the rider is neither seen twice nor missing.
            // The model object itself stays active, since it carries this component and the
            // revivalScreen() call still to come.
            showRiderParts(false);
            // The chase camera follows the thrown rider; during the intro it is not yet running.
            heavyBikeTurns* bike = bikeBody();
            camFollow* chase = bike && bike->mainCamera ? bike->mainCamera->getComponent<camFollow>() : nullptr;
            if (chase && ragdoll_rigid) chase->follow(*ragdoll_rigid);
            if (ragdoll_rigid)
                if (auto* bone = ragdoll_rigid->getComponent<engine::Rigidbody>()) {
                    bone->setVelocity({0, 0, 20});
                    bone->addForce({0, 0, 20});
                }
        }
    }
    invoke("revivalScreen", 1.5f);
    isdead = true;
    if (raceSound) raceSound->setActive(false);
    collideOnce = false;
}

// The crash in which the rider stays on the bike: no ragdoll, normal time scale, and the model
// plays its survive clip.
void heavyBikeTurnControls::playerSurvivalDeath() {
    if (!collideOnce || levelClear || timeover) return;
    engine::Object& bikeRoot = root();
    if (!ridekeys::soundOff())
        if (auto* source = bikeRoot.getComponent<engine::AudioSource>()) source->playOneShot(deathSound);
    engine::Time::setFixedDeltaTime(0.006f);
    engine::Transform& t = bikeRoot.transform();
    // At x 1 or less the bike moves 0.15 to the right, and at 1.2 or less after that the model is
    // mirrored by negating its x scale. From 1.0 it goes to 1.15 and is mirrored; from 1.3 neither
    // happens. The scale test keeps a model that is already mirrored from being turned back.
    if (t.position().x <= 1.f) t.setPosition(t.position() + glm::vec3(0.15f, 0.f, 0.f));
    if (t.position().x <= 1.2f && transform().localScale().x >= 1.5f) {
        const glm::vec3 s = transform().localScale();
        transform().setLocalScale({-s.x, s.y, s.z});
    }
    setBikeCounter(crashAttackCount);
    heavyBikeTurns::isdead = true;
    showFlames(nitroLeft, nitroRight, false);
    if (auto* body = bikeRoot.getComponent<engine::Rigidbody>()) {
        body->setConstraints(engine::Rigidbody::FreezeAll);
        // Leaves movement along x and z free but locks height and rotation, so the upright pose
        // and the height of 0.1 set next are kept.
        body->setConstraints(engine::Rigidbody::FreezePositionY | engine::Rigidbody::FreezeRotation);
        t.setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        t.setPosition({t.position().x, 0.1f, t.position().z});
        body->setVelocity({0, 0, 0});
        body->setAngularVelocity({0, 0, 0});
    }
    if (auto* a = clips())
        if (auto* s = a->state(survive)) s->speed = 1.7f;
    playAlone(survive);
    // The clip plays 1.7 times as fast, so the wait shrinks with it: a length of 3.4 s gives 2 s.
    invoke("revivalScreen", clipLength(survive) / 1.7f);
    engine::Time::setTimeScale(1.f);
    // The bike copies this flag in onPhysicsStep() and brakes for as long as it is set.
    crash = true;
    isdead = true;
    if (raceSound) raceSound->setActive(false);
    collideOnce = false;
}

void heavyBikeTurnControls::revivalScreen() {
    // The offer opens only from "Idle", so a late call after another screen has taken over does
    // nothing. Leaving "Idle" also keeps the bike's onFrame() braking.
    if (endlessmodeGraphics::gameMode != "Idle") return;
    endlessmodeGraphics::gameMode = "Revival";
    if (script) script->revivePlayer();
    if (auto* own = ownSource()) own->setEnabled(false);
    if (raceSound)
        if (auto* source = raceSound->getComponent<engine::AudioSource>()) source->setEnabled(false);
}

// Has no mode test, unlike revivalScreen(), so it also takes over from "Revival".
void heavyBikeTurnControls::gameover() {
    endlessmodeGraphics::gameMode = "GameOver";
    if (script) script->gameOverFtn();
    if (auto* own = ownSource()) own->setEnabled(false);
    if (raceSound)
        if (auto* source = raceSound->getComponent<engine::AudioSource>()) source->setEnabled(false);
}

// ---------------------------------------------------------------- revival

void heavyBikeTurnControls::showRiderParts(bool shown) {
    for (const char* path : {"biker-v3", kWeapons})
        if (engine::Object* part = object().findChild(path)) part->setActive(shown);
}

// The rider's half of a revival. The bike's revivalStart() does the other half and clears the
// flags kept there, such as heavyBikeTurns::isdead, which this method doesn't touch.
void heavyBikeTurnControls::RevivalStart() {
    // Undoes the mirroring from playerSurvivalDeath(); a model that was not mirrored has a
    // positive x scale and is left alone.
    if (transform().localScale().x <= -1.f) {
        const glm::vec3 s = transform().localScale();
        transform().setLocalScale({-s.x, s.y, s.z});
    }
    // Lifts the height and rotation locks of the survival crash, leaving only rotation about z
    // frozen.
    if (auto* body = root().getComponent<engine::Rigidbody>()) body->setConstraints(engine::Rigidbody::FreezeRotationZ);
    handleArrow::start = true;
    heavyBikeTurns::startRace = true;
    startGame = true;
    tiltControl::startTiltAfterCam = true;
    if (script) script->chances = 3;
    startRoutine("flash");
    attackCount = 0;
    showRiderParts(true);
    // Hidden, not destroyed here; a later fatal crash makes a new ragdoll and points the reference
    // at that one.
    if (ragdoll) ragdoll->setActive(false);
    levelClear = timeover = startGame = isdead = false;
    isAttacking = setTimeScale = skipClicked = false;
    brakeOnce = collideOnce = countonce = attackOnce = punchOnce = audioplayOnce = true;
    crash = false;
    invoke("soundOn", 0.25f);
    // The ride wallet is kept: what the ride earned before the death still counts.
    playAlone(race);
}

// The rider blinks as it comes back: nine switches 0.05 s apart, starting hidden, then shown.
engine::Routine heavyBikeTurnControls::flash() {
    const auto show = [this](bool shown) {
        for (const char* part : {"biker-v3", "bike_crb"})
            if (engine::Object* o = object().findChild(part))
                if (auto* renderer = o->getComponent<engine::Renderer>()) renderer->setEnabled(shown);
    };
    for (int i = 0; i < 9; ++i) {
        // Shows on odd passes, so the last one, i = 8, leaves the rider hidden and the closing
        // show(true) is needed. Only renderers are switched, which leaves the active state set by
        // showRiderParts() as it is.
        show(i % 2 == 1);
        co_await wait(0.05f);
    }
    show(true);
}

void heavyBikeTurnControls::deathOn() {
    // Stops counting at 10: from 9 it still goes up by one, from 10 it stays.
    if (tiltControl::totalOppo <= 9) ++tiltControl::totalOppo;
    tiltControl::playerCrashed = true;
    if (heavyBikeTurns::boostbool) showFlames(nitroLeft, nitroRight, true);
    if (heavyBikeTurns* bike = bikeBody()) bike->flyoverStart = false;
    CameraSettings::jumpstart = CameraSettings::jumpstart2 = CameraSettings::jumpstart3 = false;
    CameraSettings::rampstart = CameraSettings::rampstart2 = CameraSettings::rampstart3 = false;
    skipClicked = true;
    invoke("skipp", 1.f);
    countonce = collideOnce = audioplayOnce = true;
    crash = false;
    engine::Object& bikeRoot = root();
    if (auto* body = bikeRoot.getComponent<engine::Rigidbody>()) body->setConstraints(engine::Rigidbody::FreezeRotationZ);
    setBikeCounter(0);
    transform().setLocalPosition({0, 0, 0});
    // Sets the bike down 130 units beyond hurdlePosition along z, so 500 gives 630. The rider's
    // local offset is cleared just before, which puts the model back on the bike root.
    bikeRoot.transform().setPosition({2.2f, -0.01882806f, heavyBikeTurns::hurdlePosition + 130.f});
    engine::Time::setTimeScale(1.f);
    engine::Time::setFixedDeltaTime(0.02f);
    playAlone(race);
    if (raceSound) raceSound->setActive(true);
    startRoutine("flash");
}

void heavyBikeTurnControls::skipp() { skipClicked = false; }

// Unlike deathOn(), this leaves the bike where it is and doesn't touch the time scale, which
// playerSurvivalDeath() has already put back to 1.
void heavyBikeTurnControls::crashOn() {
    if (tiltControl::totalOppo <= 9) ++tiltControl::totalOppo;
    tiltControl::playerCrashed = true;
    if (auto* body = root().getComponent<engine::Rigidbody>()) body->setConstraints(engine::Rigidbody::FreezeRotationZ);
    countonce = audioplayOnce = true;
    crash = false;
    playAlone(race);
    if (raceSound) raceSound->setActive(true);
    setBikeCounter(0);
    if (heavyBikeTurns::boostbool) showFlames(nitroLeft, nitroRight, true);
}
