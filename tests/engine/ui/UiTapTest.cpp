/*
 * Checks which object a tap reaches and what happens there. Tests build one of two small screens,
 * PlayScreen with a button in a panel or Covered with a button and a second canvas, and tap
 * through the Sim by name or by point. A tap finds the topmost target under the finger, sends
 * pointer events to the handlers there and clicks the button if it may act. Most tests compare two
 * things: whether the tap was taken, and how many clicks the button's listener counted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiSystem.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::Object;

namespace {

// A canvas with a panel holding a labelled button, off the panel's centre, that counts its clicks.
struct PlayScreen {
    // Each member is built under the one above it, so the order of declaration matters.
    Object& root = uitest::canvas("Canvas");
    Object& panel = uitest::widget(root, "Panel");
    // The button is 100 wide and 150 off the centre, so it covers 100 to 200 and leaves the middle
    // of the panel free for taps that should miss.
    engine::Button& play = uitest::button(panel, "Button_Play", "PLAY", {150.f, 0.f});
    int clicks = 0;

    PlayScreen() {
        // The listener holds a pointer to this struct, so a PlayScreen has to stay where it was
        // made and must not be copied or moved.
        play.onClick.addListener([this] { ++clicks; });
    }
};

TEST(UiTap, OnlyAnActiveInteractableButtonActs) {
    struct Case {
        const char* what;
        // Changes a fresh screen before the tap. Each case gets its own Sim and screen, so nothing
        // carries over from the case before.
        std::function<void(PlayScreen&)> arrange;
        bool taken;
    };
    const Case cases[] = {
        {"plain", [](PlayScreen&) {}, true},
        {"not interactable", [](PlayScreen& s) { s.play.setInteractable(false); }, false},
        {"button disabled", [](PlayScreen& s) { s.play.setEnabled(false); }, false},
        {"object inactive", [](PlayScreen& s) { s.play.object().setActive(false); }, false},
        {"panel inactive", [](PlayScreen& s) { s.panel.setActive(false); }, false},
        {"canvas disabled", [](PlayScreen& s) { s.root.getComponent<engine::Canvas>()->setEnabled(false); }, false},
        {"group not interactable",
         [](PlayScreen& s) { s.panel.addComponent<engine::CanvasGroup>().setInteractable(false); }, false},
        {"group lets taps through",
         [](PlayScreen& s) { s.root.addComponent<engine::CanvasGroup>().setBlocksRaycasts(false); }, false},
        {"disabled group has no effect",
         [](PlayScreen& s) {
             // The group would lock the button, as in the case above, but a disabled component
             // must count for nothing.
             auto& g = s.panel.addComponent<engine::CanvasGroup>();
             g.setInteractable(false);
             g.setEnabled(false);
         },
         true},
        {"inner group ignores the locked outer one",
         [](PlayScreen& s) {
             // The outer group locks everything below it. The inner one cuts the button off from
             // that and does not lock anything itself.
             s.root.addComponent<engine::CanvasGroup>().setInteractable(false);
             s.panel.addComponent<engine::CanvasGroup>().setIgnoreParentGroups(true);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Sim sim;
        PlayScreen screen;
        c.arrange(screen);
        sim.frames(1);
        EXPECT_EQ(sim.tap("Button_Play"), c.taken);
        // Counts as well as asks: a tap reported as not taken must not have clicked either.
        EXPECT_EQ(screen.clicks, c.taken ? 1 : 0);
    }
}

TEST(UiTap, ATapOnTheLabelClicksItsButtonOnce) {
    sim::Sim sim;
    PlayScreen screen;
    // The label is a child of the button and has no click of its own, so the press has to climb to
    // the parent, and must count there once.
    EXPECT_TRUE(sim.tap("Text"));
    EXPECT_EQ(screen.clicks, 1);
    // Nothing at the centre of the plain panel takes a tap.
    EXPECT_FALSE(sim.tap("Panel"));
    EXPECT_EQ(screen.clicks, 1);
}

TEST(UiTap, TheCurrentSelectionIsTheWidgetLastPressed) {
    sim::Sim sim;
    PlayScreen screen;
    // On the other side of the panel, so the two buttons do not overlap and the centre stays free.
    engine::Button& other = uitest::button(screen.panel, "Button_Other", "OTHER", {-150.f, 0.f});
    engine::UiSystem& ui = *engine::UiSystem::ensure();
    EXPECT_EQ(ui.currentSelectedGameObject(), nullptr);
    // A press on the label selects its button, which its listeners can already read.
    Object* seenByListener = nullptr;
    // The listener reads the selection during the click, which proves it is set before onClick
    // runs and not after.
    screen.play.onClick.addListener([&] { seenByListener = ui.currentSelectedGameObject(); });
    ASSERT_TRUE(sim.tap("Text"));
    EXPECT_EQ(seenByListener, &screen.play.object());
    ASSERT_TRUE(sim.tap("Button_Other"));
    EXPECT_EQ(ui.currentSelectedGameObject(), &other.object());
    // A press that lands on no widget, or on a locked one, keeps the selection.
    EXPECT_FALSE(sim.tap("Panel"));
    // This button was selected earlier. Locked, it must not take the selection back from the other
    // one.
    screen.play.setInteractable(false);
    EXPECT_FALSE(sim.tap("Button_Play"));
    EXPECT_EQ(ui.currentSelectedGameObject(), &other.object());
    engine::destroy(other.object());
    sim.frames(1);
    // The selection must not outlive its object, or the caller would get a pointer to something
    // destroyed.
    EXPECT_EQ(ui.currentSelectedGameObject(), nullptr);
}

// The lobby's button on the back canvas, and what may lie over it.
struct Covered {
    Object& back = uitest::canvas("Back", 0);
    engine::Button& rank = uitest::button(back, "Button_Rank", "RANK");
    Object& front = uitest::canvas("Front", 1);
    int clicks = 0;

    // As in PlayScreen, the listener points at this struct, which must not move.
    Covered() { rank.onClick.addListener([this] { ++clicks; }); }

    // A full-screen image on `canvas`.
    engine::Image& panel(Object& canvas, const char* name = "Panel") {
        // Handing back the image lets a case change its alpha or raycast flag in the same line, or
        // reach the object through it.
        Object& o = uitest::widget(canvas, name);
        o.getComponent<engine::RectTransform>()->setAnchors({0.f, 0.f}, {1.f, 1.f});
        return uitest::face(o);
    }
};

TEST(UiTap, TheFingerGoesToTheTopMostRaycastTargetAndNamesWhatCoversTheButton) {
    struct Case {
        const char* what;
        std::function<void(Covered&)> arrange;
        // The path of the covering object, canvas name first, such as "Front/Panel".
        const char* coveredBy;  // empty: the button takes the tap
    };
    // Back has order 0 and Front order 1. The cases cover three rules: the higher canvas order
    // wins, with equal orders the canvas made later wins, and on one canvas the later sibling
    // wins. Alpha plays no part in this, while the raycast flag, a group, a disabled canvas or an
    // inactive object takes the panel out.
    const Case cases[] = {
        {"nothing over it", [](Covered&) {}, ""},
        {"a panel on a canvas sorted above", [](Covered& s) { s.panel(s.front); }, "Front/Panel"},
        {"a transparent panel still stops the finger",
         [](Covered& s) { s.panel(s.front).setAlpha(0.f); }, "Front/Panel"},
        {"a panel that is no raycast target lets it through",
         [](Covered& s) { s.panel(s.front).setRaycastTarget(false); }, ""},
        {"a panel under a group that lets fingers through",
         [](Covered& s) {
             s.panel(s.front);
             // The group sits on the canvas object and still reaches the panel below it.
             s.front.addComponent<engine::CanvasGroup>().setBlocksRaycasts(false);
         },
         ""},
        {"a panel on a canvas sorted below",
         [](Covered& s) { s.front.getComponent<engine::Canvas>()->setSortingOrder(-1); s.panel(s.front); }, ""},
        {"a disabled canvas over it",
         [](Covered& s) { s.panel(s.front); s.front.getComponent<engine::Canvas>()->setEnabled(false); }, ""},
        {"an inactive panel", [](Covered& s) { s.panel(s.front).object().setActive(false); }, ""},
        {"a later sibling on the same canvas", [](Covered& s) { s.panel(s.back, "Later"); }, "Back/Later"},
        {"an earlier sibling on the same canvas",
         [](Covered& s) { s.panel(s.back, "Earlier").object().transform().setSiblingIndex(0); }, ""},
        {"the equal-order canvas made later",
         [](Covered& s) { s.front.getComponent<engine::Canvas>()->setSortingOrder(0); s.panel(s.front); },
         "Front/Panel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Sim sim;
        Covered screen;
        c.arrange(screen);
        const engine::TapResult result = sim.tapResult("Button_Rank");
        EXPECT_EQ(result.coveredBy, c.coveredBy);
        // The first character tells whether the expected path is empty. In these cases a tap is
        // taken exactly when nothing covers the button.
        EXPECT_EQ(result.taken, *c.coveredBy == '\0');
        EXPECT_EQ(screen.clicks, *c.coveredBy == '\0' ? 1 : 0);  // a covered button hears nothing
    }
}

TEST(UiTap, ATapAtAPointGoesToWhatIsOnTopThere) {
    sim::Sim sim;
    Covered screen;
    // The button's 100 × 100 rectangle sits at the middle of the 1334 × 750 screen.
    EXPECT_TRUE(sim.tapAt(667.f, 375.f));
    // The button spans 617 to 717 across and 325 to 425 up, so this point is just inside its
    // lower-left corner, and x = 600 below is outside.
    EXPECT_TRUE(sim.tapAt(620.f, 330.f));
    EXPECT_EQ(screen.clicks, 2);
    EXPECT_FALSE(sim.tapAt(600.f, 375.f));  // beside it
    EXPECT_FALSE(sim.tapAt(-1.f, 375.f));   // off the screen
    screen.panel(screen.front);
    EXPECT_FALSE(sim.tapAt(667.f, 375.f));  // the panel takes the finger and does nothing with it
    EXPECT_EQ(screen.clicks, 2);
}

TEST(UiTap, AButtonOffTheScreenTakesNoTap) {
    sim::Sim sim;
    Covered screen;
    // Moves the centre to 667 + 900 = 1567, well past the right edge at 1334, so no part of the
    // button is left on the screen.
    screen.rank.object().getComponent<engine::RectTransform>()->setAnchoredPosition({900.f, 0.f});
    EXPECT_FALSE(sim.tap("Button_Rank"));
    EXPECT_EQ(screen.clicks, 0);
}

// Writes every pointer event it hears.
class PointerLog : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::PointerExitHandler {
public:
    // Has to be set before the first event arrives, since note() uses it without a check. The log
    // belongs to the test and has to outlive the events.
    std::vector<std::string>* log = nullptr;
    void onPointerEnter(const engine::PointerEventData&) override { note("enter"); }
    void onPointerDown(const engine::PointerEventData&) override { note("down"); }
    void onPointerUp(const engine::PointerEventData&) override { note("up"); }
    void onPointerClick(const engine::PointerEventData&) override { note("click"); }
    void onPointerExit(const engine::PointerEventData&) override { note("exit"); }

private:
    // Writes the object's name before the event, so that several objects can share one log and
    // their order can be compared.
    void note(const char* what) { log->push_back(object().name() + "." + what); }
};

TEST(UiTap, HandlersHearAFingerInOrderAndAlsoOnALockedButton) {
    sim::Sim sim;
    PlayScreen screen;
    std::vector<std::string> log;
    screen.play.object().addComponent<PointerLog>().log = &log;
    screen.panel.addComponent<PointerLog>().log = &log;  // enter and exit reach every object under the finger
    // Locks the button's own click but not the handlers beside it on the same object.
    screen.play.setInteractable(false);

    // Taken although the button is locked, because the PointerLog handles the click.
    EXPECT_TRUE(sim.tap("Button_Play"));
    // Enter and exit go to the button first and then to its parent. Down, up and click stop at the
    // button, although the panel has handlers for them too.
    EXPECT_EQ(log, (std::vector<std::string>{"Button_Play.enter", "Panel.enter", "Button_Play.down", "Button_Play.up",
                                             "Button_Play.click", "Button_Play.exit", "Panel.exit"}));
    EXPECT_EQ(screen.clicks, 0);
}

TEST(UiTap, AListenerWhoseOwnerIsGoneIsSkipped) {
    sim::Sim sim;
    PlayScreen screen;
    Object& owner = uitest::widget(screen.root, "Owner");
    auto& ownerText = owner.addComponent<engine::Text>();
    int ownedCalls = 0;
    // Passing a component ties the listener to it: when that component is destroyed, the listener
    // must no longer run, as its captures may be gone as well.
    screen.play.onClick.addListener(ownerText, [&] { ++ownedCalls; });

    ASSERT_TRUE(sim.tap("Button_Play"));
    EXPECT_EQ(ownedCalls, 1);
    engine::destroy(owner);
    // Let a frame pass after destroy() before tapping again.
    sim.frames(1);
    ASSERT_TRUE(sim.tap("Button_Play"));
    EXPECT_EQ(ownedCalls, 1);
    EXPECT_EQ(screen.clicks, 2);
    // The dead listener is gone from the list too. The one left is PlayScreen's counter.
    EXPECT_EQ(screen.play.onClick.listenerCount(), 1u);
}

TEST(UiTap, AListenerRemovedDuringAClickIsNotCalledAfterwards) {
    sim::Sim sim;
    PlayScreen screen;
    // Filled in after the listener that uses it has been added. That works because the lambda
    // captures it by reference and reads it at the click.
    engine::ListenerId second = 0;
    int secondCalls = 0;
    screen.play.onClick.addListener([&] { screen.play.onClick.removeListener(second); });
    second = screen.play.onClick.addListener([&] { ++secondCalls; });
    // The first click removes the second listener while the list is being called, before its turn
    // comes. The second click tries to remove the same id again, which must do no harm.
    sim.tap("Button_Play");
    sim.tap("Button_Play");
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(screen.clicks, 2);
}

}  // namespace

namespace {

TEST(UiTap, APlainObjectWithAHandlerTakesTapsWithoutAnyWidgetAround) {
    sim::Sim sim;
    std::vector<std::string> log;
    auto map = engine::Object::create("Map");
    map->addComponent<PointerLog>().log = &log;
    // Spawned with neither a canvas nor a RectTransform: a handler is enough to be found by a tap.
    engine::spawn(std::move(map));
    EXPECT_TRUE(sim.tap("Map"));
    // Enter, down, up, click and exit, one entry each.
    EXPECT_EQ(log.size(), 5u);
}

}  // namespace
