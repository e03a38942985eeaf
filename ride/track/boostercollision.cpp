/*
 * Recycles one pickup object along the road and credits what it holds. onStart() fixes the jump
 * length from the level and the object's name; after that, onFrame() moves a missed pickup ahead
 * and onTriggerEnter() moves a taken one, then pays through grant(). `once` blocks further takes
 * until reset() runs. The boost is a separate path: startBoost() raises the shared boost flag and
 * boostOff(), invoked by name, lowers it.
 */
#include "ride/track/boostercollision.h"

#include <string>

#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraEffect.h"
#include "engine/ui/Image.h"
#include "framework/save/MoneyMath.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/PhycamViews.h"
#include "ride/level/RideKeys.h"
#include "ride/track/PickupLanes.h"

namespace {
constexpr float kBoostSeconds = 7.f;
constexpr float kTakenAgainAfter = 2.f;
constexpr float kMissileStartZ = -550.f;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

engine::KeyValueStore& store() { return engine::App::current().store(); }

void addFill(const engine::Ref<engine::Image>& bar, float step) {
    if (bar) bar->setFillAmount(bar->fillAmount() + step);
}
}  // namespace

// The name is matched by case-sensitive substring and the first match wins. A kind not listed for
// the level gets the long 2000 jump, which makes it rare: on level 5 "life pickup" gives 350 and
// "ammo" gives 2000.
float boostercollision::spacing(int realLevel, const std::string& name) {
    const auto is = [&name](const char* part) { return contains(name, part); };
    switch (realLevel) {
        case 5:
            if (is("boost")) return 400.f;
            if (is("life")) return 350.f;
            break;
        case 6:
            if (is("ammo")) return 400.f;
            if (is("life")) return 350.f;
            break;
        case 7: case 8: case 11:
            if (is("shield")) return 350.f;
            if (is("life")) return 400.f;
            break;
        case 9: case 10:
            if (is("Clock")) return 350.f;
            if (is("life")) return 400.f;
            break;
        case 13: case 14:
            if (is("missile")) return 350.f;
            break;
        default: break;
    }
    return 2000.f;
}

void boostercollision::onCreate() {
    method("boostOff", &boostercollision::boostOff);
    method("reset", &boostercollision::reset);
}

void boostercollision::onStart() {
    xAxisLanes = pickuplanes::kLanes;
    once = true;
    if (heavyBikeTurns* bike = heavyBikeTurns::Instance.get()) player = bike->player;
    const int level = ridekeys::realLevel();
    if (contains(object().name(), "missile")) {
        if (level == 13 || level == 14) {
            const glm::vec3 at = transform().position();
            // Missiles start at a fixed place in the third lane, x 1.828, on levels 13 and 14, and
            // are switched off on other levels.
            transform().setPosition({xAxisLanes[2], at.y, kMissileStartZ});
        } else {
            object().setActive(false);
        }
    }
    heliLevels = level == 15 || level == 16;
    distance = spacing(level, object().name());
}

void boostercollision::moveAhead() {
    const glm::vec3 at = transform().position();
    const float lane = xAxisLanes[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    // The jump counts from the pickup's own z, not the rider's, so the spacing stays even: from
    // 100 with a spacing of 350 it lands at 450, whether missed or taken.
    transform().setPosition({lane, at.y, at.z + distance});
}

void boostercollision::onFrame() {
    if (player && transform().position().z - player->transform().position().z <= -1.f) moveAhead();
}

void boostercollision::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "Player" || !once) return;
    moveAhead();
    // Without this, another collider tagged "Player" entering within the next two seconds would be
    // paid again.
    once = false;
    invoke("reset", kTakenAgainAfter);
    if (player)
        if (auto* sound = player->getComponent<engine::AudioSource>(); sound && sound->isActiveAndEnabled())
            sound->playOneShot(audioSound);
    const std::string& name = object().name();
    if (contains(name, "Clock")) {
        grant("timers", 1);
        // The gauge step is one part of the starting count plus one, so a start of 4 adds 0.2. The
        // added 1 also keeps a start of 0 from dividing by zero.
        if (mainCamera) addFill(mainCamera->timerFG, 1.f / (PhycamViews::startedValue + 1.f));
    }
    if (contains(name, "missile")) grant("missile", 3);
    if (contains(name, "ammo")) grant("ammos", 6);
    if (contains(name, "shield")) {
        grant("shields", 1);
    } else if (contains(name, "boost pickup")) {
        // A boost pickup adds a charge only in a scene whose name contains "desert".
        if (contains(engine::SceneManager::activeScene(), "desert")) {
            grant("boosts", 1);
            if (weaponAI* combat = weaponAI::Instance.get()) addFill(combat->boostFG, 1.f / (weaponAI::startedValue + 1.f));
        }
    } else if (contains(name, "life pickup")) {
        grant("helmets", 1);
    }
}

void boostercollision::grant(const char* key, int amount) {
    // The sum is made in long long so that a count near the int limit cannot overflow before it is
    // clamped.
    store().setInt(key, money_math::clamped(static_cast<long long>(store().getInt(key, 0)) + amount));
    ridekeys::saveStore(key);
    // Range leaves out its upper bound, so this gives 1 or 2 outside the helicopter levels.
    PhycamViews::counter = heliLevels ? 2 : engine::Random::Range(1, 3);
}

void boostercollision::startBoost() {
    if (motionBlurScript) motionBlurScript->setEnabled(true);
    // The flag is static, so other components see it: while it is up, Hit breaks obstacles from 7
    // m instead of 5.
    heavyBikeTurns::boostbool = true;
    invoke("boostOff", kBoostSeconds);
}

void boostercollision::boostOff() {
    heavyBikeTurns::boostbool = false;
    if (motionBlurScript) motionBlurScript->setEnabled(false);
}

void boostercollision::reset() { once = true; }

void boostercollision::boostCollection() {
    const int boosts = store().getInt("boosts", 0);
    // The count read here becomes the scale for later boost pickups too: with 3 boosts, this step
    // and each later one is 0.25.
    weaponAI::startedValue = static_cast<float>(boosts);
    if (weaponAI* combat = weaponAI::Instance.get()) addFill(combat->boostFG, 1.f / (static_cast<float>(boosts) + 1.f));
}
