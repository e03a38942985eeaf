/*
 * Steps tweens through a simulated run one frame at a time and checks values, completion callbacks
 * and the number of live tweens at exact frames. The fixture supplies the run, a canvas and one
 * widget whose transform or added components serve as targets. At 60 frames a second, durations
 * turn into frame counts, so a tween of 0.5 s must end on its 30th frame and not on its 29th.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::Tween;

namespace {

// A half-second at 60 frames a second.
constexpr int kHalfSecond = 30;

class TweenTest : public ::testing::Test {
protected:
    // Must stay first: members are built in this order, canvas() spawns into the running scene,
    // and the layer is created as a child of root.
    sim::Sim sim;
    Object& root = uitest::canvas("Canvas");
    Object& layer = uitest::widget(root, "AnimationLayerTrans");
};

TEST_F(TweenTest, EveryCurveLandsExactlyOnItsEndAtItsDuration) {
    const Ease curves[] = {Ease::Linear,    Ease::InSine,    Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
                           Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
                           Ease::InBack,    Ease::OutBack,   Ease::InOutBack,    Ease::InElastic, Ease::OutElastic,
                           Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce};
    for (const Ease curve : curves) {
        SCOPED_TRACE(static_cast<int>(curve));
        float value = 0.f;
        int completions = 0;
        Tween::value(3.f, 7.3f, 0.5f, [&](float v) { value = v; }).setEase(curve).onComplete([&] { ++completions; });
        sim.frames(kHalfSecond - 1);
        EXPECT_EQ(completions, 0);
        sim.frames(1);
        // Compared exactly, since 3 plus the eased distance could miss 7.3 by a rounding error.
        // The three frames that follow would show a second completion.
        EXPECT_EQ(value, 7.3f);
        EXPECT_EQ(completions, 1);
        sim.frames(3);
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(Tween::activeCount(), 0);
}

// Starts a half-second tween and a half-second delayed call in the same start hook.
class BothTimers : public engine::Component {
public:
    std::int64_t tweenDone = 0;
    std::int64_t callDone = 0;

private:
    // Ties the name to the function, so it has to happen before onStart passes that name to
    // invoke.
    void onCreate() override { method("mark", &BothTimers::mark); }
    void onStart() override {
        invoke("mark", 0.5f);
        Tween::value(0.f, 1.f, 0.5f, [](float) {}).onComplete([this] { tweenDone = engine::Time::frameCount(); });
    }
    void mark() { callDone = engine::Time::frameCount(); }
};

TEST_F(TweenTest, ATweenMadeInAFrameKeepsTimeLikeADelayedCall) {
    auto o = Object::create("Timers");
    auto& timers = o->addComponent<BothTimers>();
    engine::spawn(std::move(o));
    sim.frames(kHalfSecond + 2);
    // The hook runs in frame 1, so half a second later is frame 31. The 32 frames run leave one to
    // spare.
    EXPECT_EQ(timers.callDone, 1 + kHalfSecond);
    EXPECT_EQ(timers.tweenDone, timers.callDone);
}

TEST_F(TweenTest, TimeScaleZeroFreezesItUnlessItRunsOnRealTime) {
    Object& other = uitest::widget(root, "ScaleTween");
    Tween::scale(layer.transform(), 2.f, 0.5f);
    Tween::scale(other.transform(), 2.f, 0.5f).setRealTime();
    engine::Time::setTimeScale(0.f);
    sim.frames(kHalfSecond);
    EXPECT_EQ(layer.transform().localScale(), glm::vec3(1.f));
    EXPECT_EQ(other.transform().localScale(), glm::vec3(2.f));

    // At a quarter of the speed the scaled one needs four times as many frames.
    engine::Time::setTimeScale(0.25f);
    // At this speed 0.5 s takes 2 s, or 120 frames. After 119 of them the tween has had 119/240 s,
    // just short of its end, and the frozen frames before count for nothing.
    sim.frames(4 * kHalfSecond - 1);
    EXPECT_LT(layer.transform().localScale().x, 2.f);
    sim.frames(1);
    EXPECT_EQ(layer.transform().localScale(), glm::vec3(2.f));
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsTargetIsWhenTheDelayEnds) {
    auto& image = layer.addComponent<engine::Image>();
    Tween::fade(image, 0.f, 0.25f).setDelay(0.25f).setEase(Ease::Linear);
    sim.frames(10);
    EXPECT_EQ(image.alpha(), 1.f);
    image.setAlpha(0.5f);  // set during the delay
    sim.frames(5);         // the delay ends
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-5f);
    sim.frames(6);
    // Six of the 15 frames of the fade are done, so 0.5 * (1 - 6/15) = 0.3. A start value taken
    // when the tween was made would give 0.6 here.
    EXPECT_NEAR(image.alpha(), 0.3f, 1e-5f);
    sim.frames(9);
    EXPECT_EQ(image.alpha(), 0.f);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    struct Case {
        LoopType type;
        int loops;
        float atSixTenths;  // 0.1 s into the second run
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Yoyo, 2, 0.8f, 0.f},     // out, then back to the start exactly
        {LoopType::Yoyo, 3, 0.8f, 1.f},
        {LoopType::Restart, 3, 0.2f, 1.f},
        {LoopType::Yoyo, -1, 0.8f, 0.f},    // for ever: after 2 s it is back at the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loops);
        float value = -1.f;
        bool completed = false;
        Tween::value(0.f, 1.f, 0.5f, [&](float v) { value = v; })
            .setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .onComplete([&] { completed = true; });
        // 36 frames are 0.6 s, which is a fifth of the way through the second run: 0.2 when it
        // restarts, 1 - 0.2 = 0.8 when it comes back.
        sim.frames(36);
        EXPECT_NEAR(value, c.atSixTenths, 1e-4f);
        // An endless tween has no last run, so it is read after four, an even number that brings a
        // yoyo back to 0. It is still moving then, hence the tolerance below.
        const int total = c.loops < 0 ? 4 : c.loops;
        sim.frames(total * kHalfSecond - 36);
        if (c.loops > 0) EXPECT_EQ(value, c.atEnd);
        else EXPECT_NEAR(value, c.atEnd, 1e-5f);
        EXPECT_EQ(completed, c.loops > 0);
        // The callbacks hold references to value and completed, which end with this pass of the
        // loop, so no tween may outlive it.
        Tween::killById("");  // the endless one too
        sim.frames(1);
    }
}

TEST_F(TweenTest, KilledByTargetOrByIdItStopsWhereItIs) {
    auto& image = layer.addComponent<engine::Image>();
    auto& group = root.addComponent<engine::CanvasGroup>();
    bool fadeDone = false;
    Tween::fade(image, 0.f, 0.5f).onComplete([&] { fadeDone = true; });
    Tween::scale(layer.transform(), 3.f, 0.5f);
    Tween::fade(group, 0.f, 0.5f).setId("pulse");
    Tween jump = Tween::localMoveX(layer.transform(), 75.f, 0.5f);
    sim.frames(10);
    EXPECT_TRUE(Tween::isTweening(image));

    // Counts only tweens whose target is the image component. The scale and the move target the
    // transform, so they are not touched.
    EXPECT_EQ(Tween::kill(image), 1);  // the scale of the same object goes on
    EXPECT_EQ(Tween::killById("pulse"), 1);
    const float alpha = image.alpha();
    const float groupAlpha = group.alpha();
    jump.kill(true);  // lands on its end at once
    EXPECT_EQ(layer.transform().localPosition().x, 75.f);
    EXPECT_FALSE(jump.isActive());
    // With the 10 frames before, this goes past the end of all the half-second tweens, so a killed
    // one that still ran would change its alpha or set fadeDone.
    sim.frames(kHalfSecond);
    EXPECT_EQ(image.alpha(), alpha);
    EXPECT_EQ(group.alpha(), groupAlpha);
    EXPECT_FALSE(fadeDone);
    EXPECT_EQ(layer.transform().localScale(), glm::vec3(3.f));

    Tween::scale(layer.transform(), 1.f, 0.5f);
    // The first scale has finished and the jump was killed, so the tween just made is the only one
    // left on this transform.
    EXPECT_EQ(Tween::kill(layer.transform()), 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    Object& clone = uitest::widget(root, "Clone");
    auto& image = clone.addComponent<engine::Image>();
    bool done = false;
    Tween::fade(image, 0.f, 0.5f).onComplete([&] { done = true; });
    Tween::scale(clone.transform(), 1.2f, 0.5f).onComplete([&] { done = true; });
    sim.frames(5);
    engine::destroy(clone);
    // 35 frames in all, beyond the 30 either tween needed, so a completion that still fired would
    // be seen.
    sim.frames(kHalfSecond);
    EXPECT_FALSE(done);
    EXPECT_EQ(Tween::activeCount(), 0);
}

TEST_F(TweenTest, AddedRotationTurnsAllTheWayRound) {
    // The loading spinner: 360 degrees about z in 2 s, again and again.
    Tween::localRotateBy(layer.transform(), {0.f, 0.f, 360.f}, 2.f).setEase(Ease::Linear).setLoops(-1);
    sim.frames(60);
    EXPECT_NEAR(layer.transform().localEulerAngles().z, 180.f, 1e-2f);
    sim.frames(150);  // 3.5 s: three quarters into the second turn
    // 1.5 s into a 2 s turn is 270 degrees, where up is (-sin 270, cos 270) = (1, 0). The vector
    // reads the same whether the angle is given as 270 or -90.
    const glm::vec3 up = layer.transform().up();
    EXPECT_NEAR(up.x, 1.f, 1e-4f);  // a quarter turn short of upright, turning toward +z rotation
    EXPECT_NEAR(up.y, 0.f, 1e-4f);
}

}  // namespace
