// The older flow's splash screen: the ads holder after 0.2 s, the older menu's load 2 s later, and
// the bar and marker following the load.
#include <gtest/gtest.h>

#include "LegacyScenes.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/legacy/splash.h"
#include "platform/Platform.h"
#include "support/Sim.h"

namespace {

TEST(LegacySplash, ItShowsTheAdsHolderThenLoadsTheOlderMenuBehindTheBar) {
    sim::Sim sim;
    legacytest::registerLegacyScenes();
    engine::Time::setTimeScale(0.f);  // left stopped by whatever ran before
    sim.load("Loading");
    sim.frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(platform::systemInfo().keepAwake());
    EXPECT_NE(sim.screen().find("screen: kept awake"), std::string::npos);

    engine::Object* ads = sim.find("SplashCanvas")->findDeep("AdsManager");
    engine::Image& bar = *sim.find("LoadingBar")->getComponent<engine::Image>();
    engine::Transform& marker = sim.find("PercentBG")->transform();
    const float startX = marker.localPosition().x;
    sim.seconds(0.15f);
    EXPECT_FALSE(ads->activeSelf());
    sim.seconds(0.1f);
    EXPECT_TRUE(ads->activeSelf()) << "0.2 s after the start";

    sim.seconds(1.9f);  // 2.15 s in: the load has not begun
    const splash& screen = *sim.find("SplashCanvas")->getComponent<splash>();
    EXPECT_FALSE(screen.loadingbar);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.f);

    ASSERT_TRUE(sim.runUntil([&] { return screen.async != nullptr; }, 0.2f)) << "2 s after the ads holder";
    const auto load = screen.async;
    EXPECT_TRUE(load->allowSceneActivation) << "the menu comes as soon as it is loaded";
    // Each frame the bar and the marker show the progress the load had reached; from 0.89 on the
    // bar shows 0.97. The load is held at 0.9 for two frames to show that last stretch.
    load->allowSceneActivation = false;
    for (int frame = 0; frame < 4; ++frame) {
        const float p = load->progress();
        sim.frames(1);
        EXPECT_FLOAT_EQ(bar.fillAmount(), p >= 0.89f ? 0.97f : p) << p;
        EXPECT_FLOAT_EQ(marker.localPosition().x, startX + p * 750.f) << p;
    }
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.97f);
    load->allowSceneActivation = true;
    sim.frames(1);
    EXPECT_EQ(sim.scene(), "mainMenu3");
    EXPECT_TRUE(load->isDone());
}

}  // namespace
