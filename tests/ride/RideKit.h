#pragma once
// A ride in the real "desert" scene, with the save seeded as a player's would be, and short ways
// to the ride's parts and to the moments the tests wait for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "combat/rivals/newLevelHarley.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/KeyValueStore.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/camFollow.h"
#include "platform/Platform.h"
#include "ride/level/desertTrack.h"
#include "ride/level/endlessmodeGraphics.h"
#include "services/ads/AdSourcesManager.h"
#include "support/Sim.h"

namespace ridekit {

// The rivals out of the ride (parked far behind, inactive), for what the bike and rider do alone.
inline void withoutRivals() {
    for (const char* name : {"opponentFatguyLeft", "opponentFatguyRight"})
        if (engine::Object* rival = engine::find(name)) {
            if (auto* driver = rival->getComponent<newLevelHarley>()) driver->FollowPlayer = false;
            const glm::vec3 at = rival->transform().position();
            rival->transform().setPosition({at.x, at.y, at.z - 1000.f});
            rival->setActive(false);
        }
}

using Value = std::variant<int, float, std::string>;
using Save = std::map<std::string, Value>;

inline std::unique_ptr<engine::KeyValueStore> seeded(const Save& save) {
    auto store = engine::KeyValueStore::inMemory();
    for (const auto& [key, value] : save) {
        if (const int* i = std::get_if<int>(&value)) store->setInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) store->setFloat(key, *f);
        else store->setString(key, std::get<std::string>(value));
    }
    return store;
}

// Global level 1 unless the save says otherwise (a fresh folder plays as real level 16).
inline Save plainLevel(Save extra = {}) {
    extra.emplace("levels", 1);
    return extra;
}

class Ride {
public:
    explicit Ride(const Save& save = plainLevel()) : sim_(options(save)) { sim_.load("desert"); }

    sim::Sim& sim() { return sim_; }
    engine::Object& bikeObject() { return *engine::findWithTag("Player"); }
    heavyBikeTurns& bike() { return *heavyBikeTurns::Instance; }
    heavyBikeTurnControls& rider() { return *bike().heavyBikeScript; }
    tiltControl& steering() { return *bikeObject().getComponent<tiltControl>(); }
    engine::Object& mainCamera() { return bike().mainCamera->object(); }
    PhycamViews& views() { return *bike().mainCamera; }
    camFollow& chase() { return *mainCamera().getComponent<camFollow>(); }
    engine::WheelCollider& rearWheel() { return *bike().wheel_r; }
    float x() { return bikeObject().transform().position().x; }
    float z() { return bikeObject().transform().position().z; }
    endlessmodeGraphics& canvas() { return *endlessmodeGraphics::instance; }
    engine::Object& leftRival() { return *engine::find("opponentFatguyLeft"); }
    engine::Object& rightRival() { return *engine::find("opponentFatguyRight"); }
    desertTrack& finish() { return *bikeObject().getComponent<desertTrack>(); }
    // Puts the bike `metres` from the start line, in its lane.
    void ridden(float metres) {
        const glm::vec3 at = bikeObject().transform().position();
        bikeObject().transform().setPosition({at.x, at.y, -900.f + metres});
    }
    // Whether the ad network has a rewarded video now; the facade hears it on the next frame.
    void video(bool ready) {
        platform::headlessAds().setVideoFill(std::nullopt, std::nullopt);
        platform::headlessAds().setVideoReady(ready);
        sim_.frames(1);
        ASSERT_TRUE(sim_.runUntil([ready] { return AdSourcesManager::instance && AdSourcesManager::instance->rewardVideoLoaded == ready; }, 0.5f));
    }
    bool shown(const engine::Ref<engine::Object>& o) const { return o && o->activeInHierarchy(); }
    int money() { return sim_.store().getInt("PlayerMoney", 0); }

    // Frames until the intro sweep has handed over to the main camera.
    void untilIntroEnds() {
        ASSERT_TRUE(sim_.runUntil([] { return tiltControl::startTiltAfterCam; }, 10.f)) << "the intro never ended";
        sim_.frames(2);
    }
    // A solid obstacle with `tag` just ahead of the bike on its line (on a layer the bike's forward
    // rays do not see, unless given).
    engine::Object& obstacleAhead(const std::string& tag, float metres = 3.f, int layer = 0) {
        auto o = engine::Object::create("Obstacle " + tag);
        o->setTag(tag);
        o->setLayer(layer);
        o->transform().setLocalPosition({x(), 0.f, z() + metres});
        auto& box = o->addComponent<engine::BoxCollider>();
        box.setCenter({0.f, 0.75f, 0.f});
        box.setSize({1.f, 1.5f, 0.6f});
        return engine::spawn(std::move(o));
    }

private:
    static sim::SimOptions options(const Save& save) {
        sim::SimOptions o;
        // A dry ride unless the save says otherwise: no weather draw takes a number from the game's
        // random sequence that the rest of the ride's draws would otherwise get.
        Save withWeather = save;
        withWeather.emplace("RandomWeather", 0);
        o.store = seeded(withWeather);
        return o;
    }
    sim::Sim sim_;
};

}  // namespace ridekit
