/*
 * Runs the rider's side of a ride: touch attacks, clips, engine sounds, spinning wheels and the
 * reactions to death, time out and a cleared level. The physics step reads the touches and raises
 * leftPunchbool or leftAttackbool; onFrame then consumes them in attackFrame, which starts the
 * clip and casts rays at the rivals. Delayed calls to punchOn and attackOn end the attack. Until
 * then isAttacking keeps ridingSounds from replacing the attack clip. The static flags startGame,
 * isdead, levelClear and timeover gate nearly all of this, and onStart resets them.
 */
#include "ride/bike/turnLevelcontrols.h"

#include "combat/rivals/newLevelCrashed.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Screen.h"
#include "framework/save/ArchiveData.h"
#include "platform/Platform.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/startAnimation.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
const engine::StaticReset resetTouchZoneRider{[] {
    turnLevelcontrols::cash = turnLevelcontrols::score = 0;
    turnLevelcontrols::distance = turnLevelcontrols::playerPosition = 0.f;
    turnLevelcontrols::startGame = turnLevelcontrols::isdead = false;
    turnLevelcontrols::levelClear = turnLevelcontrols::timeover = false;
}};

constexpr const char* kPaints[] = {"harleyyellow", "harleyred", "harleygrey", "harleyblue", "harleyblack"};
// The touch zones' side, as a share of the screen's width.
constexpr float kZone = 0.14f;

engine::KeyValueStore& store() { return engine::App::current().store(); }

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

bool bikeInTheAir() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike && (bike->flyoverStart || bike->isJumping);
}

void leaveJumpView() {
    // Any other view is left alone, so an attack changes the camera only from views 11 and 12.
    if (PhycamViews::counter != 11 && PhycamViews::counter != 12) return;
    PhycamViews::counter = 2;
    if (PhycamViews* cam = PhycamViews::applying()) cam->changeCamView();
}
}  // namespace

// ---------------------------------------------------------------- helpers

engine::Object& turnLevelcontrols::root() const {
    // With no parent the object is its own root, so the result is a valid reference in either
    // case.
    engine::Object* o = &object();
    while (o->parent()) o = o->parent();
    return *o;
}

engine::AudioSource* turnLevelcontrols::ownSource() const { return getComponent<engine::AudioSource>(); }
engine::Animation* turnLevelcontrols::clips() const { return getComponent<engine::Animation>(); }

void turnLevelcontrols::playAlone(const std::string& clip) {
    if (auto* a = clips()) a->play(clip);
}

float turnLevelcontrols::clipLength(const std::string& clip) const {
    const engine::Animation* a = clips();
    const engine::AnimationState* s = a ? a->state(clip) : nullptr;
    // A missing Animation or clip gives 0, so a call timed by this length is still made, just
    // without the wait.
    return s ? s->length() : 0.f;
}

void turnLevelcontrols::playOnce(const engine::AudioClip& clip) {
    // The check on the source means that setSounding(false), which disables it, silences punches,
    // kicks and grunts as well.
    if (auto* source = ownSource(); source && source->isActiveAndEnabled()) source->playOneShot(clip);
}

void turnLevelcontrols::setBikeCounter(int value) {
    if (parentScript) parentScript->counter = value;
}

// ---------------------------------------------------------------- ride start

void turnLevelcontrols::onCreate() {
    // These names are what invoke looks up, so each must match the string used there, such as
    // "setter" or "punchOn".
    method("starting", &turnLevelcontrols::starting);
    method("soundOn", &turnLevelcontrols::soundOn);
    method("setter", &turnLevelcontrols::setter);
    method("punchOn", &turnLevelcontrols::punchOn);
    method("attackOn", &turnLevelcontrols::attackOn);
    method("setTime", &turnLevelcontrols::setTime);
    method("unstablebike", &turnLevelcontrols::unstablebike);
    method("revivalScreen", &turnLevelcontrols::revivalScreen);
    method("gameover", &turnLevelcontrols::gameover);
    method("skipp", &turnLevelcontrols::skipp);
    method("shadowsOff", &turnLevelcontrols::shadowsOff);
    method("deathOn", &turnLevelcontrols::deathOn);
    method("crashOn", &turnLevelcontrols::crashOn);
    routine("flash", &turnLevelcontrols::flash);
    // The parts are found by name below this object. Code that uses them, such as setShown and the
    // attack rays, tests the Ref first.
    const auto part = [this](const char* name) { return engine::Ref<engine::Object>(object().findDeep(name)); };
    nitroLeft = part("nitroLeft");
    nitroRight = part("nitroRight");
    raceSound = part("raceSound");
    rampSound = part("rampSound");
    hand = part("hand");
    leg = part("leg");
    shadow = part("shadow");
    shadowLevelClear = part("shadowLevelClear");
}

void turnLevelcontrols::onDestroy() { stopAllRoutines(); }

void turnLevelcontrols::onStart() {
    // The root's heavyBikeTurns has to be found first, as the wheels and the camera are copied
    // from it.
    parentScript = root().getComponent<heavyBikeTurns>();
    if (parentScript) {
        front = parentScript->wheel_F;
        rear = parentScript->wheel_r;
        mainCamera = parentScript->mainCamera;
        WheelFL = parentScript->frontWheel;
        WheelRL = parentScript->rearWheel;
    }
    // Any active scene whose name contains "desert" counts, and starting() does nothing elsewhere.
    desertLevel = engine::SceneManager::activeScene().find("desert") != std::string::npos ? 1 : 0;
    attackCount = 0;
    // Only bit 8 is set; attackFrame passes this mask to both of its rays.
    layerMask = 256;
    platform::systemInfo().setKeepAwake(true);
    if (engine::Object* graphics = engine::find("graphics")) script = graphics->getComponent<endlessmodeGraphics>();
    levelClear = timeover = startGame = isdead = false;
    isAttacking = setTimeScale = skipClicked = false;
    // These latches are true while the action may still happen; the code that acts sets its latch
    // to false.
    brakeOnce = collideOnce = countonce = leftAttackOnce = leftPunchOnce = audioplayOnce = true;
    cash = score = ArchiveData::GetInstance().GetPlayerMoney();

    const float side = kZone * engine::Screen::width();
    // The rectangles are measured from the top of the screen. At 1000 by 600 the side is 140, so
    // both squares start at y 460 and fill the bottom corners, the punch on the left and the kick
    // on the right.
    leftPunchRect = {0.f, engine::Screen::height() - side, side, side};
    leftAttackRect = {engine::Screen::width() - side, engine::Screen::height() - side, side, side};
    if (auto* a = clips()) {
        const std::pair<const std::string*, int> layers[] = {
            {&idle, 0}, {&race, 1}, {&death, 5}, {&punch, 7}, {&attack, 8}};
        for (const auto& [clip, layer] : layers)
            if (auto* s = a->state(*clip)) s->layer = layer;
        a->play(idle);
        for (const std::string* fast : {&race, &punch, &attack})
            if (auto* s = a->state(*fast)) s->speed = 2.f;
        for (const std::string* once : {&race, &boost})
            if (auto* s = a->state(*once)) s->wrapMode = engine::WrapMode::Once;
    }
    dress();
    invoke("soundOn", 1.5f);
    invoke("starting", 0.05f);
}

void turnLevelcontrols::starting() {
    // In other scenes the ride begins when handleArrow::start is set, which readTouches copies
    // into startGame.
    if (desertLevel != 1) return;
    if (auto* body = root().getComponent<engine::Rigidbody>()) body->setConstraints(engine::Rigidbody::FreezeRotationZ);
    handleArrow::start = true;
    heavyBikeTurns::startRace = true;
    startGame = true;
    engine::Object* sweep = engine::find("AnimationCamera");
    if (startAnimation* intro = sweep ? sweep->getComponent<startAnimation>() : nullptr) intro->startanimating();
}

void turnLevelcontrols::dress() {
    bike = "harley" + store().getString("bikeColor", "");
    biker = store().getString("shirtColor", "");
    // Comparing with the rebuilt name accepts only the exact form: "shirt3" selects shirts[2],
    // while "shirt03" changes nothing.
    const int shirt = shirtNumber(biker);
    if (bikerMat && shirt >= 1 && shirt <= static_cast<int>(shirts.size()) && biker == "shirt" + std::to_string(shirt))
        bikerMat->setMainTexture(shirts[static_cast<std::size_t>(shirt - 1)]);
    // The position in kPaints is also the index into bikeTexture, so the two must keep the same
    // order. A stored "red" becomes "harleyred", index 1. An unknown colour leaves the material as
    // it was.
    for (std::size_t i = 0; i < std::size(kPaints); ++i)
        if (bike == kPaints[i] && bikeMat && i < bikeTexture.size()) bikeMat->setMainTexture(bikeTexture[i]);
}

// This switches the audio sources, while ridingSounds switches the objects that hold them. The two
// are separate, so sound stays off even as the objects are shown and hidden.
void turnLevelcontrols::setSounding(bool on) {
    for (const auto& o : {raceSound, rampSound})
        if (o)
            if (auto* source = o->getComponent<engine::AudioSource>()) source->setEnabled(on);
    if (auto* own = ownSource()) own->setEnabled(on);
}

void turnLevelcontrols::soundOn() {
    engine::AudioSource* own = ownSource();
    if (ridekeys::soundOff()) {
        if (own) own->pause();
        setSounding(false);
        return;
    }
    if (own) {
        own->setPlayOnAwake(true);
        own->setEnabled(true);
        own->play();
    }
    setSounding(true);
}

// ---------------------------------------------------------------- every physics step

void turnLevelcontrols::onPhysicsStep() {
    const float z = transform().position().z;
    // The distance stops updating on death and so keeps its last value; playerPosition goes on
    // following the bike.
    if (startGame && !isdead && timefinish) distance = timefinish->transform().position().z - z;
    playerPosition = z;
    if (timeover) {
        setShown(raceSound, false);
        setShown(rampSound, false);
        // timeover stays set over many steps, so brakeOnce makes sure the brake clip and the
        // delayed gameover are started once. Restarting the clip each step would hold it at its
        // beginning.
        if (brakeOnce) {
            playAlone(brake);
            brakeOnce = false;
            invoke("gameover", clipLength(brake));
        }
    }
    if (isdead) {
        setShown(raceSound, false);
        setShown(rampSound, false);
        const int level = ridekeys::realLevel();
        // On levels 11 and 12 the "biker-v3" model stays visible after death; on the others it is
        // hidden.
        if (level != 11 && level != 12)
            if (engine::Object* skin = object().findChild("biker-v3")) skin->setActive(false);
    }
    if (levelClear) {
        setShown(shadowLevelClear, true);
        setShown(rampSound, true);
        if (engine::Object* own = object().findChild("shadow")) own->setActive(false);
    }
    if (timeover || levelClear || !heavyBikeTurns::boostbool) {
        setShown(nitroLeft, false);
        setShown(nitroRight, false);
    }
    ridingSounds();
    readTouches();
}

void turnLevelcontrols::ridingSounds() {
    // Besides the sounds this guards the animation: playAlone below would replace a punch, kick or
    // brake clip with the riding one.
    if (isAttacking || !startGame || isdead || timeover || unstability || crash || levelClear) return;
    // Both wheels must touch the ground. With one wheel up, or a wheel reference missing, the ramp
    // sound plays instead.
    const bool grounded = front && rear && front->isGrounded() && rear->isGrounded();
    setShown(raceSound, grounded);
    setShown(rampSound, !grounded);
    engine::AudioSource* engineSound = raceSound ? raceSound->getComponent<engine::AudioSource>() : nullptr;
    // During a jump the clip, the nitro and the pitch are left alone, though the sounds above have
    // already been switched.
    if (heavyBikeTurns::jumpAnim) return;
    const bool boosting = heavyBikeTurns::boostbool;
    playAlone(boosting ? boost : race);
    setShown(nitroLeft, boosting);
    setShown(nitroRight, boosting);
    // Slowing down takes precedence over boosting: the pitch is 0.5 even in a boost, otherwise 2
    // with a boost and 1.25 without.
    if (engineSound) engineSound->setPitch(PhycamViews::slowingDown ? 0.5f : boosting ? 2.f : 1.25f);
}

void turnLevelcontrols::readTouches() {
    // startGame is only raised here, so it stays true if handleArrow::start later drops.
    if (handleArrow::start) startGame = true;
    else if (!startGame) return;
    if (isdead || crash) return;
    const float height = engine::Screen::height();
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::touch(i);
        if (t.phase == engine::TouchPhase::Ended) {
            leftPunchbool = leftAttackbool = false;
            continue;
        }
        // Touches count y from the bottom but the zones count from the top, so y is flipped: on a
        // screen 600 high, a touch at 50 becomes 550 and falls in the lower zones.
        const glm::vec2 fromTop{t.position.x, height - t.position.y};
        // No attack begins in a jump or flyover, or while weaponAI is attacking.
        const bool free = !bikeInTheAir() && !(weaponAI::Instance && weaponAI::Instance->isAttacking);
        if (leftPunchRect.contains(fromTop) && free) {
            leaveJumpView();
            // A finger held in the zone is seen on each step; the latch turns that into one punch
            // until setter or punchOn re-arms it.
            if (leftPunchOnce) {
                leftPunchbool = true;
                leftPunchOnce = false;
                invoke("setter", 1.f);
            }
        }
        if (leftAttackRect.contains(fromTop) && free) {
            leaveJumpView();
            if (leftAttackOnce) {
                leftAttackbool = true;
                leftAttackOnce = false;
                invoke("setter", 0.92f);
            }
        }
    }
}

// Re-arms both zones, whichever of them asked for the call.
void turnLevelcontrols::setter() { leftPunchOnce = leftAttackOnce = true; }

// ---------------------------------------------------------------- every frame

void turnLevelcontrols::onFrame() {
    // After a hit slows the game it speeds back up a tenth of the way each frame; never out of a stop.
    if (startGame && !isdead && !crash && !levelClear && setTimeScale && endlessmodeGraphics::gameMode == "Idle" &&
        engine::Time::timeScale() > 0.f) {
        // Each pass closes a tenth of the gap: a scale of 0.2 becomes 0.28, then 0.352, and a step
        // of 0.004 becomes 0.0056. The two values rise together so that physics keeps pace with
        // game time.
        float scale = engine::Time::timeScale();
        float step = engine::Time::fixedDeltaTime();
        if (scale < 1.f) scale += (1.f - scale) * 0.1f;
        if (step < 0.02f) step += (0.02f - step) * 0.1f;
        engine::Time::setTimeScale(scale);
        engine::Time::setFixedDeltaTime(step);
        // The values approach their goals by ever smaller amounts, so the recovery is ended by
        // thresholds just below them.
        if (scale >= 0.985f && step >= 0.0195f) setTimeScale = false;
    }
    if (!startGame || isdead || crash || levelClear) return;
    // Scaling by the frame time keeps the spin even at any frame rate: a frame of 0.02 seconds
    // turns the wheels by 14.
    const float spin = 700.f * engine::Time::deltaTime();
    for (const auto& wheel : {WheelFL, WheelRL})
        if (wheel) wheel->transform().rotate({0.f, 0.f, spin});
    if (transform().localPosition().y < -0.05f) {
        const glm::vec3 p = transform().position();
        // x and z are written back unchanged, so lifting a sunken model doesn't shift it along or
        // across the road.
        transform().setPosition({p.x, 0.0294692f, p.z});
    }
    attackFrame();
}

void turnLevelcontrols::attackFrame() {
    // If both requests are waiting, the punch goes first and the kick's flag stays set for a later
    // frame. Clearing the flag used keeps sounds and clip from restarting each frame.
    if (leftPunchbool) {
        isAttacking = true;
        playOnce(punchSound);
        playOnce(grunt);
        playAlone(punch);
        invoke("punchOn", 1.f);
        leftPunchbool = false;
    } else if (leftAttackbool) {
        isAttacking = true;
        playOnce(kickSound);
        playOnce(grunt);
        playAlone(attack);
        invoke("attackOn", 0.92f);
        leftAttackbool = false;
    }
    // From here on the rays are cast in each frame of the attack, so a hit can land at any point
    // of the swing.
    if (!isAttacking) return;
    const float playerX = root().transform().position().x;
    // A ray may strike any part of a rival, so the topmost parent is checked by name; anything
    // else gives nullptr and is ignored.
    const auto rivalRoot = [](engine::Collider* c) -> engine::Object* {
        engine::Object* o = &c->object();
        while (o->parent()) o = o->parent();
        const std::string& name = o->name();
        const bool rival = name.find("opponentFatguy") != std::string::npos || name.find("heavybike endless") != std::string::npos;
        return rival ? o : nullptr;
    };
    engine::RaycastHit struck;
    // The punch reaches 0.1 to the left of the hand and needs the rival at least 0.35 left of the
    // player: with the player at x 2.5, a rival at 2.0 is hit and one at 2.3 is not.
    if (hand && engine::Physics::raycast(hand->transform().position(), {-1, 0, 0}, 0.1f, layerMask, struck))
        if (engine::Object* rival = rivalRoot(struck.collider);
            rival && rival->transform().position().x - playerX <= -0.35f && callOnce) {
            engine::Log::info("punch lands on \"" + rival->name() + "\"");
            if (auto* knockOut = rival->getComponent<newLevelCrashed>()) knockOut->opponentAttacked("punch", -1, false, -1);
            // One attack lands at most one blow, though the ray may strike for many frames;
            // punchOn or attackOn sets callOnce again.
            callOnce = false;
        }
    // The kick goes the other way, starting 0.1 to the right of the leg, and takes a rival up to
    // 0.5 right of the player. It shares callOnce with the punch, so both can't land in one
    // attack.
    if (leg && engine::Physics::raycast(leg->transform().position() + glm::vec3(0.1f, 0.f, 0.f), {1, 0, 0}, 0.1f,
                                        layerMask, struck))
        if (engine::Object* rival = rivalRoot(struck.collider);
            rival && rival->transform().position().x - playerX <= 0.5f && callOnce) {
            engine::Log::info("kick lands on \"" + rival->name() + "\"");
            if (auto* knockOut = rival->getComponent<newLevelCrashed>()) knockOut->opponentAttacked("kick", -1, false, -1);
            callOnce = false;
        }
}

// Ends a punch one second after it began. With isAttacking false, ridingSounds may play the riding
// clip again.
void turnLevelcontrols::punchOn() {
    isAttacking = false;
    callOnce = true;
    leftPunchOnce = true;
}

// The kick's counterpart to punchOn, called after 0.92 seconds; it re-arms only the kick zone.
void turnLevelcontrols::attackOn() {
    isAttacking = false;
    callOnce = true;
    leftAttackOnce = true;
}

void turnLevelcontrols::shadowsOn() { setShown(shadow, true); }
void turnLevelcontrols::shadowsOff() { setShown(shadow, false); }
