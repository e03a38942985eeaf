// The bundle panels' free buttons follow the videos while a panel is open, the game paused.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "ride/RideKit.h"
#include "services/offers/BundleMenuScript.h"

namespace {

using ridekit::Ride;

// Drives the panel's periodic check with time scale 0, so that real seconds alone can move it. A
// start refreshes the buttons at once and then every five seconds, reading whether a video is
// ready; a stop leaves them in their last state.
TEST(BundleMenu, OneCheckRefreshesTheFreeButtonsEveryFiveRealSecondsWhilePausedUntilItStops) {
    Ride ride;
    ride.video(false);
    BundleMenuScript& bundles = *BundleMenuScript::Instance;
    ASSERT_FALSE(bundles.freeItemBtns.empty());
    const auto usable = [&bundles] { return bundles.freeItemBtns.front()->interactable(); };
    engine::Time::setTimeScale(0.f);
    bundles.StartCheckItemAvail();
    EXPECT_FALSE(usable());
    platform::headlessAds().setVideoReady(true);
    ride.sim().realSeconds(1.5f);
    bundles.StartCheckItemAvail();  // a second start runs no second check
    EXPECT_FALSE(usable());
    // 1.5 + 3.4 gives 4.9 seconds since the first start, just short of the refresh; the next 0.2
    // passes it. Had the second start reset the wait, only 3.6 would have gone by then.
    ride.sim().realSeconds(3.4f);
    EXPECT_FALSE(usable());
    ride.sim().realSeconds(0.2f);
    EXPECT_TRUE(usable()) << "five seconds after the start";

    bundles.StopCheckItemAvail();
    EXPECT_FALSE(bundles.checking());
    platform::headlessAds().setVideoReady(false);
    // Eleven seconds would cover two refreshes if the check were still running.
    ride.sim().realSeconds(11.f);
    EXPECT_TRUE(usable()) << "stopped: nothing refreshes them";
    bundles.StartCheckItemAvail();
    EXPECT_FALSE(usable()) << "started again, at once";
    bundles.DisableFreeItems();
    EXPECT_FALSE(usable());
}

TEST(BundleMenu, WithNoFreeButtonsNothingHappens) {
    Ride ride;
    BundleMenuScript& bundles = *BundleMenuScript::Instance;
    // With the list empty there is no first button to read, so the calls just have to return and
    // leave no check running.
    bundles.freeItemBtns.clear();
    bundles.StartCheckItemAvail();
    ride.sim().realSeconds(6.f);
    bundles.DisableFreeItems();
    bundles.StopCheckItemAvail();
    EXPECT_FALSE(bundles.checking());
}

}  // namespace
