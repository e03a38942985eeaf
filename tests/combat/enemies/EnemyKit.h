#pragma once
// Rides of the enemy levels, with short ways to the enemies and to the projectiles in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/enemies/Rocketshoot.h"
#include "combat/enemies/gangsters.h"
#include "combat/enemies/heliControls.h"
#include "combat/enemies/jeepControl.h"
#include "ride/track/hurdleManagement.h"
#include "ride/traffic/startMove.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "ride/bike/handleArrow.h"
#include "ride/level/endlessmodeGraphics.h"
#include "tests/ride/RideKit.h"

namespace enemykit {

// A ride of real level `level` on the first track, alone: the rivals are out of it.
class EnemyRide : public ridekit::Ride {
public:
    explicit EnemyRide(int level, bool clear = true) : Ride(ridekit::plainLevel({{"levels", level}})) {
        ridekit::withoutRivals();
        if (clear) clearRoad();
        sim().frames(1);  // everything has started
    }

    template <class T>
    static T* one() {
        return engine::findObjectOfType<T>(true);
    }
    template <class T>
    static std::vector<T*> all() {
        return engine::findObjectsOfType<T>(true);
    }
    static bool running() { return handleArrow::start && endlessmodeGraphics::gameMode == "Idle"; }
    // The level's plain obstacles out of the way, so the bike rides on whatever its line.
    static void clearRoad() {
        const auto* track = one<hurdleManagement>();
        if (!track || !track->currentHurdle) return;
        for (const auto& child : track->currentHurdle->children())
            if (!child->getComponent<jeepControl>() && !child->getComponent<heliControls>() &&
                !child->getComponent<gangsters>() && !child->getComponent<startMove>())
                child->setActive(false);
    }
    void untilRunning() { ASSERT_TRUE(sim().runUntil([] { return running(); }, 15.f)) << "the race never started"; }
};

// Watches for new objects carrying T and notes the game time each first shows.
template <class T>
class Arrivals {
public:
    // Call once a frame; returns the ones new this frame.
    std::vector<T*> look() {
        std::vector<T*> fresh;
        for (T* t : engine::findObjectsOfType<T>()) {
            if (std::any_of(seen_.begin(), seen_.end(), [t](const engine::Ref<T>& r) { return r.get() == t; })) continue;
            seen_.emplace_back(t);
            times.push_back(engine::Time::time());
            fresh.push_back(t);
        }
        return fresh;
    }
    std::vector<float> times;

private:
    std::vector<engine::Ref<T>> seen_;  // a destroyed one's place may be taken by a new one
};

}  // namespace enemykit
