// The lobby's short toast: made from its template, showing its text for two seconds.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "framework/util/GameUtility.h"
#include "support/Sim.h"

namespace {

// Opens the Start scene, asks the utility for a toast and checks its text at once, then samples
// either side of the two-second mark: still there at 1.9 s, gone at 2.1 s.
sim::SimOptions inScene(const char* scene) {
    sim::SimOptions options;
    options.scene = scene;
    return options;
}

TEST(Tips, AToastShowsItsTextForTwoSecondsThenGoes) {
    sim::Sim sim{inScene("Start")};
    // Ends the test on null, since the next line calls through this pointer.
    ASSERT_NE(GameUtility::GetInstance(), nullptr);
    GameUtility::GetInstance()->CreateDoMoveTips("Not Enough Money");
    EXPECT_EQ(sim.text("Text_Content"), "Not Enough Money");
    EXPECT_NE(sim.screen().find("text Text_Content \"Not Enough Money\""), std::string::npos) << sim.screen();
    sim.seconds(1.9f);
    EXPECT_NE(sim.find("Tips"), nullptr);
    sim.seconds(0.2f);
    EXPECT_EQ(sim.find("Tips"), nullptr);
}

}  // namespace
