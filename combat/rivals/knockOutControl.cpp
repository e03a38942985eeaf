/*
 * Runs a rival's kick from first sighting of the player to the hit and the re-arming. A frame
 * refreshes the player's crash and level state, tests a kick in progress, then looks for a chance
 * to start one. Starting sets isAttacking and queues attackOn, which ends the kick and leads to
 * resetBools, where the one-shot latches open again. The knock-out code sets crashed and
 * unstability from outside: crashed stops kicks, and either one holds back the race clip.
 */
#include "combat/rivals/knockOutControl.h"

#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/RideKeys.h"

namespace {
// The wheels' spin while the race runs, in degrees a second.
constexpr float kWheelSpin = 700.f;

const engine::Object& rootOf(const engine::Object& o) {
    const engine::Object* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

engine::Animation* clipsOf(const engine::Ref<engine::Object>& o) { return o ? o->getComponent<engine::Animation>() : nullptr; }

heavyBikeTurnControls* playerRider() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike ? bike->heavyBikeScript.get() : nullptr;
}

// The player punches, kicks or swings.
bool playerAttacking() {
    const heavyBikeTurnControls* rider = playerRider();
    const weaponAI* combat = weaponAI::Instance.get();
    return (rider && rider->isAttacking) || (combat && combat->isAttacking);
}
}  // namespace

const knockOutControl::Tuning knockOutControl::kCurrent{
    "mount-bike", 1.5f, {"heavybike endless", "opponentTallguys"}, true, 0.18f, -0.45f, 0.43f, true, true, true,
    {0.1f, 0.2f}, 0.35f, 1.f, 0.916f, 0.3f};

void knockOutControl::onCreate() {
    // invoke finds these by their text, so the names must match the strings passed to it.
    method("attackOn", &knockOutControl::attackOn);
    method("resetBools", &knockOutControl::resetBools);
    layerMask = 512;
    callOnce = playOnce = attackOnce = true;
    startRaceAnim = crashed = unstability = isAttacking = false;
    if (engine::Animation* clips = clipsOf(opponent)) {
        const std::pair<const std::string*, int> layers[] = {{&punch, 1}, {&attack, 2}, {&race, 4}};
        // The race clip is later played with StopSameLayer; a layer of its own keeps it from
        // stopping a punch or kick.
        for (const auto& [clip, layer] : layers)
            if (clips->hasClip(*clip)) clips->state(*clip)->layer = layer;
        for (const std::string* fast : {&punch, &attack})
            if (clips->hasClip(*fast)) clips->state(*fast)->speed = 2.f;
    }
    if (engine::Animation* clips = clipsOf(itself)) clips->play(tuning_->mountClip);
    findPlayer();
    // A first guess from the road position: x 1.2 counts as left, x 1.5 does not. The rival
    // detectors overwrite it once they see the player to one side.
    if (itself) left = itself->transform().position().x < tuning_->leftBelowX;
    if (auto* source = getComponent<engine::AudioSource>()) source->setEnabled(!ridekeys::soundOff());
    bool facingLeft = false;
    if (itself)
        for (const std::string& name : tuning_->facingLeftNames) facingLeft = facingLeft || contains(itself->name(), name);
    // With rays cast both ways, the sign merely decides which direction is tested first.
    dirRaycast = facingLeft ? glm::vec3(-1.f, 0.f, 0.f) : glm::vec3(1.f, 0.f, 0.f);
}

// The rider model of the player's bike; a rival made before the bike finds it when it starts.
void knockOutControl::findPlayer() {
    if (const heavyBikeTurns* bike = heavyBikeTurns::Instance.get()) player = bike->player;
}

void knockOutControl::onStart() {
    if (!player) findPlayer();
}

void knockOutControl::onPhysicsStep() {
    // Latches the race clip so it isn't restarted on later steps. resetBools opens the latch,
    // which brings the clip back after a kick.
    if (startRaceAnim) return;
    start = heavyBikeTurns::startRace;
    if (crashed || isAttacking || unstability || !start) return;
    if (engine::Animation* clips = clipsOf(opponent)) clips->play(race, engine::Animation::PlayMode::StopSameLayer);
    startRaceAnim = true;
}

void knockOutControl::onFrame() {
    if (handleArrow::start && !crashed)
        for (const auto& wheel : {wheelFL, wheelRL})
            if (wheel) wheel->transform().rotate({0.f, 0.f, kWheelSpin * engine::Time::deltaTime()});
    const heavyBikeTurnControls* rider = playerRider();
    playerCrashed = rider && rider->crash;
    levelClear = heavyBikeTurnControls::levelClear;
    // Landing is tested before starting, so a kick begun in this frame can hit from the next one
    // on. Both steps rely on the two flags just read.
    landKick();
    tryKick();
}

bool knockOutControl::playerInTheAir() const {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike && (bike->flyoverStart || (tuning_->holdsWhileJumping && bike->isJumping));
}

// Both ends count: a rival at 2.0 and a player at 2.3 give -0.3, a hit; a player at 2.5 gives
// -0.5, a miss.
bool knockOutControl::inLandingWindow(float dx) const { return dx >= tuning_->windowLow && dx <= tuning_->windowHigh; }

void knockOutControl::landKick() {
    if (playerCrashed || levelClear || crashed || !isAttacking || !leg) return;
    const glm::vec3 from = leg->transform().position();
    std::vector<glm::vec3> directions{dirRaycast};
    if (tuning_->raysBothWays) directions.push_back(-dirRaycast);
    for (const glm::vec3& direction : directions) {
        // A failed test moves on to the next direction instead of leaving, so the opposite ray
        // still gets its chance.
        if (!engine::Physics::raycast(from, direction, tuning_->rayLength, layerMask, hit)) continue;
        if (playerInTheAir()) continue;
        const engine::Object& bikeRoot = rootOf(hit.collider->object());
        if (!contains(bikeRoot.name(), playername) || !callOnce) continue;
        if (!inLandingWindow(transform().position().x - bikeRoot.transform().position().x)) continue;
        // A spared player still uses up callOnce below, so the same kick can't land later, when
        // the player's own attack has ended.
        if (!(tuning_->sparesAttackingPlayer && playerAttacking())) {
            heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
            if (tuning_->shieldFirst && bike) bike->isShieldedFtn();
            if (heavyBikeTurnControls* victim = playerRider()) victim->CrashPlayer();
        }
        callOnce = false;
    }
}

void knockOutControl::tryKick() {
    if (playerCrashed || isAttacking || crashed || levelClear || playerInTheAir() || !player || !opponent) return;
    const float dz = player->transform().position().z - transform().position().z;
    // A cheap test along the road first; the ray is cast only within 10 units either way.
    if (dz < -10.f || dz > 10.f) return;
    const glm::vec2 offset = tuning_->sideRayOffset;
    // The ray starts beside the model, toward the player: for a left rival at x 1.0 it runs from
    // 1.1 to 1.45, raised by 0.2.
    const glm::vec3 from = opponent->transform().position() + glm::vec3(left ? offset.x : -offset.x, offset.y, 0.f);
    const glm::vec3 toward = left ? glm::vec3(1.f, 0.f, 0.f) : glm::vec3(-1.f, 0.f, 0.f);
    if (!engine::Physics::raycast(from, toward, tuning_->sideRayLength, layerMask, hit)) return;
    const engine::Object& struck = hit.collider->object();
    // Either sign will do: a tag containing "Player", which "PlayerAttack" also does, or the name
    // of the bike's root.
    if (!contains(struck.tag(), "Player") && !contains(rootOf(struck).name(), playername)) return;
    if (!attackOnce) return;
    beginKick();
}

void knockOutControl::beginKick() {
    attackOnce = false;
    isAttacking = true;
    if (itself) {
        const glm::vec3 s = itself->transform().localScale();
        // A left rival needs a positive x scale, the other a negative one: left with -1 becomes 1.
        // Magnitudes under mirrorAt are left alone.
        if ((left && s.x <= -tuning_->mirrorAt) || (!left && s.x >= tuning_->mirrorAt))
            itself->transform().setLocalScale({-s.x, s.y, s.z});
    }
    // playOnce is spent only when the sound really plays.
    if (auto* source = getComponent<engine::AudioSource>(); playOnce && source && source->isActiveAndEnabled()) {
        source->playOneShot(kickSound);
        playOnce = false;
    }
    invoke("attackOn", tuning_->attackSeconds);
    playKick();
}

void knockOutControl::playKick() {
    if (engine::Animation* clips = clipsOf(opponent)) clips->play(attack);
}

// The kick can no longer land from here, but attackOnce stays closed until resetBools, which
// leaves a pause between kicks.
void knockOutControl::attackOn() {
    isAttacking = false;
    if (tuning_->rearmSeconds > 0.f) invoke("resetBools", tuning_->rearmSeconds);
    else resetBools();
}

void knockOutControl::resetBools() {
    startRaceAnim = false;
    playOnce = attackOnce = callOnce = true;
}
