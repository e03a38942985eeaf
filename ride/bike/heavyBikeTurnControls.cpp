/*
 * Runs the rider: it prepares a ride, dresses rider and bike from the saved choices, and each
 * frame picks clips and sounds from the state flags. Creation registers methods under names and
 * finds the parts; start resets the flags and schedules the first calls by those names, so
 * registration has to come first. Each frame handles a finished or lost ride, then time recovery,
 * then riding clips, and attacks last. The flags in the reset block are static and outlive a
 * single rider.
 */
#include "ride/bike/heavyBikeTurnControls.h"

#include <charconv>

#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "framework/save/ArchiveData.h"
#include "frontend/garage/weaponHandler.h"
#include "platform/Platform.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/startAnimation.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
const engine::StaticReset resetRider{[] {
    heavyBikeTurnControls::isdead = false;
    heavyBikeTurnControls::startGame = false;
    heavyBikeTurnControls::levelClear = false;
    heavyBikeTurnControls::timeover = false;
    heavyBikeTurnControls::cash = 0;
    heavyBikeTurnControls::score = 0;
}};

// The shirt defence table holds one entry per shirt.
constexpr int kShirts = static_cast<int>(weaponHandler::_SkinDefenceProp.size());

// Paints of the first bike model, by the texture they put on the bike; black and orange share one.
constexpr std::pair<const char*, int> kPaints[] = {
    {"heavyyellow", 0}, {"heavyred", 1}, {"heavygrey", 2}, {"heavyblue", 3}, {"heavyblack", 4}, {"heavyorange", 4},
};

engine::KeyValueStore& store() { return engine::App::current().store(); }

// Accepts an empty reference, so a part that onCreate did not find is skipped.
void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

// Reads the number after the first five characters, so "shirt12" gives 12. Those five are not
// compared with anything here; dress does that itself.
int shirtNumber(const std::string& shirtColor) {
    if (shirtColor.size() <= 5) return 0;
    int n = 0;
    const char* first = shirtColor.data() + 5;
    const char* last = shirtColor.data() + shirtColor.size();
    const auto [end, error] = std::from_chars(first, last, n);
    // Parsing stops at the first character that is no digit, so "shirt12b" ends early and counts
    // as 0, as does a number too large for int.
    return error == std::errc() && end == last ? n : 0;
}

int heavyBikeTurnControls::getCrashAttackCount() {
    const int s = shirtNumber(store().getString("shirtColor", ""));
    if (s < 1 || s > kShirts) return 6;
    // The halving drops the remainder: shirt 5 with a rider value of 1 gives 1 + 2 + 6 = 9.
    // Without a valid shirt the result is a flat 6 and the rider value plays no part.
    return ridekeys::riderSelect() + s / 2 + 6;
}

// ---------------------------------------------------------------- helpers

engine::Object& heavyBikeTurnControls::root() const {
    // Climbs parent by parent; an object without a parent is its own root.
    engine::Object* o = &object();
    while (o->parent()) o = o->parent();
    return *o;
}

engine::AudioSource* heavyBikeTurnControls::ownSource() const { return getComponent<engine::AudioSource>(); }
engine::Animation* heavyBikeTurnControls::clips() const { return getComponent<engine::Animation>(); }

void heavyBikeTurnControls::playAlone(const std::string& clip) {
    if (auto* a = clips()) a->play(clip);
}

// A missing animation or clip counts as length 0, so a delay taken from it is zero.
float heavyBikeTurnControls::clipLength(const std::string& clip) const {
    const engine::Animation* a = clips();
    const engine::AnimationState* s = a ? a->state(clip) : nullptr;
    return s ? s->length() : 0.f;
}

void heavyBikeTurnControls::playOnce(const engine::AudioClip& clip) {
    // setSounding(false) disables this source, so the test also keeps one-shots quiet while sound
    // is off.
    if (auto* source = ownSource(); source && source->isActiveAndEnabled()) source->playOneShot(clip);
}

// ---------------------------------------------------------------- ride start

void heavyBikeTurnControls::onCreate() {
    // The texts are the keys for delayed calls, so they must match the ones given to invoke, such
    // as "starting" and "gameover".
    method("starting", &heavyBikeTurnControls::starting);
    method("soundOn", &heavyBikeTurnControls::soundOn);
    method("setter", &heavyBikeTurnControls::setter);
    method("punchOn", &heavyBikeTurnControls::punchOn);
    method("attackOn", &heavyBikeTurnControls::attackOn);
    method("setTime", &heavyBikeTurnControls::setTime);
    method("unstablebike", &heavyBikeTurnControls::unstablebike);
    method("revivalScreen", &heavyBikeTurnControls::revivalScreen);
    method("gameover", &heavyBikeTurnControls::gameover);
    method("skipp", &heavyBikeTurnControls::skipp);
    method("deathOn", &heavyBikeTurnControls::deathOn);
    method("crashOn", &heavyBikeTurnControls::crashOn);
    routine("flash", &heavyBikeTurnControls::flash);
    const auto part = [this](const char* name) { return engine::Ref<engine::Object>(object().findDeep(name)); };
    nitroLeft = part("nitroLeft");
    nitroRight = part("nitroRight");
    raceSound = part("raceSound");
    rampSound = part("rampSound");
    hand = part("hand");
    leg = part("leg");
}

void heavyBikeTurnControls::onDestroy() { stopAllRoutines(); }

void heavyBikeTurnControls::onStart() {
    desertLevel = engine::SceneManager::activeScene().find("desert") != std::string::npos ? 1 : 0;
    attackCount = 0;
    crashAttackCount = getCrashAttackCount();
    layerMask = 256;
    platform::systemInfo().setKeepAwake(true);
    if (engine::Object* graphics = engine::find("graphics")) script = graphics->getComponent<endlessmodeGraphics>();
    levelClear = timeover = startGame = isdead = false;
    isAttacking = setTimeScale = skipClicked = false;
    // brakeOnce stays true until the time-over step has run, so it has to be armed again for each
    // ride.
    brakeOnce = collideOnce = countonce = attackOnce = punchOnce = audioplayOnce = true;
    // Both counters begin at the saved money, not at zero.
    cash = score = ArchiveData::GetInstance().GetPlayerMoney();
    if (auto* a = clips()) {
        const std::pair<const std::string*, int> layers[] = {{&idle, 0}, {&race, 1}, {&kick, 2}, {&punch, 3}, {&death, 4}};
        for (const auto& [clip, layer] : layers)
            if (auto* s = a->state(*clip)) s->layer = layer;
        a->play(race);
        for (const std::string* fast : {&punch, &kick})
            if (auto* s = a->state(*fast)) s->speed = 2.f;
    }
    invoke("starting", 0.05f);
    invoke("soundOn", 1.5f);
    dress();
}

void heavyBikeTurnControls::starting() {
    // In a scene whose name lacks "desert" this returns before any start flag is set. startGame
    // then stays false, and onFrame plays no riding clips and runs no attacks until it is set
    // elsewhere.
    if (desertLevel != 1) return;
    if (auto* body = root().getComponent<engine::Rigidbody>()) body->setConstraints(engine::Rigidbody::FreezeRotationZ);
    handleArrow::start = true;
    heavyBikeTurns::startRace = true;
    startGame = true;
    engine::Object* sweep = engine::find("AnimationCamera");
    startAnimation* intro = sweep ? sweep->getComponent<startAnimation>() : nullptr;
    if (intro) intro->startanimating();
    else engine::Log::warning("no intro sweep: \"AnimationCamera\" is missing");
}

// The equipped shirt on the rider and paint on the bike.
void heavyBikeTurnControls::dress() {
    // An unset colour leaves just "heavy", which matches no paint, so the bike keeps its texture.
    bike = "heavy" + store().getString("bikeColor", "");
    biker = store().getString("shirtColor", "");
    const int shirt = shirtNumber(biker);
    // The number is turned back into text and compared, so "shirt07" and "skins7" change nothing
    // although both parse as 7. Shirts count from 1 and the list from 0: "shirt1" takes entry 0.
    if (bikerMat && shirt >= 1 && shirt <= static_cast<int>(shirts.size()) &&
        biker == "shirt" + std::to_string(shirt))
        bikerMat->setMainTexture(shirts[static_cast<std::size_t>(shirt - 1)]);
    // Black and orange use index 4 and so need at least five textures; a shorter list leaves the
    // material as it is.
    for (const auto& [paint, texture] : kPaints)
        if (bike == paint && bikeMat && texture < static_cast<int>(bikeTexture.size()))
            bikeMat->setMainTexture(bikeTexture[static_cast<std::size_t>(texture)]);
}

void heavyBikeTurnControls::setSounding(bool on) {
    for (const auto& o : {raceSound, rampSound})
        if (o)
            if (auto* source = o->getComponent<engine::AudioSource>()) source->setEnabled(on);
    if (auto* own = ownSource()) own->setEnabled(on);
}

void heavyBikeTurnControls::soundOn() {
    engine::AudioSource* own = ownSource();
    if (ridekeys::soundOff()) {
        if (own) own->pause();
        setSounding(false);
        return;
    }
    if (own) {
        own->setPlayOnAwake(true);
        // An earlier call with sound off may have disabled the source, so it is enabled before it
        // plays.
        own->setEnabled(true);
        own->play();
    }
    setSounding(true);
}

void heavyBikeTurnControls::onContact(const engine::Contact& contact) {
    if (contact.collider) engine::Log::info(contact.collider->object().name() + " " + contact.tag());
}

// ---------------------------------------------------------------- every frame

void heavyBikeTurnControls::onFrame() {
    if (timeover) {
        setShown(raceSound, false);
        // timeover stays set over many frames; this flag lets the braking clip, the stop and the
        // delayed gameover happen once.
        if (brakeOnce) {
            playAlone(brake);
            if (auto* body = root().getComponent<engine::Rigidbody>()) body->setVelocity({0, 0, 0});
            brakeOnce = false;
            // Waits for the braking clip to end; if the clip is missing, the delay is 0.
            invoke("gameover", clipLength(brake));
        }
    }
    if (timeover || levelClear) {
        setShown(raceSound, false);
        if (levelClear) {
            setShown(rampSound, true);
            heavyBikeTurns* bikeBody = heavyBikeTurns::Instance.get();
            if (bikeBody && endlessmodeGraphics::gameMode == "Idle")
                for (const auto& wheel : {bikeBody->frontWheel, bikeBody->rearWheel})
                    if (wheel) wheel->transform().rotate({0.f, 0.f, 80.f});
        }
    }
    // Comes after the level-clear step so that death hides the ramp sound which that step may just
    // have shown.
    if (isdead) {
        setShown(rampSound, false);
        setShown(raceSound, false);
    }
    recoverTimeScale();
    ridingSoundsAndClips();
    if (startGame && !isdead && !crash && !levelClear) attackFrame();
}

// After a hit slows the game, it speeds back up a tenth of the way each frame; never out of a stop.
void heavyBikeTurnControls::recoverTimeScale() {
    if (!startGame || isdead || crash || levelClear || !setTimeScale) return;
    // A scale of 0 is a full stop. Without this test the step below would turn it into 0.1 and set
    // a paused game moving.
    if (endlessmodeGraphics::gameMode != "Idle" || engine::Time::timeScale() <= 0.f) return;
    float scale = engine::Time::timeScale();
    float step = engine::Time::fixedDeltaTime();
    if (scale < 1.f) scale += (1.f - scale) * 0.1f;
    // The physics step recovers alongside the scale: 0.01 becomes 0.011 in the frame in which a
    // scale of 0.5 becomes 0.55.
    if (step < 0.02f) step += (0.02f - step) * 0.1f;
    engine::Time::setTimeScale(scale);
    engine::Time::setFixedDeltaTime(step);
    // Each frame covers only part of the gap, so thresholds end the recovery. From a scale of 0.5
    // and a step of 0.01 it takes 34 frames, the scale being the slower of the two.
    if (scale >= 0.985f && step >= 0.0195f) setTimeScale = false;
}

void heavyBikeTurnControls::ridingSoundsAndClips() {
    // An attack, a crash or the end of the ride has its own clips, and playing the race clip here
    // would replace them. The sound objects also stay as they were.
    if (isAttacking || (weaponAI::Instance && weaponAI::Instance->isAttacking) || !startGame || isdead || timeover || unstability || crash ||
        levelClear)
        return;
    heavyBikeTurns* bikeBody = heavyBikeTurns::Instance.get();
    // Both wheels must touch the ground. One wheel up, or a missing bike body or collider, counts
    // as airborne and switches to the ramp sound.
    const bool grounded = bikeBody && bikeBody->wheel_F && bikeBody->wheel_r && bikeBody->wheel_F->isGrounded() &&
                          bikeBody->wheel_r->isGrounded();
    setShown(raceSound, grounded);
    setShown(rampSound, !grounded);
    engine::AudioSource* engineSound = raceSound ? raceSound->getComponent<engine::AudioSource>() : nullptr;
    const bool boosting = heavyBikeTurns::boostbool;
    // While a jump animation is on, the clip and the pitch are left alone.
    if (!heavyBikeTurns::jumpAnim) {
        playAlone(boosting ? boost : race);
        setShown(nitroLeft, boosting);
        setShown(nitroRight, boosting);
        if (engineSound) engineSound->setPitch(boosting ? 1.45f : 1.2f);
        // Must follow the line above, because slowing down overrides both the boost and the normal
        // pitch.
        if (engineSound && PhycamViews::slowingDown) engineSound->setPitch(0.4f);
    }
    // Also runs during a jump, when the block above is skipped, so the nitro parts go off if the
    // boost ends in the air.
    if (!boosting) {
        setShown(nitroLeft, false);
        setShown(nitroRight, false);
    }
}
