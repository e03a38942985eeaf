// A script says whether the ad network has a rewarded video ready, and `show` tells it.
#include <gtest/gtest.h>

#include <string>

#include "support/RunnerProcess.h"

namespace {

using VideoScript = sim::RunnerProcess;

// Plays one script that turns the ad network's video off, then on, then gives an unknown word, and
// checks what was printed around each step.
TEST_F(VideoScript, VideoNoneAndVideoReadySwitchTheNetworkAndAnyOtherWordIsABadLine) {
    const sim::ProcessResult r = play(
        "video none\n"
        "wait 7\n"
        "expect scene Start\n"
        "show\n"
        "video ready\n"
        "frames 1\n"
        "show\n"
        "video maybe\n");
    // Exit code 2 marks a bad script line, here the eighth.
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("stdin:8: video maybe: expected: video ready or video none"), std::string::npos)
        << r.output;
    // The second `scene: Start` divides the output: no ready line may come before it and one must
    // follow.
    const std::size_t second = r.output.find("scene: Start", r.output.find("scene: Start") + 1);
    ASSERT_NE(second, std::string::npos) << r.output;
    EXPECT_EQ(r.output.substr(0, second).find("ad: rewarded video ready"), std::string::npos)
        << "no video fills after `video none`: " << r.output;
    EXPECT_NE(r.output.find("ad: rewarded video ready", second), std::string::npos) << r.output;
}

}  // namespace
