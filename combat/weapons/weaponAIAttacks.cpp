// The combat controller's attack state machine, its melee swings and their hit rays.
#include <string>

#include "combat/rivals/newLevelCrashed.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Trail.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/PhycamViews.h"

namespace {
// When a swing's trail shows and how long it stays, by family; it fades over a tenth of a second.
constexpr float kTrailAfter = 0.4f, kStickTrailAfter = 0.23f;
// Counted from the moment the trail shows, not from the start of the swing: an axe trail appears
// at 0.4 s, starts to fade at 0.6 s and is gone at about 0.7 s.
constexpr float kTrailFor = 0.2f, kStickTrailFor = 0.23f;
constexpr float kTrailFade = 0.1f;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A ray may hit a collider on a child part of a model; climbing to the top gives the object whose
// name and knock-out component meleeRay needs.
engine::Object& rootOf(engine::Object& o) {
    engine::Object* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}
}  // namespace

std::optional<weaponAI::Family> weaponAI::familyOf(int batIndex) {
    switch (batIndex) {
        case 0: case 1: return Family::Bat;
        case 3: case 4: case 6: return Family::Stick;
        case 2: case 5: case 7: case 8: return Family::Axe;
        default: return std::nullopt;
    }
}

// ---------------------------------------------------------------- the state machine

void weaponAI::resetAll() {
    // Cancels the end calls of the attack being interrupted as well; left pending, they would
    // clear the flags of the attack that replaces it partway through its clip.
    cancelInvoke();
    // The call that would fade the trail has just been cancelled, so a trail still showing has to
    // go here.
    hideTrails();
    if (!riderBusy() && weaponisedPlayer)
        if (auto* clips = weaponisedPlayer->getComponent<engine::Animation>()) clips->play("drive-loop");
    BatLeftAttack = BatRightAttack = axeLeftAttack = axeRightAttack = stickLeftAttack = stickRightAttack = false;
    isPistolAttack = isShotgunAttack = isRiffleAttack = missileAttack = false;
    batLeftOnce = batRightOnce = axeLeftOnce = axeRightOnce = stickLeftOnce = stickRightOnce = true;
    pistolAttackOnce = shotgunAttackOnce = riffleAttackOnce = missileOnce = true;
}

// An attack ends the jump views.
void weaponAI::leaveJumpView() const {
    if (PhycamViews::counter != 11 && PhycamViews::counter != 12) return;
    PhycamViews::counter = 2;
    if (mainCamera) mainCamera->changeCamView();
    else if (PhycamViews* cam = PhycamViews::applying()) cam->changeCamView();
}

// Marks an attack as running, which lets onPhysicsStep cast the hit rays; the rider model itself
// is not touched.
void weaponAI::turnPlayerOff() {
    leaveJumpView();
    isAttacking = true;
}

// Runs by name when the attack's clip is over, and arms callOnce so that the next swing can score.
void weaponAI::turnPlayerOn() {
    isAttacking = false;
    callOnce = true;
}

// The reset comes first because it clears every attack flag, the new one included. It also raises
// all the once flags, so callers lower their own only after this returns.
void weaponAI::startAttack(bool& attackFlag) {
    resetAll();
    attackFlag = true;
    turnPlayerOff();
}

void weaponAI::LeftbatAttackEnd() {
    BatLeftAttack = false;
    batLeftOnce = true;
}
void weaponAI::RightbatAttackEnd() {
    BatRightAttack = false;
    batRightOnce = true;
}
void weaponAI::LeftAxeAttackEnd() {
    axeLeftAttack = false;
    axeLeftOnce = true;
}
void weaponAI::RightAxeAttackEnd() {
    axeRightAttack = false;
    axeRightOnce = true;
}
void weaponAI::LeftStickAttackEnd() {
    stickLeftAttack = false;
    stickLeftOnce = true;
}
void weaponAI::RightStickAttackEnd() {
    stickRightAttack = false;
    stickRightOnce = true;
}

// ---------------------------------------------------------------- swings

void weaponAI::AxeAttack_Left() { swing(true); }
void weaponAI::AxeAttack_Right() { swing(false); }

// Each side of each family has its own flag pair. With weapon 3, a second left press is ignored
// while stickLeftOnce is false, but a right press passes its check and cuts the left swing short
// through startAttack.
void weaponAI::swing(bool leftSide) {
    const std::optional<Family> family = familyOf(batSelected);
    if (!family) return;
    switch (*family) {
        case Family::Axe: {
            bool& once = leftSide ? axeLeftOnce : axeRightOnce;
            if (!once) return;
            leaveJumpView();
            playSound(batSelected == 5 ? hammerSound : axeSound);
            startAttack(leftSide ? axeLeftAttack : axeRightAttack);
            playSwing(leftSide ? axeLeftAnim : axeRightAnim, leftSide ? "LeftAxeAttackEnd" : "RightAxeAttackEnd", *family);
            // Lowered last: startAttack raises it again through resetAll, so doing this earlier
            // would let a second press restart the swing.
            once = false;
            break;
        }
        case Family::Stick: {
            bool& once = leftSide ? stickLeftOnce : stickRightOnce;
            if (!once) return;
            leaveJumpView();
            playSound(stickSound);
            startAttack(leftSide ? stickLeftAttack : stickRightAttack);
            playSwing(leftSide ? stickLeftAnim : stickRightAnim, leftSide ? "LeftStickAttackEnd" : "RightStickAttackEnd",
                      *family);
            once = false;
            break;
        }
        case Family::Bat: {
            bool& once = leftSide ? batLeftOnce : batRightOnce;
            if (!once) return;
            leaveJumpView();
            playSound(batSound);
            startAttack(leftSide ? BatLeftAttack : BatRightAttack);
            playSwing(leftSide ? crowbarLeftAnim : crowbarRightAnim, leftSide ? "LeftbatAttackEnd" : "RightbatAttackEnd",
                      *family);
            once = false;
            break;
        }
    }
}

void weaponAI::playSwing(const std::string& clip, const char* endCall, Family family) {
    auto* clips = weaponisedPlayer ? weaponisedPlayer->getComponent<engine::Animation>() : nullptr;
    // Without a model, an animation component or the clip, the length is 0: the end calls still
    // get scheduled and the attack cannot stay locked.
    const engine::AnimationState* state = clips && clips->hasClip(clip) ? clips->state(clip) : nullptr;
    const float length = state ? state->length() : 0.f;
    invoke("turnPlayerOn", length);
    invoke(endCall, length);
    if (state) clips->play(clip);
    invoke("DoActivateTrail", family == Family::Stick ? kStickTrailAfter : kTrailAfter);
}

void weaponAI::playSound(const engine::AudioClip& clip) {
    if (auto* source = getComponent<engine::AudioSource>(); source && source->isActiveAndEnabled()) source->playOneShot(clip);
}

void weaponAI::DoActivateTrail() {
    // The invoked call takes no arguments, so the side is read back from the attack flags; no left
    // flag means right.
    const bool leftSide = BatLeftAttack || stickLeftAttack || axeLeftAttack;
    engine::Trail* trail = trailOf(leftSide);
    // Remembered so that the fade reaches this same trail, without a new lookup after the flags
    // may have changed.
    shownTrail_ = trail;
    if (trail) trail->show();
    invoke("DoDeactivateTrail", familyOf(batSelected) == Family::Stick ? kStickTrailFor : kTrailFor);
}

void weaponAI::DoDeactivateTrail() {
    if (engine::Trail* trail = shownTrail_.get()) trail->fadeOut(kTrailFade);
    shownTrail_.reset();
}

// ---------------------------------------------------------------- punches and kicks

void weaponAI::punchAttack() {
    if (heavyBikeTurnControls* rider = parentBike ? parentBike->heavyBikeScript.get() : nullptr) rider->PunchAttack();
}

void weaponAI::kickAttack() {
    if (heavyBikeTurnControls* rider = parentBike ? parentBike->heavyBikeScript.get() : nullptr) rider->KickAttack();
}

// ---------------------------------------------------------------- melee hits

void weaponAI::onPhysicsStep() {
    if (!isAttacking) return;
    // Both sides are tried, and meleeRay drops the one without a swing; during a gunshot
    // isAttacking is true too, but neither side casts.
    meleeRay(true);
    meleeRay(false);
}

// A swing scores once, on a rival on its own side of the bike.
void weaponAI::meleeRay(bool leftSide) {
    const bool swinging = leftSide ? BatLeftAttack || stickLeftAttack || axeLeftAttack
                                   : BatRightAttack || stickRightAttack || axeRightAttack;
    const engine::Ref<engine::Object>& hand = leftSide ? leftRaycast : rightRaycast;
    const std::optional<Family> family = familyOf(batSelected);
    if (!swinging || !hand || !family) return;
    const engine::Transform& from = hand->transform();
    if (!engine::Physics::raycast(from.position(), from.forward(), meleeRayLength(batSelected), layerMask, hit)) return;
    engine::Object& rival = rootOf(hit.collider->object());
    if (!contains(rival.name(), "opponentFatguy") && !contains(rival.name(), "opponentTallguys")) return;
    // Left is towards lower x. With the bike at x = 2 and a rival at 3.5, dx is 1.5: a left swing
    // is refused and a right one counts. A dx of 0 suits both sides.
    const float dx = rival.transform().position().x - transform().position().x;
    if ((leftSide ? dx > 0.f : dx < 0.f) || !callOnce) return;
    // Sticks are reported as "bat" too. The last argument is the gun index, -1 for a melee blow.
    if (auto* knockOut = rival.getComponent<newLevelCrashed>())
        knockOut->opponentAttacked(*family == Family::Axe ? "axe" : "bat", batSelected, doubleDamageReward, -1);
    // The ray is cast again on each physics step of the swing, so without this one swing could
    // strike the same rival repeatedly.
    callOnce = false;
}
