/*
 * Reads the ride's settings from the key-value store, replacing missing or unusable values with
 * defaults, and saves the store without letting a failed write interrupt the caller.
 */
#include "ride/level/RideKeys.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "frontend/tracks/levelScript.h"

namespace ridekeys {
namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }
constexpr int kRiders = 2;
}  // namespace

bool soundOff() { return store().getInt("SoundOff", 0) != 0; }

int realLevel() { return levelScript::GetRealLevel(store().getInt("levels", 0)); }

bool isShieldLevel(int r) { return r == 7 || r == 8 || r == 11 || r == 12 || r == 15 || r == 16; }

int riderSelect() {
    const int r = store().getInt("riderSelect", 0);
    // The range check keeps a stored -1 or 2 from being used as an index.
    return r >= 0 && r < kRiders ? r : 0;
}

void saveStore(const char* what) {
    try {
        // Only StoreError is caught; any other exception still reaches the caller.
        store().save();
    } catch (const engine::StoreError& e) {
        engine::Log::error(std::string(what) + " not saved: " + e.what());
    }
}

}  // namespace ridekeys
