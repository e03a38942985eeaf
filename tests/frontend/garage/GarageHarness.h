#pragma once
// The garage as a player meets it: the lobby, then its shop button.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "frontend/LobbyHarness.h"
#include "platform/Platform.h"

namespace garagetest {

using Value = std::variant<int, std::string>;
using Keys = std::vector<std::pair<std::string, Value>>;

// A value as `expect key` writes it.
inline std::string formatted(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

class GarageSim : public lobbytest::LobbySim {
public:
    GarageSim() {
        // Videos are each test's to make ready; one plays at once and the next fills on the next frame.
        platform::headlessAds().setVideoFill(std::nullopt, std::nullopt);
        platform::headlessAds().setDefaultShow({platform::VideoShow::Outcome::Completed, true, 0.f, false});
    }

    void set(const Keys& keys) {
        for (const auto& [key, value] : keys) {
            if (const int* number = std::get_if<int>(&value)) store().setInt(key, *number);
            else store().setString(key, std::get<std::string>(value));
        }
    }
    // The lobby with the keys given, then the garage on its first tab.
    void openGarage(const Keys& keys = {}) {
        set(keys);
        noDailyRewardDue();
        open();
        press("Button_Shop");
        frames(1);
    }
    void press(const std::string& name) { EXPECT_TRUE(tap(name)) << name << " takes no tap"; }
    // A side button, then the glide of the camera to the tab's viewpoint.
    void tab(int number) {
        press("Tab_" + std::to_string(number));
        seconds(1.5f);
    }

    // The key as `expect key` reads it; "" when missing.
    std::string value(const std::string& key) {
        for (const auto& entry : store().entries())
            if (entry.key == key) return engine::formatValue(entry.value);
        return "";
    }
    // Every key holds its value.
    void expectKeys(const Keys& keys, const std::string& what) {
        for (const auto& [key, value] : keys) EXPECT_EQ(this->value(key), formatted(value)) << what << ": " << key;
    }
    // The showcase's line of `show`.
    std::string showcase() {
        std::istringstream lines(screen());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("showcase ", 0) == 0) return line;
        return "";
    }
    float bar(const std::string& name) {
        engine::Object* o = find(name);
        return o ? o->getComponent<engine::Image>()->fillAmount() : -1.f;
    }
    // The coin button's price, or nothing while it is hidden.
    std::optional<std::string> coinPrice() {
        if (!shown("Button_CoinBuy")) return std::nullopt;
        return text("Text_CoinPrice");
    }
    std::string counter() { return text("Text_VideoCounter").value_or(""); }

    // One video from the garage's button, played to its end.
    void watchVideo() {
        platform::headlessAds().setVideoReady(true);
        frames(1);
        const int before = store().getInt("AccumulateWatchedVideo", 0);
        press("Button_WatchVideo");
        runUntil([&] { return store().getInt("AccumulateWatchedVideo", 0) != before; }, 3.f);
        frames(1);
    }
};

}  // namespace garagetest
