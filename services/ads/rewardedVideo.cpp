/*
 * Polls the store every frame and pays out one consumable when "GetReward" reads "true". The item
 * is taken from the store rather than from currentItemName, so a request recorded by another
 * instance counts too.
 */
#include "services/ads/rewardedVideo.h"

#include <initializer_list>
#include <utility>

#include "engine/core/App.h"
#include "frontend/widgets/SaveStore.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

// A counter not stored yet counts as 0, so a first "time" grant leaves timers at 3.
void add(const char* key, int count) {
    store().setInt(key, store().getInt(key, 0) + count);
    SaveStore();
}
}  // namespace

void rewardedVideo::rewardedVideoFtn(const std::string& itemName) {
    currentItemName = itemName;
    store().setString("currentlyPurchasedItem", itemName);
}

void rewardedVideo::onFrame() {
    if (store().getString("GetReward", "") != "true") return;
    // Lowered before the grant, so that one "true" pays once and not on every following frame.
    store().setString("GetReward", "false");
    SaveStore();
    grant(store().getString("currentlyPurchasedItem", ""));
}

// The ride's side of these grants (the revive, the gauges, the buy panels) joins with the ride's
// consumables; here the counters.
void rewardedVideo::grant(const std::string& item) {
    // The first word found in the item name wins and the rest are not tried; a name with none of
    // them grants nothing.
    const std::pair<const char*, std::pair<const char*, int>> grants[] = {
        {"helmet", {"helmets", 1}}, {"shield", {"shields", 1}}, {"time", {"timers", 3}},
        {"boost", {"boosts", 1}},   {"bullets", {"ammos", 3}},  {"missile", {"missile", 2}},
    };
    for (const auto& [word, counter] : grants)
        if (item.find(word) != std::string::npos) {
            add(counter.first, counter.second);
            return;
        }
}
