// The rider's punches and kicks: requests from the combat buttons, the clips and the short rays
// that find a rival riding alongside.
#include <string>

#include "combat/rivals/newLevelCrashed.h"
#include "combat/weapons/weaponAI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/PhycamViews.h"

namespace {
bool bikeInTheAir() {
    // With no bike present this gives false, so the air test alone doesn't stop an attack.
    // flyoverStart covers ramp flyovers as well as the short hop that colliding() starts.
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike && (bike->flyoverStart || bike->isJumping);
}

bool swinging() {
    const weaponAI* combat = weaponAI::Instance.get();
    return combat && combat->isAttacking;
}

// Matches on part of the root's name, so text before or after it doesn't matter, but case and
// spaces do.
bool isRival(const engine::Object& root) {
    const std::string& name = root.name();
    return name.find("opponentFatguy") != std::string::npos || name.find("heavybike endless") != std::string::npos ||
           name.find("opponentTallguys") != std::string::npos;
}

engine::Object& rootOf(engine::Object& o) {
    engine::Object* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

// A punch or kick ends the jump views.
void leaveJumpView() {
    if (PhycamViews::counter != 11 && PhycamViews::counter != 12) return;
    PhycamViews::counter = 2;
    if (PhycamViews* cam = PhycamViews::applying()) cam->changeCamView();
}
}  // namespace

// Only queues the punch: attackFrame() picks up leftPunchbool, starts the clip and casts the rays.
// punchOnce stays false until setter() or punchOn() runs, so presses within about a second of an
// accepted one are dropped.
void heavyBikeTurnControls::PunchAttack() {
    if (handleArrow::start) startGame = true;
    else if (!startGame) return;
    if (isdead || levelClear || !tiltControl::startTiltAfterCam || bikeInTheAir() || swinging() ||
        !punchOnce)
        return;
    leaveJumpView();
    leftPunchbool = true;
    punchOnce = false;
    // Reopens requests even when attackFrame() discards the punch because the bike has left the
    // ground; punchOn() is not scheduled in that case.
    invoke("setter", 1.f);
}

void heavyBikeTurnControls::KickAttack() {
    if (handleArrow::start) startGame = true;
    else if (!startGame) return;
    if (isdead || levelClear || !tiltControl::startTiltAfterCam || bikeInTheAir() || swinging())
        return;
    // Comes before the attackOnce test, so a kick pressed during the wait still leaves the jump
    // view although it queues nothing.
    leaveJumpView();
    if (!attackOnce) return;
    leftAttackbool = true;
    attackOnce = false;
    invoke("setter", 1.f);
}

void heavyBikeTurnControls::setter() { punchOnce = attackOnce = true; }

void heavyBikeTurnControls::punchOn() {
    isAttacking = false;
    callOnce = true;
    punchOnce = true;
}

void heavyBikeTurnControls::attackOn() {
    isAttacking = false;
    callOnce = true;
    attackOnce = true;
}

// Takes a queued request, then casts both rays on each call while isAttacking holds, about a
// second. The ray that finds the rival gives the blow its name, whichever clip is playing.
void heavyBikeTurnControls::attackFrame() {
    if (leftPunchbool || leftAttackbool) {
        // A punch wins when both requests are waiting; the kick is cleared along with it below.
        const bool isPunch = leftPunchbool;
        if (!bikeInTheAir()) {
            isAttacking = true;
            playOnce(kickSound);
            playOnce(grunt);
            playAlone(isPunch ? punch : kick);
            invoke(isPunch ? "punchOn" : "attackOn", 1.f);
        }
        leftPunchbool = leftAttackbool = false;
    }
    if (!isAttacking) return;
    const float playerX = root().transform().position().x;
    engine::RaycastHit struck;
    if (hand && engine::Physics::raycast(hand->transform().position(), {-1, 0, 0}, 0.15f, layerMask, struck)) {
        engine::Object& rival = rootOf(struck.collider->object());
        // The hand ray points to -x, so the rival's root must be level with the rider or left of
        // it. callOnce allows one blow a swing until punchOn() or attackOn() sets it again.
        if (isRival(rival) && rival.transform().position().x - playerX <= 0.f && callOnce) {
            strikeRival(rival, "punch");
            callOnce = false;
        }
    }
    // Starts 0.1 right of the leg and runs 0.12 further, reaching 0.22 in all. A kick lands only
    // while desertLevel is 1.
    if (leg && engine::Physics::raycast(leg->transform().position() + glm::vec3(0.1f, 0.f, 0.f), {1, 0, 0}, 0.12f,
                                        layerMask, struck)) {
        engine::Object& rival = rootOf(struck.collider->object());
        if (isRival(rival) && rival.transform().position().x - playerX >= 0.f && callOnce && desertLevel == 1) {
            strikeRival(rival, "kick");
            callOnce = false;
        }
    }
}

// A blow reaches a rival through its knock-out: "punch" or "kick", no weapon index, no double
// damage and no gun.
void heavyBikeTurnControls::strikeRival(engine::Object& rivalRoot, const char* weaponName) {
    engine::Log::info(std::string(weaponName) + " lands on \"" + rivalRoot.name() + "\"");
    if (auto* knockOut = rivalRoot.getComponent<newLevelCrashed>()) knockOut->opponentAttacked(weaponName, -1, false, -1);
}
