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
        } else if (line == "combat:" && inBlock) {
            blocks.back() += line + "\n";
        } else if (inBlock && line.rfind("  ", 0) == 0) {
            blocks.back() += line + "\n";
        } else {
            inBlock = false;
        }
    }
    return blocks;
}

bool has(const std::string& block, const std::string& text) { return block.find(text) != std::string::npos; }

float numberAfter(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? -1.f : std::stof(text.substr(at + label.size()));
}

// What the screen lists at each show, up to its ride block.
std::vector<std::string> screens(const std::string& output) {
    std::vector<std::string> out;
    for (std::size_t at = output.find("scene: desert"); at != std::string::npos; at = output.find("scene: desert", at + 1))
        out.push_back(output.substr(at, output.find("ride:", at) - at));
    return out;
}

// The intro, the controls coming live, the right edge before the rivals are back, and the rivals
// alongside: the left one walls the bike off from the left edge.
TEST_F(RideScript, TheFirstRideFromTheIntroSweepToTheRivalsAlongside) {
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
        "show\n"          // 2: the main camera, full torque, the combat buttons
        "tilt 1\n"
        "wait 2\n"
        "show\n"          // 3: along the right edge; the rivals ride ahead
        "tilt 0\n"
        "wait 3\n"
        "show\n"          // 4: the rivals alongside
        "tilt -1\n"
        "wait 1\n"
        "show\n");        // 5: toward the left edge, as far as the left rival lets it
    ASSERT_EQ(r.code, 0) << r.output;
    const auto blocks = rideBlocks(r.output);
    ASSERT_EQ(blocks.size(), 6u) << r.output;
    EXPECT_TRUE(has(blocks[0], "intro sweep \"cam3start1\" at ")) << blocks[0];
    EXPECT_TRUE(has(blocks[0], "steering dead, slow motion dead")) << blocks[0];
    EXPECT_TRUE(has(blocks[0], "left rival x 0.95, 0 m ahead, 0 points, waiting")) << blocks[0];
    EXPECT_TRUE(has(blocks[1], "time scale 1,")) << blocks[1];
    // The lobby's first visit gave the player three slow-motion charges and 80 bullets.
    EXPECT_TRUE(has(blocks[2], "main camera view 2, steering live, slow motion ready (3 timers)")) << blocks[2];
    EXPECT_TRUE(has(blocks[2], "rear torque 150")) << blocks[2];
    // No jeep, no mission cars, no gangsters on this level; the weather drawn at its start.
    EXPECT_TRUE(has(blocks[2], "  jeep 0 cars 0 gangsters 0, weather ")) << blocks[2];
    EXPECT_TRUE(has(blocks[2], "baseball bat and pistol (80 bullets), ready, knock-outs 0")) << blocks[2];
    const auto shown = screens(r.output);
    ASSERT_EQ(shown.size(), 6u);
    for (const char* button : {"button Button_AxeLeft", "button Button_AxeRight", "button Button_Punch", "button Button_Kick"}) {
        EXPECT_FALSE(has(shown[0], button)) << button << " during the intro\n" << shown[0];
        EXPECT_TRUE(has(shown[2], std::string(button) + " (can press)")) << button << "\n" << shown[2];
    }
    EXPECT_TRUE(has(shown[2], "text bullets \"80\"")) << shown[2];
    EXPECT_TRUE(has(blocks[3], "bike x 4.5,")) << blocks[3];
    EXPECT_TRUE(has(blocks[3], "hits 0 of 6")) << blocks[3];
    EXPECT_GT(numberAfter(blocks[3], "right rival x 4.75, "), 0.f) << blocks[3];
    for (const char* side : {"left rival x ", "right rival x "}) {
        const std::string line = blocks[4].substr(blocks[4].find(side));
        EXPECT_TRUE(has(line.substr(0, line.find('\n')), ", 0 m ahead, 0 points")) << blocks[4];
    }
    const float bikeX = numberAfter(blocks[5], "bike x "), rivalX = numberAfter(blocks[5], "left rival x ");
    EXPECT_GT(bikeX - rivalX, 0.25f) << blocks[5];
    EXPECT_LT(bikeX - rivalX, 0.6f) << blocks[5];
    for (const auto& b : blocks) EXPECT_TRUE(has(b, "level state \"Idle\"")) << b;
    EXPECT_EQ(r.output.find("log error"), std::string::npos) << r.output;
}

}  // namespace
