/*
 * Exercises the event bus by two routes that share one set of registrations: the typed events of
 * EventStringEnum, and the manager's own calls, which take an event or its name. Listeners are
 * member functions bound to an owner object, and the owners write down what reaches them. The
 * first listener under a name fixes its signature, and later adds, removes and raises must match
 * it until no live registration is left. The remaining tests cover listeners that throw, are
 * removed or lose their owner during a raise, and the emptying of the bus between runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/events/EventStringEnum.h"
#include "support/Sim.h"

namespace {

EventManager& bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// A listener owner that records what it hears.
struct Ear : engine::Tracked {
    std::vector<std::string> heard;
    std::string name;
    explicit Ear(std::string n = "ear") : name(std::move(n)) {}
    void onNothing() { heard.push_back(name); }
    void onInt(int v) { heard.push_back(name + ":" + std::to_string(v)); }
    // std::to_string prints six decimals, so 0.5 is recorded as "ear:0.500000".
    void onFloat(float v) { heard.push_back(name + ":" + std::to_string(v)); }
    void onText(const std::string& v) { heard.push_back(name + ":" + v); }
    void onMap(const std::string& map, int index, bool chosen) {
        heard.push_back(map + "/" + std::to_string(index) + "/" + (chosen ? "yes" : "no"));
    }
    void throws(int) { throw std::runtime_error("listener broke"); }
};

// Returns the message of a std::invalid_argument, or an empty string when nothing was thrown.
// Another kind of exception passes through and fails the test.
std::string thrownBy(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

class EventBus : public ::testing::Test {
protected:
    sim::Sim sim;
};

TEST_F(EventBus, RaisingAnEventNobodyListensToIsSilent) {
    EXPECT_NO_THROW(EventStringEnum::OnMusicChanged.raise());
    EXPECT_NO_THROW(bus().TriggerEvent(EventStringEnum::OnMoneyNumChanged, 3));
    EXPECT_FALSE(bus().IsContainsEvent("ON_MUSIC_CHANGED"));
}

TEST_F(EventBus, DeliversToEveryListenerInRegistrationOrderAndTwiceWhenAddedTwice) {
    Ear a("a"), b("b");
    EventStringEnum::OnMoneyNumChanged.add(a, &Ear::onInt);
    EventStringEnum::OnMoneyNumChanged.add(b, &Ear::onInt);
    EventStringEnum::OnMoneyNumChanged.add(a, &Ear::onInt);
    EventStringEnum::OnMoneyNumChanged.raise(100);
    EXPECT_EQ(a.heard, (std::vector<std::string>{"a:100", "a:100"}));
    EXPECT_EQ(b.heard, (std::vector<std::string>{"b:100"}));

    // Removal takes out one registration, the last one.
    EventStringEnum::OnMoneyNumChanged.remove(a, &Ear::onInt);
    EventStringEnum::OnMoneyNumChanged.raise(5);
    EXPECT_EQ(a.heard.back(), "a:5");
    // Two entries from the first raise and one from the second, because a single registration of a
    // is left.
    EXPECT_EQ(a.heard.size(), 3u);
}

TEST_F(EventBus, TypedEventsFixTheArgumentTypes) {
    Ear ear;
    EventStringEnum::OnSensitivityValueChanged.add(ear, &Ear::onFloat);
    EventStringEnum::OnSelectedMapChanged.add(ear, &Ear::onText);
    EventStringEnum::OnChooseMap.add(ear, &Ear::onMap);
    EventStringEnum::OnSensitivityValueChanged.raise(0.5);  // a double literal still reaches the float listener
    EventStringEnum::OnSelectedMapChanged.raise("ChooseMapBtn2");
    EventStringEnum::OnChooseMap.raise("desert", 3, true);
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"ear:0.500000", "ear:ChooseMapBtn2", "desert/3/yes"}));

    // Through the generic raise the same values are another signature.
    EXPECT_NE(thrownBy([] { bus().TriggerEvent(EventStringEnum::OnSensitivityValueChanged, 0.5); }), "");
    EXPECT_NE(thrownBy([] { bus().TriggerEvent(EventStringEnum::OnSelectedMapChanged, "ChooseMapBtn2"); }), "");
    EXPECT_EQ(ear.heard.size(), 3u);
}

TEST_F(EventBus, AddingAnotherSignatureThrowsUntilTheNameIsEmptyAgain) {
    Ear ear;
    EventStringEnum::OnMoneyNumChanged.add(ear, &Ear::onInt);
    const std::string message = thrownBy([&] { bus().AddEventListener("ON_MONEYNUM_CHANGED", ear, &Ear::onNothing); });
    EXPECT_EQ(message,
              "trying to add incorrect eventCode Is ON_MONEYNUM_CHANGED  need Listener eventCode Is Action<int> , "
              "given listener eventCode Is Action.");
    EXPECT_EQ(bus().EventDict().at("ON_MONEYNUM_CHANGED").size(), 1u);  // a failed add changes nothing

    // Removal checks the signature before it looks for the listener: onText was never added, yet
    // the call throws instead of doing nothing.
    EXPECT_EQ(thrownBy([&] { bus().RemoveEventListener("ON_MONEYNUM_CHANGED", ear, &Ear::onText); }),
              "trying to remove incorrect eventCode Is ON_MONEYNUM_CHANGED  need Listener eventCode Is Action<int> , "
              "given listener eventCode Is Action<string>.");

    EventStringEnum::OnMoneyNumChanged.remove(ear, &Ear::onInt);
    EXPECT_TRUE(bus().IsContainsEvent("ON_MONEYNUM_CHANGED"));  // the name stays, empty
    // With its last int listener gone the name accepts a listener without arguments, the same add
    // that threw above.
    EXPECT_NO_THROW(bus().AddEventListener("ON_MONEYNUM_CHANGED", ear, &Ear::onNothing));
    bus().TriggerEvent("ON_MONEYNUM_CHANGED");
    EXPECT_EQ(ear.heard, std::vector<std::string>{"ear"});
}

TEST_F(EventBus, RaisingWithAnotherSignatureThrowsBeforeAnyListenerRuns) {
    Ear ear;
    EventStringEnum::OnMoneyNumChanged.add(ear, &Ear::onInt);
    struct Case {
        // Wrapping the raise in a function without arguments lets calls with zero to four event
        // arguments share one table.
        std::function<void()> raise;
        std::string message;
    };
    // The messages are compared character by character, spacing and spelling included, so a change
    // to the wording in the bus has to be repeated here.
    const Case cases[] = {
        {[] { bus().TriggerEvent("ON_MONEYNUM_CHANGED"); },
         "triggerEvnet ON_MONEYNUM_CHANGED error : eventCode of parameters are not match."},
        {[] { bus().TriggerEvent("ON_MONEYNUM_CHANGED", 2.5f); },
         "triggerEvnet ON_MONEYNUM_CHANGED error : eventCode of parameters are not match. Needed type Action<int>, "
         "given p1 type float."},
        {[] { bus().TriggerEvent("ON_MONEYNUM_CHANGED", 1, true); },
         "triggerEvnet ON_MONEYNUM_CHANGED error : eventCode of parameters are not match. Needed typeAction<int>, "
         "given p1 p2 type [int], [typebool]."},
        {[] { bus().TriggerEvent("ON_MONEYNUM_CHANGED", 1, 2, 3); },
         "triggerEvnet ON_MONEYNUM_CHANGED error : eventCode of parameters are not match. Needed typeAction<int>, "
         "given p1 p2 p3 type [int], [typeint],[4]."},
        {[] { bus().TriggerEvent("ON_MONEYNUM_CHANGED", 1, 2, 3, 4); },
         "triggerEvnet ON_MONEYNUM_CHANGED error : eventCode of parameters are not match. Needed typeAction<int>, "
         "given p1 p2 p3 type [int], [typeint],[4]."},
    };
    // The same int listener stays registered through the five cases, so its empty record below
    // shows that the check comes before delivery.
    for (const Case& c : cases) EXPECT_EQ(thrownBy(c.raise), c.message);
    EXPECT_TRUE(ear.heard.empty());
}

TEST_F(EventBus, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    Ear first("first"), second("second");
    // Registered first, so the second listener can be reached only if the raise carries on after
    // the exception.
    EventStringEnum::OnMoneyNumChanged.add(first, &Ear::throws);
    EventStringEnum::OnMoneyNumChanged.add(second, &Ear::onInt);
    EXPECT_NO_THROW(EventStringEnum::OnMoneyNumChanged.raise(7));
    EXPECT_EQ(second.heard, std::vector<std::string>{"second:7"});
    EXPECT_TRUE(engine::Log::contains("std::runtime_error: listener broke"));
}

// Removes another listener, or destroys its owner, while the event is being raised.
struct Meddler : engine::Tracked {
    // Not owned, and followed without a null check, so a test must set the pointer before raising
    // the event that uses it.
    Ear* victim = nullptr;
    // Points at the test's own unique_ptr, so the reset destroys the listener's owner in the
    // middle of the raise.
    std::unique_ptr<Ear>* doomed = nullptr;
    void removeVictim(int) { EventStringEnum::OnMoneyNumChanged.remove(*victim, &Ear::onInt); }
    void destroyDoomed(int) { doomed->reset(); }
};

TEST_F(EventBus, ARaiseRunsOverTheListenersItStartedWith) {
    Meddler meddler;
    Ear victim("victim");
    meddler.victim = &victim;
    // Has to be added before the victim, so that the removal happens while the victim's turn is
    // still to come.
    EventStringEnum::OnMoneyNumChanged.add(meddler, &Meddler::removeVictim);
    EventStringEnum::OnMoneyNumChanged.add(victim, &Ear::onInt);
    EventStringEnum::OnMoneyNumChanged.raise(1);
    // The meddler asks for the removal again here; nothing is registered for the victim any more,
    // and the call has no effect.
    EventStringEnum::OnMoneyNumChanged.raise(2);
    EXPECT_EQ(victim.heard, std::vector<std::string>{"victim:1"});  // removed for the next raise only
}

TEST_F(EventBus, AListenerWhoseOwnerIsGoneIsNeverCalled) {
    auto doomed = std::make_unique<Ear>("doomed");
    Meddler meddler;
    meddler.doomed = &doomed;
    Ear survivor("survivor");
    EventStringEnum::OnMoneyNumChanged.add(meddler, &Meddler::destroyDoomed);
    EventStringEnum::OnMoneyNumChanged.add(*doomed, &Ear::onInt);
    EventStringEnum::OnMoneyNumChanged.add(survivor, &Ear::onInt);
    EventStringEnum::OnMoneyNumChanged.raise(3);  // the owner dies inside the raise, before its turn
    // Unlike a removed listener, which still hears the current raise, one whose owner has died is
    // skipped at once. The survivor's entry shows that the raise went on past the gap.
    EXPECT_EQ(survivor.heard, std::vector<std::string>{"survivor:3"});

    // A dead owner's registration no longer fixes the signature.
    {
        Ear shortLived;
        // Fixes the signature as one without arguments, and the owner then dies at the end of this
        // block without removing itself.
        EventStringEnum::OnSelfInfoChanged.add(shortLived, &Ear::onNothing);
    }
    EXPECT_NO_THROW(bus().AddEventListener("On_OnSelfInfoChanged", survivor, &Ear::onInt));
}

TEST_F(EventBus, RemovingUnderAnUnusedNameOrAFunctionNeverAddedChangesNothing) {
    Ear ear;
    EXPECT_NO_THROW(bus().RemoveEventListener("NEVER_USED", ear, &Ear::onInt));
    EXPECT_FALSE(bus().IsContainsEvent("NEVER_USED"));
    Ear other;
    EventStringEnum::OnMoneyNumChanged.add(ear, &Ear::onInt);
    // The function matches but the owner does not, so ear's registration stays.
    EventStringEnum::OnMoneyNumChanged.remove(other, &Ear::onInt);
    EventStringEnum::OnMoneyNumChanged.raise(4);
    EXPECT_EQ(ear.heard, std::vector<std::string>{"ear:4"});
}

TEST(EventBusLife, AFreshRunStartsWithAnEmptyBus) {
    // Declared outside both runs, so ear is still alive at the end; it is the new run that clears
    // the registration, not the death of its owner.
    Ear ear;
    {
        sim::Sim first;
        EventStringEnum::OnMoneyNumChanged.add(ear, &Ear::onInt);
    }
    sim::Sim second;
    EXPECT_FALSE(bus().IsContainsEvent("ON_MONEYNUM_CHANGED"));
}

}  // namespace

namespace {

// A scene component that listens while enabled, as the lobby's coin counters do, but forgets
// to remove itself.
class Counter : public engine::Component {
public:
    // Static, so the count can still be read after the component is gone. It also outlives a run,
    // which is why the test sets it to zero first.
    static inline int heard = 0;
    void onMoney(int) { ++heard; }

private:
    void onEnable() override { EventStringEnum::OnMoneyNumChanged.add(*this, &Counter::onMoney); }
};

TEST(EventBusOwners, AComponentGoneWithItsSceneIsNotCalled) {
    engine::SceneManager::registerScene("CounterScene", [] {
        auto o = engine::Object::create("Counter");
        o->addComponent<Counter>();
        engine::spawn(std::move(o));
    });
    sim::Sim sim;
    Counter::heard = 0;
    sim.load("CounterScene");
    EventStringEnum::OnMoneyNumChanged.raise(1);
    EXPECT_EQ(Counter::heard, 1);
    // Leaving CounterScene destroys the counter while it is still registered; the raise that
    // follows must not reach it.
    sim.load("Start");
    EventStringEnum::OnMoneyNumChanged.raise(2);
    EXPECT_EQ(Counter::heard, 1);
}

}  // namespace
