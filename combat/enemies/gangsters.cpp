/*
 * Runs a roadside gangster from idling to one axe swing to death. onFrame drives the first two
 * with a pair of flags: `isWalking` lets the idle play and `playOnce` allows a swing. A hit enters
 * through gangsterDeath, which swaps the model for a thrown rag-doll. The component keeps its dead
 * state in `collideOnce` and copes with the model being gone.
 */
#include "combat/enemies/gangsters.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationState.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/startup/bikeSelection.h"
#include "framework/toasts/MessagePlane.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
const engine::StaticReset resetGangsters{[] { gangsters::firstAttackBike = gangsters::firstAttackWalk = true; }};
constexpr const char* kSkin = "biker_fat-022";
}  // namespace

void gangsters::onCreate() { method("attackEnd", &gangsters::attackEnd); }

void gangsters::onStart() {
    playOnce = isWalking = collideOnce = true;
    // `player` is the rider model held by the bike's script, not the bike root; its name picks
    // `levelID` below.
    if (engine::Object* bike = engine::findWithTag("Player"))
        if (const auto* body = bike->getComponent<heavyBikeTurns>()) player = body->player;
    if (bikeSelection::bikeCount == 1 || bikeSelection::bikeCount == 2) forceSpeed = 10.f;
    if (auto* clips = getComponent<engine::Animation>())
        if (engine::AnimationState* swing = clips->state(axeAttack)) swing->speed = kSwingSpeed;
    if (player) {
        // "Fat" is tested first, so a name holding both words gives 0; a name with neither leaves
        // `levelID` as it was.
        const std::string& model = player->name();
        if (model.find("Fat") != std::string::npos) levelID = 0;
        else if (model.find("Player") != std::string::npos) levelID = 1;
    }
}

void gangsters::playIdle() const {
    // A gangster already killed has no model left to idle.
    if (!itself) return;
    if (auto* clips = itself->getComponent<engine::Animation>()) clips->play(idle);
}

// Refreshes the rider's flags, then takes one of two paths: a rider who is up can trigger the
// swing, and a crashed one rearms it. A rider who is dead but not crashed triggers neither.
void gangsters::onFrame() {
    playerDeath = heavyBikeTurnControls::isdead;
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    playerCrash = bike && bike->heavyBikeScript && bike->heavyBikeScript->crash;
    gameMode = endlessmodeGraphics::gameMode;
    if (!playerCrash && !playerDeath) {
        if (gameMode == "Pause") return;
        if (isWalking) playIdle();
        // The distance is signed along z: a gangster at 100 swings when the player passes 90, and
        // the test stays true once the player is beyond him. `playOnce` is what keeps the swing
        // from restarting every frame.
        if (itself && player && itself->transform().position().z - player->transform().position().z < kSwingReach &&
            playOnce) {
            // Holds back the per-frame idle until attackEnd sets the flag again.
            isWalking = false;
            invoke("attackEnd", kSwingSeconds);
            if (auto* clips = getComponent<engine::Animation>()) clips->play(axeAttack);
            playOnce = false;
        }
    } else if (playerCrash) {
        if (gameMode != "Pause" && !playerDeath) {
            // Never undoes a stop: only a running ride gets its pace back.
            if (gameMode == "Idle" && engine::Time::timeScale() > 0.f) {
                engine::Time::setTimeScale(1.f);
                engine::Time::setFixedDeltaTime(0.02f);
            }
            // Set on each frame of the crash, so a new swing can start once the rider is up again
            // and still within the test above.
            playOnce = true;
            if (isWalking) playIdle();
        }
    }
}

void gangsters::attackEnd() { isWalking = true; }

// Kills once: the guard on `collideOnce` turns later hits away, and the flag is cleared before the
// rest of the work. Each part is optional, so a missing prefab, model or sound source skips only
// its own step.
void gangsters::gangsterDeath(bool explosion) {
    if (!collideOnce) return;
    if (MessagePlane::Instance) MessagePlane::Instance->ShowWarning("Gangster Killed", 0, 2.f);
    collideOnce = false;
    if (player)
        if (auto* source = player->getComponent<engine::AudioSource>()) source->playOneShot(hitSound);
    if (itself)
        if (auto* capsule = itself->getComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
    // Read while the model still exists; without one, this object's own position stands in.
    const glm::vec3 at = itself ? itself->transform().position() : transform().position();
    const glm::vec3 force{0.f, 0.f, forceSpeed};
    if (ragdollprefab) {
        // Starts half a unit up and two further along z, so a model at (3, 0, 100) gives a
        // rag-doll at (3, 0.5, 102). The quaternion is the identity, as glm takes w first.
        engine::Object& thrown =
            engine::instantiate(*ragdollprefab, at + glm::vec3(0.f, 0.5f, 2.f), glm::quat(1.f, 0.f, 0.f, 0.f));
        thrown.setActive(true);
        thrown.transform().rotate({0.f, 90.f, 0.f});
        ragdoll = &thrown;
        if (engine::Object* bip = thrown.findDeep("Bip01")) {
            ragdoll_rigid = bip;
            if (auto* body = bip->getComponent<engine::Rigidbody>()) {
                // Here `force` is used as a velocity too, so with `forceSpeed` at 10 the body
                // starts at 10 units per second along z.
                body->setVelocity(force);
                body->addForce(force);
            }
        }
        engine::Object* skin = thrown.findDeep(kSkin);
        engine::Object* ownSkin = itself ? itself->findDeep(kSkin) : nullptr;
        // Carries the dead gangster's texture over to the rag-doll so that it keeps his look; both
        // skins must be found under the same name.
        if (skin && ownSkin) {
            const auto* from = ownSkin->getComponent<engine::Renderer>();
            auto* to = skin->getComponent<engine::Renderer>();
            if (from && to && from->sharedMaterial() && from->sharedMaterial()->mainTexture())
                to->material().setMainTexture(*from->sharedMaterial()->mainTexture());
            ownSkin->setActive(false);
        }
    }
    if (auto* body = getComponent<engine::Rigidbody>()) {
        body->addForce(force);
        body->setVelocity(glm::vec3(0.f));
        body->setAngularVelocity(glm::vec3(0.f));
    }
    if (explosion && explosionPrefab)
        engine::instantiate(*explosionPrefab, transform().position(), explosionPrefab->transform().rotation()).setActive(true);
    scoreOnce = false;
    // Comes last because the position, collider and skin above are read from the model.
    if (itself) engine::destroy(*itself);
}
