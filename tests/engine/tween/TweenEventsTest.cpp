/*
 * Registers listeners under integer ids, dispatches events to them and checks who was called, in
 * what order, and who is left after a removal. TweenEvents is reached through static calls, so
 * each test makes a sim::Sim first to get a run of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenEvents.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::TweenEvent;
using engine::TweenEvents;

namespace {

constexpr int kMoneyUsed = 3;
constexpr int kGameRestart = 5;

TEST(TweenEventsTest, ListenersOfAnIdHearItsEventsInOrder) {
    sim::Sim sim;
    std::vector<std::string> heard;
    TweenEvents::addEventListener(kMoneyUsed, [&](const TweenEvent& e) {
        heard.push_back("first " + std::to_string(std::get<int>(e.data)));
    });
    const auto second = TweenEvents::addEventListener(kMoneyUsed, [&](const TweenEvent& e) {
        heard.push_back("second " + std::to_string(e.id));
        // Added while dispatching: heard from the next event on.
        TweenEvents::addEventListener(kMoneyUsed, [&](const TweenEvent&) { heard.push_back("late"); });
    });
    TweenEvents::addEventListener(kGameRestart, [&](const TweenEvent&) { heard.push_back("restart"); });

    TweenEvents::dispatch(kMoneyUsed, 120);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 120", "second 3"}));
    heard.clear();
    EXPECT_TRUE(TweenEvents::removeEventListener(kMoneyUsed, second));
    EXPECT_FALSE(TweenEvents::removeEventListener(kGameRestart, second));
    // The second listener ran once before its removal, so exactly one late listener exists. Had it
    // stayed, this dispatch would hear it again and add another.
    TweenEvents::dispatch(kMoneyUsed, 5);
    TweenEvents::dispatch(7);  // nobody listens
    EXPECT_EQ(heard, (std::vector<std::string>{"first 5", "late"}));

    TweenEvents::removeEventListeners(kMoneyUsed);
    EXPECT_EQ(TweenEvents::listenerCount(kMoneyUsed), 0u);
    EXPECT_EQ(TweenEvents::listenerCount(kGameRestart), 1u);
}

TEST(TweenEventsTest, AListenerWhoseOwnerIsGoneIsDropped) {
    // Outlives the first Sim, because the listener registered in the block holds a reference to
    // it.
    int calls = 0;
    {
        sim::Sim sim;
        engine::Object& owner = uitest::canvas("GameLogicContainer");
        TweenEvents::addEventListener(kGameRestart, owner, [&](const TweenEvent&) { ++calls; });
        TweenEvents::dispatch(kGameRestart);
        engine::destroy(owner);
        sim.frames(1);
        // A frame has passed since destroy, and the count must stay at the 1 from the first
        // dispatch.
        TweenEvents::dispatch(kGameRestart);
        EXPECT_EQ(calls, 1);
    }
    sim::Sim fresh;  // a new run starts with no listeners
    EXPECT_EQ(TweenEvents::listenerCount(kGameRestart), 0u);
}

}  // namespace
