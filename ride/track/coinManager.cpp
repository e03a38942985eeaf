/*
 * Runs one coin through being taken, hidden and put back. A taken coin only switches off its
 * renderer and stays active, so onFrame() can still see the group's resetChild flag and call
 * reset(). `animationOnce` is true while the coin can be taken. While the magnet is on,
 * onLateFrame() draws the coin to the coin point, and the payment still comes from the trigger.
 */
#include "ride/track/coinManager.h"

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "framework/save/MoneyMath.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/RideKeys.h"
#include "ride/track/coinsParentScript.h"
#include "ride/track/magnetScript.h"

namespace {
// The magnet reaches coins this far ahead of the coin point, and pulls them at this rate.
constexpr float kMagnetReach = 15.f;
constexpr float kPullRate = 4.f;
constexpr float kEffectSeconds = 0.3f;

void add(int& value, int amount) { value = money_math::clamped(static_cast<long long>(value) + amount); }
}  // namespace

void coinManager::onCreate() {
    method("reset", &coinManager::reset);
    method("turnEffectOff", &coinManager::turnEffectOff);
}

void coinManager::onStart() {
    itself = getComponent<engine::Renderer>();
    if (engine::Object* slot = object().parent(); slot && !slot->children().empty()) collectEffect = slot->children()[0].get();
    engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    // The group script is looked up on the topmost ancestor alone; a group nested under another
    // object would not be found, and its coins would not be put back.
    parentScript = root->getComponent<coinsParentScript>();
    player = engine::findWithTag("CoinLocation");
    animationOnce = true;
    if (auto* sound = getComponent<engine::AudioSource>()) sound->setEnabled(!ridekeys::soundOff());
}

void coinManager::onFrame() {
    if (parentScript && parentScript->resetChild) reset();
}

void coinManager::reset() {
    moveTowardMeter = false;
    // The local origin is the coin's place in its slot, which undoes any pull by the magnet.
    transform().setLocalPosition(glm::vec3(0.f));
    animationOnce = true;
    if (itself) itself->setEnabled(true);
}

void coinManager::onLateFrame() {
    if (!magnetScript::magnetOn || !player) return;
    const glm::vec3 target = player->transform().position();
    const glm::vec3 at = transform().position();
    const float dz = at.z - target.z;
    const float dt = engine::Time::deltaTime();
    // A stopped frame moves nothing; a coin level with the point lands on it.
    if (dz >= kMagnetReach || dz < 0.f || dt <= 0.f) return;
    // The share of the gap closed per frame grows as the coin nears: at 0.02 s a frame it is 0.08
    // at 15 m and 0.24 at 5 m. At 1 m it would be 1.2, and the clamp keeps the coin from
    // overshooting.
    const float share = dz == 0.f ? 1.f : glm::clamp(kPullRate * dt * kMagnetReach / dz, 0.f, 1.f);
    transform().setPosition(glm::mix(at, target, share));
}

void coinManager::onTriggerEnter(engine::Collider& other) {
    // The hidden coin can still be touched, so this test keeps it from paying twice.
    if (other.object().tag() != "Player" || !animationOnce) return;
    if (itself) itself->setEnabled(false);
    if (collectEffect) collectEffect->setActive(true);
    // A hide still pending from an earlier take would cut the new effect short.
    cancelInvoke("turnEffectOff");
    moveTowardMeter = true;
    if (auto* sound = getComponent<engine::AudioSource>(); sound && sound->isActiveAndEnabled()) sound->playOneShot(coinSound);
    add(heavyBikeTurnControls::score, kPay);
    add(heavyBikeTurns::score, kPay);
    add(heavyBikeTurns::coins, 1);
    add(heavyBikeTurns::coinCash, kPay);
    animationOnce = false;
    invoke("turnEffectOff", kEffectSeconds);
}

void coinManager::turnEffectOff() {
    if (collectEffect) collectEffect->setActive(false);
}
