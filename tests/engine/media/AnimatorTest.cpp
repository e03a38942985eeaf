/*
 * Checks a state machine that picks its clip from named parameters. One small controller, with a
 * riding state at the centre, is registered as a resource and given to an animator in the fixture.
 * Tests set parameters or name a state, step the simulated clock, and read back the current state,
 * the next one and the normalized time. Parameter changes take effect when a frame runs, whereas
 * play() switches inside the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/Sim.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

class HitCounter : public Component {
public:
    int hits = 0;

private:
    // Clip events find their target by name, so this has to match the event in the "kick" clip.
    void onCreate() override {
        method("landKick", [this](const MethodArg&) { ++hits; });
    }
};

// The first state listed is the one the animator starts in. Several names serve twice: "kick" is a
// trigger, a state and a clip.
AnimatorController bikeController() {
    AnimatorController c;
    c.name = "bike";
    c.parameters = {{"kick", Type::Trigger}, {"won", Type::Bool}, {"steer", Type::Float}, {"hits", Type::Int, 0.f}};
    c.states = {
        {"ride", {"ride", 1.f, WrapMode::Loop, {}}},
        {"kick", {"kick", 0.5f, WrapMode::Once, {{0.25f, "landKick", {}}}}},
        {"turnleft", {"turnleft", 1.f, WrapMode::Loop, {}}},
        {"turnright", {"turnright", 1.f, WrapMode::Loop, {}}},
        {"win", {"win", 2.f, WrapMode::Once, {}}},
        {"crash", {"crash", 1.f, WrapMode::Once, {}}},
    };
    // Each row gives from, to and conditions, then whether an exit time applies, the exit time as
    // a fraction of the clip, and the fade length in seconds. An empty "from" matches whatever
    // state is current. Greater and Less are strict: 5 hits do not crash the bike, 6 do.
    c.transitions = {
        {"", "crash", {{"hits", Mode::Greater, 5.f}}},
        {"ride", "kick", {{"kick", Mode::If}}},
        {"kick", "ride", {{"kick", Mode::If}}},  // only a second trigger may leave early
        {"kick", "ride", {}, true, 1.f},
        {"ride", "turnleft", {{"steer", Mode::Less, -0.5f}}},
        {"ride", "turnright", {{"steer", Mode::Greater, 0.5f}}},
        {"turnleft", "ride", {{"steer", Mode::Greater, -0.5f}}},
        {"turnright", "ride", {{"steer", Mode::Less, 0.5f}}},
        {"ride", "win", {{"won", Mode::If}}, false, 1.f, 0.5f},
    };
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller must be registered before the lookup below, whose result is dereferenced
        // without a check.
        Resources::registerAsset("Animators/bike", bikeController());
        auto object = Object::create("goBikePlayer");
        animator = &object->addComponent<Animator>(*Resources::get<AnimatorController>("Animators/bike"));
        counter = &object->addComponent<HitCounter>();
        spawn(std::move(object));
        sim.frames(1);
    }

    sim::Sim sim;
    Animator* animator = nullptr;
    HitCounter* counter = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstState) {
    EXPECT_EQ(animator->currentStateName(), "ride");
    EXPECT_FALSE(animator->isInTransition());
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndResets) {
    animator->setTrigger("kick");
    EXPECT_TRUE(animator->getBool("kick"));
    sim.frames(1);
    EXPECT_EQ(animator->currentStateName(), "kick");
    EXPECT_FALSE(animator->getBool("kick")) << "the transition used the trigger up";
    // Ten frames are about 0.17 s, short of the 0.5 s kick, so the exit time cannot be what moves
    // the state here.
    sim.frames(10);
    EXPECT_EQ(animator->currentStateName(), "kick") << "a used trigger cannot fire the way back";

    animator->setTrigger("kick");
    sim.frames(1);
    EXPECT_EQ(animator->currentStateName(), "ride");
    animator->setTrigger("kick");
    // The trigger is cleared before a frame runs, so no transition gets to see it.
    animator->resetTrigger("kick");
    sim.frames(5);
    EXPECT_EQ(animator->currentStateName(), "ride");
}

TEST_F(AnimatorTest, ExitTimeEndsAStateAndItsClipEventsCallMethods) {
    animator->setTrigger("kick");
    sim.frames(1);
    // 0.2 s of a 0.5 s clip is 0.4 normalized, still before the event at 0.25 s. The next 0.1 s
    // passes it.
    sim.seconds(0.2f);
    EXPECT_EQ(counter->hits, 0);
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.4f, 0.05f);
    sim.seconds(0.1f);
    EXPECT_EQ(counter->hits, 1);
    // 0.55 s in all passes the exit time of 1, which is the clip's full 0.5 s, and the state
    // returns to "ride" without a trigger.
    sim.seconds(0.25f);
    EXPECT_EQ(animator->currentStateName(), "ride");
    EXPECT_EQ(counter->hits, 1);
}

struct ParameterCase {
    const char* what;
    std::function<void(Animator&)> set;
    const char* state;
};

TEST_F(AnimatorTest, BoolIntAndFloatConditionsPickTheirState) {
    const ParameterCase cases[] = {
        {"steer left", [](Animator& a) { a.setFloat("steer", -0.8f); }, "turnleft"},
        {"steer right", [](Animator& a) { a.setFloat("steer", 0.9f); }, "turnright"},
        {"steer a little", [](Animator& a) { a.setFloat("steer", 0.3f); }, "ride"},
        {"five hits", [](Animator& a) { a.setInteger("hits", 5); }, "ride"},
        {"six hits, from any state", [](Animator& a) { a.setInteger("hits", 6); }, "crash"},
    };
    for (const ParameterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from neutral parameters in "ride". The values must be cleared too, or
        // the previous case's steering would move the state again on the next frame.
        animator->setFloat("steer", 0.f);
        animator->setInteger("hits", 0);
        animator->play("ride");
        c.set(*animator);
        sim.frames(2);
        EXPECT_EQ(animator->currentStateName(), c.state);
    }
    // Unlike a trigger, an integer is not used up by the transition it fires.
    EXPECT_EQ(animator->getInteger("hits"), 6);
}

TEST_F(AnimatorTest, TransitionWithADurationCrossFades) {
    animator->setBool("won", true);
    sim.frames(1);
    EXPECT_TRUE(animator->isInTransition());
    // Until the fade ends the old state stays current and the target is reported as next.
    EXPECT_EQ(animator->currentStateName(), "ride");
    EXPECT_EQ(animator->nextStateName(), "win");
    sim.seconds(0.6f);
    EXPECT_FALSE(animator->isInTransition());
    EXPECT_EQ(animator->currentStateName(), "win");
    // The target runs from the start of the fade: 0.6 s of a 2 s clip is 0.3.
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.3f, 0.02f);
}

TEST_F(AnimatorTest, PlayAndCrossFadeByName) {
    // The second argument is a normalized start, so 0.5 is one second into this 2 s clip.
    animator->play("win", 0.5f);
    EXPECT_EQ(animator->currentStateName(), "win");
    EXPECT_FLOAT_EQ(animator->currentNormalizedTime(), 0.5f);

    animator->setFloat("steer", -1.f);  // keeps the left turn once it is reached
    animator->crossFade("turnleft", 1.f);
    sim.seconds(0.5f);
    animator->crossFade("turnleft", 1.f);  // already on its way: goes on
    EXPECT_NEAR(animator->nextNormalizedTime(), 0.5f, 0.02f);
    // 0.5 + 0.55 passes the 1 s fade. Had the repeated call restarted it, the fade would still be
    // running here.
    sim.seconds(0.55f);
    EXPECT_EQ(animator->currentStateName(), "turnleft");
    EXPECT_FALSE(animator->isInTransition());

    animator->play("nowhere");
    EXPECT_EQ(animator->currentStateName(), "turnleft");
    EXPECT_TRUE(Log::contains("no state \"nowhere\""));
}

TEST_F(AnimatorTest, SpeedAndTimeScaleDriveTheClock) {
    animator->play("win");
    animator->setSpeed(2.f);
    // Half a second at double speed is 1 s of the 2 s clip.
    sim.seconds(0.5f);
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 0.02f);
    Time::setTimeScale(0.f);
    animator->setTrigger("kick");
    sim.frames(60);
    EXPECT_NEAR(animator->currentNormalizedTime(), 0.5f, 0.02f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLogged) {
    animator->setBool("flying", true);
    EXPECT_TRUE(Log::contains("no parameter \"flying\" on \"goBikePlayer\""));
    animator->setInteger("steer", 3);
    EXPECT_TRUE(Log::contains("parameter \"steer\" on \"goBikePlayer\" is a float, not a int"));
    // The mistyped write is refused, so the float keeps its starting value.
    EXPECT_FLOAT_EQ(animator->getFloat("steer"), 0.f);
}

TEST_F(AnimatorTest, EnablingAgainStartsOverInTheDefaultState) {
    animator->setBool("won", true);
    animator->play("crash");
    // No frame runs between these calls and the checks, so the reset comes from enabling itself.
    // It covers the parameters too: a "won" left true would soon lead from "ride" to "win".
    animator->object().setActive(false);
    animator->object().setActive(true);
    EXPECT_EQ(animator->currentStateName(), "ride");
    EXPECT_FALSE(animator->getBool("won"));
}

}  // namespace
}  // namespace engine
