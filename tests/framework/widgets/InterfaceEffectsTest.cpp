// The small visual components scene objects carry: the blinking arrow, the promotion glitter,
// the ripple, the spinning icon, the follower and the event button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Overlay.h"
#include "engine/tween/TweenEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/widgets/ArrowColor.h"
#include "framework/widgets/BlingGif.h"
#include "framework/widgets/ButtonClick.h"
#include "framework/widgets/DoScaleAnimation.h"
#include "framework/events/EventStringEnum.h"
#include "framework/widgets/ObjectFollow.h"
#include "framework/widgets/ShowFps.h"
#include "framework/widgets/SlefRotate.h"
#include "support/Sim.h"

namespace {

// An object under a canvas, with an image, in the running scene.
engine::Object& onCanvas(const char* name) {
    // The tree is finished before spawn takes the owning pointer. The child is then looked up by
    // name from the object spawn returns, so the reference handed back belongs to the running
    // scene.
    auto canvas = engine::Object::create(std::string(name) + "Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    engine::Object& o = canvas->createChild(name);
    o.addComponent<engine::RectTransform>();
    o.addComponent<engine::Image>();
    return *engine::spawn(std::move(canvas)).findChild(name);
}

TEST(ArrowColor, BlinksEveryHalfSecondStartingDimOrBright) {
    for (const bool startsDim : {true, false}) {
        sim::Sim sim;
        auto o = engine::Object::create("Arrow");
        o->addComponent<engine::Image>();
        // The flag is set before the spawn, so the component starts with it. True makes the first
        // change go to the dim alpha, false to full alpha.
        o->addComponent<ArrowColor>().isToUnOpaque = startsDim;
        engine::Object& arrow = engine::spawn(std::move(o));
        auto& image = *arrow.getComponent<engine::Image>();
        std::vector<float> alphas;
        for (int i = 0; i < 4; ++i) {
            sim.seconds(0.5f);
            alphas.push_back(image.color().a);
        }
        // The samples fall at 0.5, 1.0, 1.5 and 2.0 s and are compared with exact equality, so the
        // component must store this very float; a merely close alpha fails.
        const float dim = 0.4117647f;
        EXPECT_EQ(alphas, startsDim ? (std::vector<float>{dim, 1.f, dim, 1.f}) : (std::vector<float>{1.f, dim, 1.f, dim}));
        // Re-enabling starts the count again.
        arrow.setActive(false);
        arrow.setActive(true);
        // Four changes bring the blink back to its starting phase, so the next one after the
        // restart must give the first sample's value again.
        sim.seconds(0.5f);
        EXPECT_EQ(image.color().a, startsDim ? dim : 1.f);
    }
}

TEST(BlingGif, GlittersWhileThePromotionIsOn) {
    sim::Sim sim;
    engine::Object& icon = onCanvas("Icon");
    // The component joins an object already in the scene, so it must register itself and hide the
    // image at once: no frame runs before the two checks below.
    auto& bling = icon.addComponent<BlingGif>();
    auto& image = *icon.getComponent<engine::Image>();
    EXPECT_TRUE(BlingGif::instance.is(&bling));
    EXPECT_FALSE(image.enabled());
    EventStringEnum::OnPromotionAdsOn.raise(true);
    EXPECT_TRUE(image.enabled());
    std::vector<std::string> frames;
    // Forty frames at 60 a second are about 0.67 s, enough for six changes at 0.1 s each. Only
    // changes of sprite are recorded, so a sprite held for several frames counts once.
    for (int i = 0; i < 40; ++i) {
        sim.frames(1);
        if (frames.empty() || frames.back() != image.sprite()) frames.push_back(image.sprite());
    }
    // A new frame every 0.1 s, in name order, wrapping round.
    ASSERT_GE(frames.size(), 6u);
    EXPECT_EQ(frames[0], "BlingBling0");
    EXPECT_EQ(frames[1], "BlingBling1");
    EventStringEnum::OnPromotionAdsOn.raise(false);
    EXPECT_FALSE(image.enabled());
    const std::string stopped = image.sprite();
    // Twenty frames are a third of a second, more than three sprite intervals, so an animation
    // still running behind the hidden image would have moved on.
    sim.frames(20);
    EXPECT_EQ(image.sprite(), stopped);
}

TEST(DoScaleAnimation, ARingStartsEverySecondAndLivesOneAndAHalf) {
    sim::Sim sim;
    auto o = engine::Object::create("Ripple");
    engine::Object& ringTemplate = o->createChild("Ring");
    ringTemplate.addComponent<engine::Image>();
    ringTemplate.setActive(false);
    o->addComponent<DoScaleAnimation>();
    engine::Object& ripple = engine::spawn(std::move(o));
    // The inactive template stays in the list as child 0, so it is taken off the count and the
    // oldest ring is child 1.
    const auto rings = [&] { return static_cast<int>(ripple.children().size()) - 1; };
    // The first ring starts at 1.0 s and so ends at 2.5 s; the second starts at 2.0 s. Each sample
    // lies 0.1 s past one of these moments, so rounding in the frame times cannot tip a count.
    sim.seconds(1.1f);
    ASSERT_EQ(rings(), 1);
    // This reference is good only while the ring lives. It is not touched after the 2.1 s checks,
    // because the ring leaves the list at 2.5 s.
    engine::Object& first = *ripple.children()[1];
    EXPECT_TRUE(first.activeSelf());
    sim.seconds(1.f);  // 2.1 s: the first still grows, the second has started
    EXPECT_EQ(rings(), 2);
    EXPECT_GT(first.transform().localScale().x, 1.1f);
    EXPECT_LT(first.getComponent<engine::Image>()->color().a, 0.2f);
    sim.seconds(0.5f);  // 2.6 s: the first has gone
    EXPECT_EQ(rings(), 1);
}

TEST(SmallEffects, SpinFollowAndFrameRateReadOut) {
    sim::Sim sim;
    auto spinner = engine::Object::create("Spinner");
    // The axis is a turn per frame, not per second: 2 degrees over the 10 frames below give the
    // expected 20.
    spinner->addComponent<SlefRotate>().axis = {0.f, 0.f, 2.f};
    engine::Object& spin = engine::spawn(std::move(spinner));
    auto target = engine::Object::create("Target");
    target->setTag("MainCamera");
    target->transform().setPosition({1.f, 2.f, 3.f});
    engine::spawn(std::move(target));
    auto follower = engine::Object::create("Follower");
    // No tag is set here, so the follower uses its default, which has to match the target's
    // "MainCamera". Target (1, 2, 3) plus offset (0, 1, 0) gives (1, 3, 3).
    follower->addComponent<ObjectFollow>().m_vOffset = {0.f, 1.f, 0.f};
    engine::Object& follow = engine::spawn(std::move(follower));
    auto lost = engine::Object::create("Lost");
    lost->addComponent<ObjectFollow>().m_sTagToFollow = "Nobody";
    engine::spawn(std::move(lost));
    auto fps = engine::Object::create("Fps");
    fps->addComponent<ShowFps>().Show = true;
    engine::spawn(std::move(fps));

    sim.frames(10);
    EXPECT_NEAR(spin.transform().localEulerAngles().z, 20.f, 0.01f);
    EXPECT_EQ(follow.transform().position(), glm::vec3(1.f, 3.f, 3.f));
    EXPECT_TRUE(sim.logged("GO with tag: Nobody"));
    // One draw after ten frames shows that the overlay's list does not pile up from frame to
    // frame. Ten frames also outlast the read-out's 0.1 s interval, so it has a measured rate to
    // print.
    ASSERT_EQ(engine::Overlay::draws().size(), 1u);
    EXPECT_EQ(engine::Overlay::draws()[0].text, "FPS:60.00");
    EXPECT_EQ(engine::Overlay::draws()[0].fontSize, 20);
    spin.getComponent<SlefRotate>()->setEnabled(false);
    // Five more frames would add 10 degrees if the disabled component still turned the object.
    sim.frames(5);
    EXPECT_NEAR(spin.transform().localEulerAngles().z, 20.f, 0.01f);
}

TEST(ButtonClick, RaisesItsEventAndSaysSo) {
    sim::Sim sim;
    engine::Object& o = onCanvas("Restart");
    o.addComponent<engine::Button>();
    o.addComponent<ButtonClick>().EventId = Events::GAMERESTART;
    std::vector<int> heard;
    // The listener is registered on 5, the number GAMERESTART must have for the tap to be heard.
    // It writes to heard by reference, so that vector has to outlive the taps.
    engine::TweenEvents::addEventListener(5, [&](const engine::TweenEvent& e) { heard.push_back(e.id); });
    ASSERT_TRUE(sim.tap("Restart"));
    EXPECT_EQ(heard, (std::vector<int>{5})) << "the channel carries the event's number";
    EXPECT_TRUE(sim.logged("button Clicked"));
    o.getComponent<ButtonClick>()->setEnabled(false);  // unwired while disabled
    // The tap's own result is left unchecked, since the Button itself is still enabled; what
    // counts is that no second event arrives.
    sim.tap("Restart");
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
