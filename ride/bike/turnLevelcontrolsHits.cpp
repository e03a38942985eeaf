// The touch-zone rider's hits against its fixed limit of three, its deaths and its revival.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Describe.h"
#include "ride/bike/global_var.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/bike/turnLevelcontrols.h"
#include "ride/camera/CameraSettings.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/camFollow.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
// Path from this object down to the part that revivalStart switches on again together with
// "biker-v3".
constexpr const char* kWeapons = "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons";

// Either flame may be unset in the scene, so each one is tested separately.
void showFlames(const engine::Ref<engine::Object>& left, const engine::Ref<engine::Object>& right, bool shown) {
    if (left) left->setActive(shown);
    if (right) right->setActive(shown);
}

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

// Turns off only the audio component and leaves its object active, unlike setShown, which switches
// the whole object.
void disableSource(const engine::Ref<engine::Object>& o) {
    if (o)
        if (auto* source = o->getComponent<engine::AudioSource>()) source->setEnabled(false);
}
}  // namespace

// Shared gate for the hit entry points: once the rider has crashed or died, or the level is over
// either way, further hits change nothing.
bool turnLevelcontrols::hitsIgnored() const { return crash || isdead || levelClear || timeover; }

// A counted hit, with a weapon's extra: true when it was the last.
bool turnLevelcontrols::countHit(int extra) {
    // A plain hit adds 1 and a weapon adds its extra on top, so three plain hits run 1, 2, 3 and
    // the third returns true. The bike's own counter is moved by the same amount, but only
    // attackCount decides the result.
    attackCount += 1 + extra;
    setBikeCounter(parentScript ? parentScript->counter + 1 + extra : 0);
    // Closes the counting window. Until unstablebike or one of the revival methods sets the flag
    // again, later hits can stagger the rider but are not counted.
    countonce = false;
    return attackCount >= kCrashLimit;
}

// Starts the wobble that follows a hit which did not kill. Its window lasts as long as the
// unstable clip, and unstablebike ends it.
void turnLevelcontrols::stagger(const engine::AudioClip& sound) {
    unstability = true;
    // Only the first hit of a window is heard; without this flag, repeated contacts would pile the
    // same two sounds on each other.
    if (audioplayOnce) {
        playOnce(sound);
        playOnce(hitgrunt);
        audioplayOnce = false;
    }
    playAlone(unstable);
    invoke("unstablebike", clipLength(unstable));
}

// A hit against a hurdle. Neither a shield nor an attack in progress prevents it, unlike the
// crashPlayer overloads.
void turnLevelcontrols::colliding() {
    if (hitsIgnored()) return;
    // The order of the two operands matters: countHit changes both counters, so it must not run
    // while countonce is false.
    if (countonce && countHit(0)) {
        if (script) --script->chances;
        playerDeath();
        return;
    }
    stagger(hurdleHit);
    // Drops a pending call first, so that the 0.1 delay is measured from the newest collision.
    cancelInvoke("setTime");
    invoke("setTime", 0.1f);
    engine::Time::setTimeScale(0.3f);
    // The physics step shrinks with the time scale: 0.02 * 0.3 = 0.006. That keeps about 50 steps
    // per real second in slow motion, as at full speed. deathOn puts both values back.
    engine::Time::setFixedDeltaTime(0.006f);
}

// Raises the flag only; the engine's time scale is not touched here.
void turnLevelcontrols::setTime() { setTimeScale = true; }

void turnLevelcontrols::crashPlayer() {
    if (isAttacking || hitsIgnored() || heavyBikeTurns::isShielded) return;
    if (countonce && countHit(0)) {
        if (script) --script->chances;
        playerSurvivalDeath();
        return;
    }
    stagger(hitSound);  // inside the stagger window the hit does not count, but still staggers
}

void turnLevelcontrols::crashPlayer(const std::string& weaponName) {
    if (isAttacking || hitsIgnored() || heavyBikeTurns::isShielded) return;
    // The match is case-sensitive and looks anywhere in the name. A bat counts 1 + 1 = 2 and an
    // axe 1 + 2 = 3, so an axe alone reaches the limit from zero, while other names count as a
    // plain hit.
    const int extra = (weaponName.find("bat") != std::string::npos ? 1 : 0) +
                      (weaponName.find("axe") != std::string::npos ? 2 : 0);
    if (countonce && countHit(extra)) {
        if (script) --script->chances;
        playerSurvivalDeath();
        return;
    }
    stagger(hitSound);
}

// One blow uses up the whole limit, whatever was counted before. It ignores countonce, so it also
// kills during a stagger, and attacking gives no protection; only a shield or an already ended
// ride does.
void turnLevelcontrols::carCrash() {
    if (hitsIgnored() || heavyBikeTurns::isShielded) return;
    setBikeCounter(kCrashLimit);
    attackCount = kCrashLimit;
    if (script) --script->chances;
    playerDeath();
}

// End of the stagger window: the next hit counts and is heard again.
void turnLevelcontrols::unstablebike() {
    unstability = false;
    audioplayOnce = countonce = true;
}

// ---------------------------------------------------------------- deaths

void turnLevelcontrols::playerDeath() {
    // collideOnce lets one death through and stays false until revivalStart or deathOn sets it, so
    // the ragdoll and the revival screen are not started twice.
    if (!collideOnce || levelClear || timeover) return;
    heavyBikeTurns::isdead = true;
    setBikeCounter(kCrashLimit);
    if (audioplayOnce) {
        playOnce(deathSound);
        audioplayOnce = false;
    }
    showFlames(nitroLeft, nitroRight, false);
    // The rigid body sits on the root object. It is stopped here so that the bike does not slide
    // on while the death clip plays.
    if (auto* body = root().getComponent<engine::Rigidbody>()) {
        body->setVelocity({0, 0, 0});
        body->setAngularVelocity({0, 0, 0});
    }
    playAlone(death);
    const int level = ridekeys::realLevel();
    // An empty prefab name is never passed to the loader; the model then stays null and the death
    // goes on without a ragdoll.
    const engine::Object* model = ragdollprefab.empty() ? nullptr : engine::Resources::load(ragdollprefab);
    // On levels 11 and 12, or without a model, the rider's own mesh stays visible and just plays
    // the death clip.
    if (level != 11 && level != 12 && model) {
        const glm::vec3 at = transform().position();
        engine::Object& thrown = engine::instantiate(*model, at + glm::vec3(0.f, 0.5f, 0.f), engine::eulerToQuat({0.f, 90.f, 0.f}));
        // Kept so that revivalStart can hide the thrown body later.
        ragdoll = &thrown;
        ragdoll_rigid = thrown.findDeep("Bip01");
        // The shirt's texture by its key.
        if (const auto* texture = engine::Resources::get<engine::Texture>(biker))
            if (engine::Object* skin = thrown.findDeep("biker_fat-01"))
                if (auto* renderer = skin->getComponent<engine::Renderer>()) renderer->material().setMainTexture(*texture);
        // Height and depth are set from the rider's position, half a unit up and one unit ahead: a
        // rider at y 0, z 100 gives a body at y 0.5, z 101.
        thrown.transform().setPosition({thrown.transform().position().x, at.y + 0.5f, at.z + 1.f});
        // The ragdoll takes the place of the rider's mesh, which would otherwise be seen twice.
        // revivalStart shows it again.
        if (engine::Object* skin = object().findChild("biker-v3")) skin->setActive(false);
        camFollow* chase = mainCamera ? mainCamera->getComponent<camFollow>() : nullptr;
        // The camera follows the bone, not the ragdoll's root, because the bone is what gets
        // thrown forward below.
        if (chase && ragdoll_rigid) chase->follow(*ragdoll_rigid);
        if (ragdoll_rigid)
            if (auto* bone = ragdoll_rigid->getComponent<engine::Rigidbody>()) {
                bone->setVelocity({0, 0, 20});
                bone->addForce({0, 0, 20});
            }
    }
    engine::Time::setTimeScale(0.5f);
    // The delay leaves the fall on view before the revival screen opens; playerSurvivalDeath opens
    // that screen at once.
    invoke("revivalScreen", 1.7f);
    isdead = true;
    setShown(raceSound, false);
    setShown(rampSound, false);
    collideOnce = false;
}

// Death by an enemy's hit: the rider plays the survive clip on the bike and no ragdoll is made.
void turnLevelcontrols::playerSurvivalDeath() {
    if (!collideOnce || levelClear || timeover) return;
    engine::Object& bikeRoot = root();
    playOnce(surviveSound);
    engine::Transform& t = bikeRoot.transform();
    // Near the left side the bike is moved right by 0.15, and the mirror test below uses the moved
    // value. From x 0.9 it goes to 1.05, which is within 1.2, so the model may be mirrored; from
    // 1.3 neither happens.
    if (t.position().x <= 1.f) t.setPosition(t.position() + glm::vec3(0.15f, 0.f, 0.f));
    engine::Log::info("rider scale x " + engine::describeNumber(transform().localScale().x));
    if (t.position().x <= 1.2f && transform().localScale().x >= 1.5f) {
        const glm::vec3 s = transform().localScale();
        // A negative x scale mirrors the model. revivalStart recognises this by a scale of -1 or
        // less and turns it back.
        transform().setLocalScale({-s.x, s.y, s.z});
    }
    setBikeCounter(kCrashLimit);
    heavyBikeTurns::isdead = true;
    showFlames(nitroLeft, nitroRight, false);
    if (auto* body = bikeRoot.getComponent<engine::Rigidbody>()) {
        body->setConstraints(engine::Rigidbody::FreezeAll);
        body->setConstraints(engine::Rigidbody::FreezePositionY | engine::Rigidbody::FreezeRotation);
        // Sets the bike upright at a fixed height of 0.1 and clears both velocities, so that a
        // lean or a jump at the moment of death does not carry on into the clip.
        t.setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        t.setPosition({t.position().x, 0.1f, t.position().z});
        body->setVelocity({0, 0, 0});
        body->setAngularVelocity({0, 0, 0});
    }
    if (auto* a = clips())
        if (auto* s = a->state(survive)) s->speed = 1.7f;
    playAlone(survive);
    invoke("shadowsOff", 3.f);
    crash = true;
    isdead = true;
    if (raceSound) raceSound->setActive(false);
    collideOnce = false;
    revivalScreen();
}

void turnLevelcontrols::revivalScreen() {
    endlessmodeGraphics::gameMode = "Revival";
    if (script) script->revivePlayer();
    if (auto* own = ownSource()) own->setEnabled(false);
    disableSource(raceSound);
}

// Differs from revivalScreen in the mode it sets and the script method it calls, and it also
// silences the ramp sound.
void turnLevelcontrols::gameover() {
    endlessmodeGraphics::gameMode = "GameOver";
    if (script) script->gameOverFtn();
    if (auto* own = ownSource()) own->setEnabled(false);
    disableSource(raceSound);
    disableSource(rampSound);
}

// ---------------------------------------------------------------- revival

void turnLevelcontrols::revivalStart() {
    if (transform().localScale().x <= -1.f) {
        const glm::vec3 s = transform().localScale();
        transform().setLocalScale({-s.x, s.y, s.z});
    }
    // Lifts the position lock that playerSurvivalDeath left on the body; only rotation about z
    // stays frozen.
    if (auto* body = root().getComponent<engine::Rigidbody>()) body->setConstraints(engine::Rigidbody::FreezeRotationZ);
    handleArrow::start = true;
    heavyBikeTurns::startRace = true;
    startGame = true;
    startRoutine("flash");
    // Without this the old total would remain, and the first hit after the revival would again be
    // the last.
    attackCount = 0;
    for (const char* path : {"biker-v3", kWeapons})
        if (engine::Object* part = object().findChild(path)) part->setActive(true);
    if (ragdoll) ragdoll->setActive(false);
    setShown(shadow, false);
    levelClear = timeover = startGame = isdead = false;
    isAttacking = setTimeScale = skipClicked = false;
    // Arms the one-shot guards again. If collideOnce stayed false, the next death would return at
    // its first test.
    brakeOnce = collideOnce = countonce = leftAttackOnce = leftPunchOnce = audioplayOnce = true;
    crash = false;
    invoke("soundOn", 1.5f);
    // The ride wallet is kept: what the ride earned before the death still counts.
    if (auto* a = clips()) {
        // Both clips are set to run through once before race is started.
        for (const std::string* once : {&race, &boost})
            if (auto* s = a->state(*once)) s->wrapMode = engine::WrapMode::Once;
        a->play(race);
    }
}

engine::Routine turnLevelcontrols::flash() {
    const auto show = [this](bool shown) {
        for (const char* part : {"biker-v3", "bike_body"})
            if (engine::Object* o = object().findChild(part))
                if (auto* renderer = o->getComponent<engine::Renderer>()) renderer->setEnabled(shown);
    };
    // Nine steps of 0.05, about 0.45 in all: even steps hide and odd ones show. Step 8 hides, so
    // the call after the loop is needed to leave the parts visible.
    for (int i = 0; i < 9; ++i) {
        show(i % 2 == 1);
        co_await wait(0.05f);
    }
    show(true);
}

void turnLevelcontrols::deathOn() {
    // The count is raised only while it is 9 or less, so this step cannot take it past 10.
    if (tiltControl::totalOppo <= 9) ++tiltControl::totalOppo;
    tiltControl::playerCrashed = true;
    --global_var::boostCounter;
    setShown(shadow, false);
    if (heavyBikeTurns::boostbool) showFlames(nitroLeft, nitroRight, true);
    if (parentScript) parentScript->flyoverStart = false;
    // With these flags down, CameraSettings falls back to its plain chase angle unless reverse is
    // set.
    CameraSettings::jumpstart = CameraSettings::jumpstart2 = CameraSettings::jumpstart3 = false;
    CameraSettings::rampstart = CameraSettings::rampstart2 = CameraSettings::rampstart3 = false;
    skipClicked = true;
    // skipClicked stays up until skipp runs after a delay of 1.
    invoke("skipp", 1.f);
    countonce = collideOnce = audioplayOnce = true;
    crash = false;
    engine::Object& bikeRoot = root();
    if (auto* body = bikeRoot.getComponent<engine::Rigidbody>()) body->setConstraints(engine::Rigidbody::FreezeRotationZ);
    setBikeCounter(0);
    if (engine::SceneManager::activeScene() == "level5") {
        transform().setLocalPosition({0, 0, 0});
        // Puts the bike 130 units past the recorded hurdle, so a hurdle at 500 gives z 630 and the
        // rider does not restart in front of it.
        bikeRoot.transform().setPosition({2.2f, -0.01882806f, heavyBikeTurns::hurdlePosition + 130.f});
    }
    engine::Time::setTimeScale(1.f);
    engine::Time::setFixedDeltaTime(0.02f);
    playAlone(race);
    if (raceSound) raceSound->setActive(true);
    startRoutine("flash");
}

void turnLevelcontrols::skipp() { skipClicked = false; }

// A lighter restart than deathOn: position, time scale and camera flags stay as they are, and the
// model does not blink.
void turnLevelcontrols::crashOn() {
    if (tiltControl::totalOppo <= 9) ++tiltControl::totalOppo;
    tiltControl::playerCrashed = true;
    --global_var::boostCounter;
    if (auto* body = root().getComponent<engine::Rigidbody>()) body->setConstraints(engine::Rigidbody::FreezeRotationZ);
    countonce = audioplayOnce = true;
    crash = false;
    playAlone(race);
    if (raceSound) raceSound->setActive(true);
    setBikeCounter(0);
    if (heavyBikeTurns::boostbool) showFlames(nitroLeft, nitroRight, true);
}
