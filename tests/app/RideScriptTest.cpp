// A first ride from a fresh folder, read through `show`'s ride block as a tester would.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunnerProcess.h"

namespace {

using RideScript = sim::RunnerProcess;

// The ride blocks of a run, one string each.
std::vector<std::string> rideBlocks(const std::string& output) {
    std::vector<std::string> blocks;
    std::istringstream lines(output);
    std::string line;
    bool inBlock = false;
    while (std::getline(lines, line)) {
        if (line == "ride:") {
            blocks.emplace_back();
            inBlock = true;
        } else if (inBlock && line.rfind("  ", 0) == 0) {
            blocks.back() += line + "\n";
        } else {
            inBlock = false;
        }
    }
    return blocks;
}

bool has(const std::string& block, const std::string& text) { return block.find(text) != std::string::npos; }

TEST_F(RideScript, TheFirstRideFromTheIntroSweepToSteeringAlongAClearEdge) {
    const auto r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_Play\n"  // the level panel
        "tap Button_Play\n"
        "wait 5.3\n"
        "expect scene desert\n"
        "frames 30\n"
        "show\n"          // 0: the sweep flies
        "tap Button_SlowMotion\n"
        "show\n"          // 1: refused in the sweep
        "wait 6\n"
        "show\n"          // 2: the main camera, full torque
        "tilt 1\n"
        "wait 10\n"
        "show\n"          // 3: along the right edge, which the first level leaves clear
        "tilt -1\n"
        "wait 1\n"
        "show\n");        // 4: and over to the left edge
    ASSERT_EQ(r.code, 0) << r.output;
    const auto blocks = rideBlocks(r.output);
    ASSERT_EQ(blocks.size(), 5u) << r.output;
    EXPECT_TRUE(has(blocks[0], "intro sweep \"cam3start1\" at ")) << blocks[0];
    EXPECT_TRUE(has(blocks[0], "steering dead, slow motion dead")) << blocks[0];
    EXPECT_TRUE(has(blocks[1], "time scale 1,")) << blocks[1];
    // The lobby's first visit gave the player three slow-motion charges.
    EXPECT_TRUE(has(blocks[2], "main camera view 2, steering live, slow motion ready (3 timers)")) << blocks[2];
    EXPECT_TRUE(has(blocks[2], "rear torque 150")) << blocks[2];
    EXPECT_TRUE(has(blocks[3], "bike x 4.5,")) << blocks[3];
    EXPECT_TRUE(has(blocks[3], "hits 0 of 6")) << blocks[3];
    EXPECT_TRUE(has(blocks[3], "time scale 1, physics step 0.02")) << blocks[3];
    EXPECT_TRUE(has(blocks[4], "bike x 1.15,")) << blocks[4];
    for (const auto& b : blocks) EXPECT_TRUE(has(b, "level state \"Idle\"")) << b;
    EXPECT_EQ(r.output.find("log error"), std::string::npos) << r.output;
}

}  // namespace
