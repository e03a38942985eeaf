// A ride keeps the screen on: the bike body as it is made, the rider, the touch-zone rider and the
// level canvas as they start, each on its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "ride/bike/global_var.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/turnLevelcontrols.h"
#include "ride/level/endlessmodeGraphics.h"
#include "support/Sim.h"

namespace {

TEST(ScreenAwake, EachRideComponentKeepsTheScreenOnByItself) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"bike body", [] { sim::spawnWith<global_var>("Bike", "Player"); }},
        {"rider", [] { sim::spawnWith<heavyBikeTurnControls>("Rider"); }},
        {"touch-zone rider", [] { sim::spawnWith<turnLevelcontrols>("Rider"); }},
        {"level canvas", [] { sim::spawnWith<endlessmodeGraphics>("graphics"); }},
    };
    for (const auto& [label, spawn] : cases) {
        sim::Sim sim;
        sim.frames(1);
        EXPECT_FALSE(platform::systemInfo().keepAwake()) << label;
        EXPECT_EQ(sim.screen().find("screen: kept awake"), std::string::npos) << label;
        spawn();
        sim.frames(1);
        EXPECT_TRUE(platform::systemInfo().keepAwake()) << label;
        EXPECT_NE(sim.screen().find("screen: kept awake"), std::string::npos) << label;
    }
}

}  // namespace
