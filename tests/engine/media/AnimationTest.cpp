/*
 * Checks that a clip player moves its clips along game time, calls their events as the times are
 * passed, and stops, layers, fades and wraps clips as asked. The fixture spawns one object holding
 * the player and a recorder, whose registered methods the clip events reach by name. A test plays
 * a clip, steps the simulated clock, then reads the player's per-clip states and the recorder's
 * list. A frame is 1/60 s unless the test gives its own length, so the expected times follow from
 * frame counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/media/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/Sim.h"

namespace engine {
namespace {

// Records the calls clip events make, with the game time they came at.
class EventRecorder : public Component {
public:
    struct Call {
        std::string method;
        float gameTime;
        MethodArg arg;
    };
    std::vector<Call> calls;
    // Runs after the call is recorded, so a test can act from inside an event. It is tested before
    // use because calling an empty std::function throws.
    std::function<void(const std::string&)> then;

private:
    void onCreate() override {
        // The lambdas outlive this loop, so each copies name, a pointer to a literal that lives as
        // long as the program. A captured reference would dangle.
        for (const char* name : {"hitNow", "footstep", "turn"})
            method(name, [this, name](const MethodArg& arg) {
                calls.push_back({name, Time::time(), arg});
                if (then) then(name);
            });
    }
};

// Without a mode the clip is left at WrapMode::Default and takes the player's own mode, which is
// why "crash" plays once.
AnimationClip clip(std::string name, float length, WrapMode mode = WrapMode::Default,
                   std::vector<AnimationEvent> events = {}) {
    return AnimationClip{std::move(name), length, mode, std::move(events)};
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component pointers are taken before spawn takes over the owner. Moving the owner
        // leaves the components where they are, so the tests can go on using them.
        auto object = Object::create("rider");
        anim = &object->addComponent<Animation>();
        recorder = &object->addComponent<EventRecorder>();
        anim->addClip(clip("drive-loop", 1.f, WrapMode::Loop));
        anim->addClip(clip("attack", 1.f, WrapMode::Once, {{0.5f, "hitNow", 7}}));
        anim->addClip(clip("crash", 2.f));
        spawn(std::move(object));
        sim.frames(1);  // the player starts
    }

    sim::Sim sim;
    Animation* anim = nullptr;
    EventRecorder* recorder = nullptr;
};

TEST_F(AnimationTest, ClipEventCallsItsMethodAtItsTimeOnScaledTime) {
    const float start = Time::time();
    Time::setTimeScale(0.f);
    anim->play("attack");
    sim.frames(120);
    EXPECT_TRUE(recorder->calls.empty()) << "a stopped clock plays no events";

    Time::setTimeScale(0.5f);
    sim.frames(57);  // 0.475 s of game time
    EXPECT_TRUE(recorder->calls.empty());
    // 61 frames in all make 61 / 60 * 0.5, about 0.508 s of game time, just past the event at 0.5.
    sim.frames(4);
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].method, "hitNow");
    EXPECT_EQ(std::get<int>(recorder->calls[0].arg), 7);
    EXPECT_NEAR(recorder->calls[0].gameTime - start, 0.5f, 1.f / 60.f);

    // Two real seconds at half scale add one game second, which takes the clip past its end at 1.
    sim.seconds(2.f);
    EXPECT_EQ(recorder->calls.size(), 1u) << "a clip that played once calls once";
    EXPECT_FALSE(anim->isPlaying("attack"));
}

TEST_F(AnimationTest, LoopingClipCallsItsEventsEveryLoopEvenInOneLongFrame) {
    anim->addClip(clip("pedal", 0.25f, WrapMode::Loop, {{0.1f, "footstep", {}}}));
    anim->play("pedal");
    // The event is due at 0.1, 0.35, 0.6 and 0.85 s, so one second holds four calls.
    sim.seconds(1.f);
    EXPECT_EQ(recorder->calls.size(), 4u);
    recorder->calls.clear();
    // The step spans four whole loops. Comparing just the positions before and after it would find
    // the same place and miss all four events.
    sim.frames(1, 1.f);  // one frame of a whole second
    EXPECT_EQ(recorder->calls.size(), 4u);
}

TEST_F(AnimationTest, PingPongMeetsEventsOnTheWayBackAndAtTheTurnOnce) {
    anim->addClip(clip("sway", 1.f, WrapMode::PingPong, {{0.25f, "footstep", {}}, {1.f, "turn", {}}}));
    anim->play("sway");
    // The footstep at 0.25 is passed going out and again at 1.75 s on the way back. The turn at 1
    // belongs to both legs but must be called once.
    sim.seconds(1.9f);  // out to 1, back to 0.1
    std::vector<std::string> order;
    for (const auto& c : recorder->calls) order.push_back(c.method);
    EXPECT_EQ(order, (std::vector<std::string>{"footstep", "turn", "footstep"}));
    EXPECT_NEAR(anim->state("sway")->time(), 0.1f, 0.02f);
}

TEST_F(AnimationTest, AnEventThatPlaysAnotherClipEndsTheFirstClipsStep) {
    anim->addClip(clip("combo", 1.f, WrapMode::Once, {{0.2f, "hitNow", {}}, {0.21f, "footstep", {}}}));
    recorder->then = [&](const std::string& name) {
        if (name == "hitNow") anim->play("crash");
    };
    anim->play("combo");
    // This one step covers both 0.2 and 0.21. The first event starts another clip, which stops
    // "combo", so the footstep behind it must not be called.
    sim.frames(1, 0.5f);
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_TRUE(anim->isPlaying("crash"));
    EXPECT_FALSE(anim->isPlaying("combo"));
}

TEST_F(AnimationTest, EventAtTheStartFiresOnTheFirstStep) {
    anim->addClip(clip("kick", 0.5f, WrapMode::Once, {{0.f, "footstep", {}}}));
    anim->play("kick");
    EXPECT_TRUE(recorder->calls.empty()) << "events run as time advances, not inside play()";
    // An event at 0 lies exactly on the start of the step, so the first step has to include its
    // own starting time.
    sim.frames(1);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(AnimationTest, PlayAloneStopsTheOthers) {
    anim->play("drive-loop");
    // The default play mode stops clips on whatever layer, and does so inside the call: no frame
    // runs before the checks.
    anim->play("crash");
    EXPECT_TRUE(anim->isPlaying("crash"));
    EXPECT_FALSE(anim->isPlaying("drive-loop"));
    EXPECT_EQ(anim->state("drive-loop")->time(), 0.f);
}

TEST_F(AnimationTest, PlayOnItsLayerLeavesOtherLayersPlaying) {
    anim->state("drive-loop")->layer = 1;
    anim->state("attack")->layer = 2;
    anim->state("crash")->layer = 2;
    anim->play("drive-loop");
    anim->play("attack", Animation::PlayMode::StopSameLayer);
    // "attack" shares layer 2 with "crash" and is stopped, while "drive-loop" on layer 1 is left
    // alone.
    anim->play("crash", Animation::PlayMode::StopSameLayer);
    EXPECT_TRUE(anim->isPlaying("drive-loop"));
    EXPECT_TRUE(anim->isPlaying("crash"));
    EXPECT_FALSE(anim->isPlaying("attack"));
}

TEST_F(AnimationTest, PlayingAPlayingClipDoesNotRewindIt) {
    anim->play("crash");
    sim.seconds(0.5f);
    const float before = anim->state("crash")->time();
    anim->play("crash");
    EXPECT_FLOAT_EQ(anim->state("crash")->time(), before);
    // 0.5 s plus 2 s is past the 2 s length, so the clip has ended and the next play() starts at
    // 0.
    sim.seconds(2.f);
    EXPECT_FALSE(anim->isPlaying("crash"));
    anim->play("crash");  // an ended clip starts over
    EXPECT_EQ(anim->state("crash")->time(), 0.f);
    EXPECT_TRUE(anim->isPlaying("crash"));
}

TEST_F(AnimationTest, CrossFadeEndsWithOnlyTheTargetPlaying) {
    anim->play("drive-loop");
    sim.seconds(0.3f);
    anim->crossFade("crash", 0.5f);
    // Half of the 0.5 s fade is over, so the weights meet at 0.5.
    sim.seconds(0.25f);
    EXPECT_TRUE(anim->isPlaying("drive-loop"));
    EXPECT_TRUE(anim->isPlaying("crash"));
    EXPECT_NEAR(anim->state("crash")->weight(), 0.5f, 0.05f);
    EXPECT_NEAR(anim->state("drive-loop")->weight(), 0.5f, 0.05f);
    sim.seconds(0.3f);
    EXPECT_FALSE(anim->isPlaying("drive-loop"));
    EXPECT_TRUE(anim->isPlaying("crash"));
    EXPECT_FLOAT_EQ(anim->state("crash")->weight(), 1.f);
    // The target's clock runs from the start of the fade, not from its end: 0.25 + 0.3 = 0.55.
    EXPECT_NEAR(anim->state("crash")->time(), 0.55f, 0.03f);
}

struct WrapCase {
    WrapMode mode;
    float after;       // seconds played of a 1 s clip
    bool playing;
    float normalized;  // where it stands then
};

TEST_F(AnimationTest, WrapModesDecideWhatHappensPastTheEnd) {
    const WrapCase cases[] = {
        {WrapMode::Once, 1.25f, false, 0.f},
        {WrapMode::Loop, 1.25f, true, 0.25f},
        {WrapMode::ClampForever, 1.25f, true, 1.f},
        {WrapMode::PingPong, 1.25f, true, 0.75f},
        {WrapMode::Default, 1.25f, false, 0.f},  // the player's own mode: once
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The name is reused for each case, so a clip added later has to take the place of the
        // earlier one.
        anim->addClip(clip("probe", 1.f, c.mode));
        // Looping, clamped and ping-pong cases are still playing here, and play() does not rewind
        // a playing clip. Without the stop the next case could start from the old position.
        anim->stop();
        anim->play("probe");
        sim.seconds(c.after);
        EXPECT_EQ(anim->isPlaying("probe"), c.playing);
        EXPECT_NEAR(anim->state("probe")->normalizedTime(), c.normalized, 0.02f);
    }
}

TEST_F(AnimationTest, PerClipSpeedAndNormalizedTime) {
    anim->state("crash")->speed = 0.5f;  // a 2 s clip that now lasts 4 s
    anim->play("crash");
    sim.seconds(2.f);
    // Two seconds at half speed move the clip 1 s, half of its 2 s.
    EXPECT_NEAR(anim->state("crash")->normalizedTime(), 0.5f, 0.01f);
    anim->state("crash")->setNormalizedTime(0.9f);
    EXPECT_FLOAT_EQ(anim->state("crash")->time(), 1.8f);
    // At half speed this adds 0.25 s to 1.8, which passes the end at 2.
    sim.seconds(0.5f);
    EXPECT_FALSE(anim->isPlaying("crash"));
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, MissingClipIsLoggedAndRefused) {
    EXPECT_FALSE(anim->play("no-such-clip"));
    // The state of an unknown clip is null, so a caller unsure of the name must check before using
    // it.
    EXPECT_EQ(anim->state("no-such-clip"), nullptr);
    EXPECT_TRUE(Log::contains("no clip \"no-such-clip\" on \"rider\""));
}

TEST(AnimationSetUp, ClipsFromResourcesDefaultClipAndCopies) {
    sim::Sim sim;
    Resources::registerAsset("Anim/mount-bike", AnimationClip{"mount-bike", 0.8f, WrapMode::Once, {}});
    auto object = Object::create("rival");
    auto& anim = object->addComponent<Animation>();
    anim.addClip(*Resources::get<AnimationClip>("Anim/mount-bike"));
    // addClip returns the new clip's state, so its speed can be set at once.
    anim.addClip(AnimationClip{"race", 1.f, WrapMode::Loop, {}}).speed = 2.f;
    anim.setDefaultClip("race");
    Object& live = spawn(std::move(object));
    EXPECT_TRUE(anim.isPlaying("race")) << "the default clip plays when the player is enabled";

    // Makes the source play something other than its default, to show that the copy takes over
    // clips and speeds but starts with its own default clip.
    live.getComponent<Animation>()->play("mount-bike");
    Object& copy = instantiate(live);
    auto* twin = copy.getComponent<Animation>();
    EXPECT_EQ(twin->clipCount(), 2);
    EXPECT_FLOAT_EQ(twin->state("race")->speed, 2.f);
    EXPECT_TRUE(twin->isPlaying("race"));
    EXPECT_FALSE(twin->isPlaying("mount-bike"));
    EXPECT_FLOAT_EQ(twin->state("mount-bike")->length(), 0.8f);
}

}  // namespace
}  // namespace engine
