/*
 * Plays a timed weapon swing by swapping models and weapon objects. The four attack methods go
 * through swing, which sets one flag and schedules swingOut, swingBack and attackEnd. These
 * callbacks read the flag to know which weapon is in use, so it has to stay set until attackEnd
 * has finished with it.
 */
#include "combat/rivals/OpponentWeaponAI.h"

#include "combat/rivals/knockOutControl.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "ride/level/RideKeys.h"

namespace {
// An unset reference is passed over, so a rival need not have every weapon object.
void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void OpponentWeaponAI::onCreate() {
    method("swingOut", &OpponentWeaponAI::swingOut);
    method("swingBack", &OpponentWeaponAI::swingBack);
    method("attackEnd", &OpponentWeaponAI::attackEnd);
    setEnabled(ridekeys::realLevel() == kOwnLevel);
}

void OpponentWeaponAI::playerBatLeftAttack() { swing(false, true); }
void OpponentWeaponAI::playerBatRightAttack() { swing(false, false); }
void OpponentWeaponAI::playerAxeLeftAttack() { swing(true, true); }
void OpponentWeaponAI::playerAxeRightAttack() { swing(true, false); }

engine::Object* OpponentWeaponAI::swingingCopy() const {
    if (axeLeftAttack) return axeLeftInner.get();
    if (axeRightAttack) return axeRightInner.get();
    if (BatLeftAttack) return batLeftInner.get();
    if (BatRightAttack) return batRightInner.get();
    return nullptr;
}

// The weaponised model swings; its held weapon gives way to the swinging copy for a moment.
void OpponentWeaponAI::swing(bool axe, bool leftSide) {
    // A swing asked for during another is dropped, not queued, which keeps to one flag and one set
    // of timers.
    if (isAttacking) return;
    isAttacking = true;
    (axe ? (leftSide ? axeLeftAttack : axeRightAttack) : (leftSide ? BatLeftAttack : BatRightAttack)) = true;
    setShown(normalPlayer, false);
    setShown(weaponisedPlayer, true);
    if (auto* source = getComponent<engine::AudioSource>(); source && source->isActiveAndEnabled())
        source->playOneShot(axe ? axeSound : batSound);
    invoke("swingOut", kSwingOut);
    invoke("swingBack", kSwingBack);
    auto* clips = weaponisedPlayer ? weaponisedPlayer->getComponent<engine::Animation>() : nullptr;
    // The side picks the clip and the weapon picks the sound; an axe uses the bat clips too.
    const std::string& clip = leftSide ? batLeft : batRight;
    if (clips && clips->hasClip(clip)) clips->play(clip);
    // The length is taken from the left clip for both sides. At 1.2 s the attack ends at 0.6 s,
    // after both weapon changes; at 0.8 s it ends at 0.4 s, before swingBack is due. Without the
    // clip the delay is zero.
    const float length = clips && clips->hasClip(batLeft) ? clips->state(batLeft)->length() : 0.f;
    invoke("attackEnd", length / 2.f);
}

void OpponentWeaponAI::swingOut() {
    const bool axe = axeLeftAttack || axeRightAttack;
    setShown(axe ? axeWeaponised : batWeaponised, false);
    if (engine::Object* copy = swingingCopy()) copy->setActive(true);
}

void OpponentWeaponAI::swingBack() {
    if (engine::Object* copy = swingingCopy()) copy->setActive(false);
    setShown(axeLeftAttack || axeRightAttack ? axeWeaponised : batWeaponised, true);
}

// The kick of its rider model may start again.
void OpponentWeaponAI::attackEnd() {
    // This must run before the flags are cleared, since swingBack uses them to find the copy to
    // hide and the weapon to show.
    if (isInvoking("swingBack")) {  // a short clip ends the swing before its weapon came back
        cancelInvoke("swingBack");
        swingBack();
    }
    isAttacking = false;
    BatLeftAttack = BatRightAttack = axeLeftAttack = axeRightAttack = false;
    setShown(weaponisedPlayer, false);
    setShown(normalPlayer, true);
    // Both rider names are tried, and a model that is absent or has no kick is skipped.
    for (const char* rider : {"opponentFatguy", "opponentTallguys"})
        if (engine::Object* model = object().findChild(rider))
            if (auto* kick = model->getComponent<knockOutControl>()) kick->resetBools();
}
