// The older HUD and result window, on a scene of their own: the eight-second revive offer and its
// video, the result window's distance and time, and its reward count.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/startup/GameConst.h"
#include "framework/util/GameUtility.h"
#include "platform/Platform.h"
#include "ride/level/SimpleHUD.h"
#include "ride/level/UIFinish.h"
#include "scenes/AdSources.h"
#include "scenes/WindowsWidgets.h"
#include "services/ads/AdSourcesManager.h"
#include "support/Sim.h"

namespace {
using namespace scenes::widgets;

// A scene with the ad facade, the older HUD and the older result window.
void buildOlderHud() {
    engine::spawn(scenes::adSources());
    auto hud = canvas("SimpleHUD", 0);
    engine::Object& revive = hud->createChild("RevivalPlane");
    rect(revive, {0.f, 0.f}, {400.f, 300.f});
    engine::Image& fill = image(revive, "Image_Fill", "ClockFill", {0.f, 40.f}, {120.f, 120.f});
    // The countdown is read back as this image's fill amount, which the test compares with the
    // share of time left.
    fill.setType(engine::ImageType::Filled);
    engine::Object& video = button(revive, "Button_RevivalVideo", "Revive", {0.f, -90.f});
    engine::Object& settings = hud->createChild("Setting");
    rect(settings, {0.f, 0.f}, {600.f, 400.f});
    // The button hangs on the HUD and not on the settings panel, so it can still be tapped while
    // the panel is hidden.
    button(*hud, "Button_Set", "Settings", {-560.f, 320.f}, {120.f, 60.f});
    // Three fields are wired by hand. settingObj is not, although the test reads it, so SimpleHUD
    // has to fill it itself from the children built here.
    auto& older = hud->addComponent<SimpleHUD>();
    older.revivalPlane = &revive;
    older.fillAmountImage = &fill;
    older._showRevivalVideoBtn = video.getComponent<engine::Button>();
    engine::spawn(std::move(hud));

    auto result = canvas("UIFinish", 1);
    // No field is assigned for the titles either, yet the test reads _title_Win and _title_Lose.
    for (const char* title : {"Title_Win", "Title_Lose"}) text(*result, title, title, {0.f, 300.f});
    auto& window = result->addComponent<UIFinish>();
    window.txtReward = &text(*result, "Text_Reward", "0", {0.f, 100.f});
    window.txtDistance = &text(*result, "Text_Distance", "", {0.f, 50.f});
    window.gameTimeTxt = &text(*result, "Text_Time", "", {0.f, 0.f});
    window.textPlayContinue = &text(*result, "Text_Continue", "", {0.f, -50.f});
    window.textRestart = &text(*result, "Text_Restart", "", {0.f, -100.f});
    window.btnDoubleReward = button(*result, "Button_Double", "x2", {200.f, -200.f}).getComponent<engine::Button>();
    window._nextBtn = button(*result, "Button_Next", "Next", {0.f, -200.f}).getComponent<engine::Button>();
    window._replyBtn = button(*result, "Button_Replay", "Replay", {-200.f, -200.f}).getComponent<engine::Button>();
    // The window is spawned inactive so that it does not take effect during the HUD test. The
    // result test switches it on itself.
    result->setActive(false);
    engine::spawn(std::move(result));
}

class OlderHud : public ::testing::Test {
protected:
    OlderHud() {
        engine::SceneManager::registerScene("OlderHudTest", buildOlderHud);
        // This comes before the load so that the ad sources start with no fill set. The HUD test
        // makes a video ready itself when it needs one.
        platform::headlessAds().setVideoFill(std::nullopt, std::nullopt);
        sim.load("OlderHudTest");
        sim.frames(2);
    }
    sim::Sim sim;
};

TEST_F(OlderHud, TheReviveOfferRunsOutAfterEightSecondsOrHandsOverTheVideosOutcome) {
    SimpleHUD& hud = *SimpleHUD::Instance;
    EXPECT_FALSE(hud.revivalPlane->activeSelf());
    EXPECT_FALSE(hud.settingObj->activeSelf());
    ASSERT_TRUE(sim.tap("Button_Set"));
    EXPECT_TRUE(hud.settingObj->activeSelf());

    // The optional keeps three states apart: not called yet, called with false and called with
    // true.
    std::optional<bool> heard;
    hud.ShowRevivalPlane([&heard](bool ok) { heard = ok; });
    EXPECT_TRUE(hud.revivalPlane->activeSelf());
    sim.seconds(7.9f);
    EXPECT_FALSE(heard.has_value());
    // After 7.9 of 8 seconds the share left is 0.1 / 8 = 0.0125. The tolerance of 0.01 allows
    // about 0.08 s of frame rounding.
    EXPECT_NEAR(hud.fillAmountImage->fillAmount(), 0.1f / 8.f, 0.01f);
    // This brings the total to 8.1 s, just past the end of the offer.
    sim.seconds(0.2f);
    EXPECT_EQ(heard, std::optional<bool>(false));
    EXPECT_FALSE(hud.revivalPlane->activeSelf());

    // A watched video revives; the count stops.
    platform::headlessAds().setVideoReady(true);
    sim.frames(2);
    // The false from the first offer is cleared, otherwise it could not be told from a new answer.
    heard.reset();
    hud.ShowRevivalPlane([&heard](bool ok) { heard = ok; });
    sim.seconds(1.f);
    ASSERT_TRUE(sim.tap("Button_RevivalVideo"));
    EXPECT_FALSE(hud.revivalPlane->activeSelf());
    // The panel is already closed at the tap, but the outcome arrives later, so the test waits for
    // it in real time.
    sim.realSeconds(1.5f);
    EXPECT_EQ(heard, std::optional<bool>(true));
    // One second had passed before the tap, so eight more go beyond the offer's end. A count still
    // running would overwrite the true with false.
    sim.seconds(8.f);
    EXPECT_EQ(heard, std::optional<bool>(true)) << "heard once";
}

TEST_F(OlderHud, TheResultWindowWritesItsDistanceInMetresKilometresOrLapsAndCountsItsReward) {
    // The argument makes the search include inactive objects, which is needed because the window
    // was spawned switched off. Activation comes before the next line reads the static instance.
    engine::findObjectOfType<UIFinish>(true)->object().setActive(true);
    UIFinish& result = *UIFinish::instance;
    EXPECT_TRUE(GameConst::GetInstance().isGameEnd);
    struct Case {
        bool success;
        int distance, laps;
        const char* shown;
    };
    // 2500 is shown as 2.50km and 800 stays in metres. The third case repeats 800 with a lap count
    // of 3, which shows that laps take precedence over distance; -1 means no laps.
    for (const Case c : {Case{true, 2500, -1, "2.50km"}, Case{false, 800, -1, "800m"}, Case{true, 800, 3, "3Lap(s)"}}) {
        result.SetGameEndValue(c.success, 75, c.distance, c.laps, 0);
        EXPECT_EQ(result.txtDistance->text(), c.shown);
        EXPECT_EQ(result.gameTimeTxt->text(), GameUtility::SecondToMinute(75));
        EXPECT_EQ(result._title_Win->activeSelf(), c.success);
        EXPECT_EQ(result._title_Lose->activeSelf(), !c.success);
        EXPECT_EQ(result._nextBtn->object().activeSelf(), c.success);
        EXPECT_EQ(result._replyBtn->object().activeSelf(), !c.success);
    }
    EXPECT_EQ(result.textPlayContinue->text(), "Next");
    EXPECT_EQ(result.textRestart->text(), "Replay");

    // 1000 in steps of 20, one a frame.
    result.SetReward(1000, false);
    // The first step is taken inside SetReward, before any frame runs.
    EXPECT_EQ(result.txtReward->text(), "20");
    // Ten frames add 10 x 20 = 200 to the 20 already shown.
    sim.frames(10);
    EXPECT_EQ(result.txtReward->text(), "220");
    // The remaining 780 need 39 frames. The other 21 check that the count stops at 1000 instead of
    // running on.
    sim.frames(60);
    EXPECT_EQ(result.txtReward->text(), "1000");
    EXPECT_EQ(result.currentReward, 1000);
    // A rise one step covers shows at once.
    result.SetReward(1001, true);
    // The count starts from the 1000 already shown, so the rise is only 1 and no frame is needed.
    EXPECT_EQ(result.txtReward->text(), "1001");
    EXPECT_TRUE(result.isDoubleReward);
    EXPECT_FALSE(result.btnDoubleReward->object().activeSelf());
}

}  // namespace
