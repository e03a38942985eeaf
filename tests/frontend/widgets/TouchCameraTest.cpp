// The shared touch dispatcher and the mission map's touch camera on a camera of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "frontend/widgets/TM.h"
#include "frontend/widgets/TouchHandler.h"
#include "support/Sim.h"

namespace {

using engine::Input;

// Writes "<slot> <id> <x> <y>" for every dispatch.
struct Journal {
    // Filled in the order of dispatch, so comparing the whole list also checks the order and that
    // nothing extra was sent.
    std::vector<std::string> lines;
    void listen(TouchHandler& touches) {
        const std::pair<TouchHandler::TTouches*, const char*> slots[] = {
            {&touches.onTouchesBegin, "begin"},   {&touches.onTouchesMoved, "moved"},
            {&touches.onTouchesEnded, "ended"},   {&touches.onTouchesCancelled, "cancelled"},
            {&touches.onTouchesStationary, "stationary"}};
        // The listeners keep a pointer to this journal, so it must stay where it is for as long as
        // the dispatcher may call them. Each holds its own copy of the slot's name.
        for (const auto& [slot, name] : slots)
            slot->addListener([this, name = std::string(name)](int id, glm::vec2 at) {
                // The casts drop fractions, so the tests compare whole pixels.
                lines.push_back(name + " " + std::to_string(id) + " " + std::to_string(static_cast<int>(at.x)) + " " +
                                std::to_string(static_cast<int>(at.y)));
            });
    }
};

TEST(TouchDispatcher, OnADeviceEveryTouchGoesToItsPhaseWithItsPlaceMeasuredFromTheTop) {
    sim::Sim sim;
    Journal journal;
    journal.listen(TouchHandler::SharedHandler());
    // The first call to SharedHandler makes the dispatcher and later calls return the same one,
    // which the static handler owns.
    EXPECT_EQ(&TouchHandler::SharedHandler(), TouchHandler::handler.get()) << "one dispatcher";
    Input::touchBegin(3, {100.f, 700.f});
    sim.frames(1);
    Input::touchMove(3, {120.f, 650.f});
    sim.frames(1);
    // A frame without new input while the finger is down is what produces the stationary line.
    sim.frames(1);
    Input::touchCancel(3);
    // One finger is cancelled and another lands in the same frame; the journal must hold both, the
    // cancel first.
    Input::touchBegin(5, {10.f, 0.f});
    sim.frames(1);
    Input::touchEnd(5);
    sim.frames(1);
    const float h = engine::Screen::height();
    // Input measures y from the bottom and the dispatcher reports it from the top, so a touch at y
    // 0 is expected at the full screen height.
    const auto line = [h](const char* slot, int id, int x, float y) {
        return std::string(slot) + " " + std::to_string(id) + " " + std::to_string(x) + " " +
               std::to_string(static_cast<int>(h - y));
    };
    EXPECT_EQ(journal.lines, (std::vector<std::string>{line("begin", 3, 100, 700.f), line("moved", 3, 120, 650.f),
                                                       line("stationary", 3, 120, 650.f), line("cancelled", 3, 120, 650.f),
                                                       line("begin", 5, 10, 0.f), line("ended", 5, 10, 0.f)}));
}

TEST(TouchDispatcher, OnADesktopTheMouseButtonsMakeTheTouchesOnceACameraAsksForThem) {
    sim::Sim sim;
    Input::setDesktop(true);
    Journal journal;
    journal.listen(TouchHandler::SharedHandler());
    Input::moveMouse({200.f, 100.f});
    // Button 1 goes down before the mouse is allowed to make touches, so its press is never
    // reported, yet the first step below still hears its release.
    Input::holdMouseButton(1, true);
    sim.frames(1);
    EXPECT_TRUE(journal.lines.empty()) << "the mouse makes no touches until asked";

    TouchHandler::stimulateMouseTouches = true;
    const int top = static_cast<int>(engine::Screen::height()) - 100;
    const std::string at = " 200 " + std::to_string(top);
    struct Step {
        const char* what;
        std::function<void()> feed;
        std::vector<std::string> heard;
    };
    // The steps run in order on one dispatcher, and each starts from the buttons and pointer left
    // by the one before. A press or release carries the button's number as its id, a bare move or
    // a cancel carries -1. A button change wins over a move in the same frame, but the line has
    // the new place, 260. Off the screen, the frame that moves still reports a move and the next,
    // still one cancels.
    const std::vector<Step> steps = {
        {"a release", [] { Input::holdMouseButton(1, false); }, {"ended 1" + at}},
        {"the primary press", [] { Input::holdMouseButton(0, true); }, {"begin 0" + at}},
        {"a move", [] { Input::moveMouse({230.f, 100.f}); }, {"moved -1 230 " + std::to_string(top)}},
        {"the middle button's press hides the move", [] {
             Input::holdMouseButton(2, true);
             Input::moveMouse({260.f, 100.f});
         }, {"begin 2 260 " + std::to_string(top)}},
        {"a still pointer says nothing", [] {}, {}},
        {"off the screen and still", [] { Input::moveMouse({-40.f, 100.f}); }, {"moved -1 -40 " + std::to_string(top)}},
        {"cancels", [] {}, {"cancelled -1 -40 " + std::to_string(top)}},
    };
    for (const Step& step : steps) {
        // Cleared before the input is fed, so each step is compared with its own lines alone; an
        // empty list means silence.
        journal.lines.clear();
        step.feed();
        sim.frames(1);
        EXPECT_EQ(journal.lines, step.heard) << step.what;
    }
}

TEST(TouchDispatcher, ItOutlivesSceneLoadsAndAtQuitDropsItsListenersAndGoes) {
    sim::Sim sim;
    engine::SceneManager::registerScene("Empty", [] {});
    Journal journal;
    TouchHandler& touches = TouchHandler::SharedHandler();
    journal.listen(touches);
    sim.load("Empty");
    sim.frames(1);
    // An assertion and not an expectation, because the lines below use the dispatcher and could
    // not go on without it.
    ASSERT_TRUE(TouchHandler::handler) << "made once for the whole run";
    EXPECT_EQ(&TouchHandler::SharedHandler(), &touches);
    sim.app().quit();
    sim.frames(1);
    for (const TouchHandler::TTouches* slot : {&touches.onTouchesBegin, &touches.onTouchesMoved, &touches.onTouchesCancelled,
                                               &touches.onTouchesEnded, &touches.onTouchesStationary})
        EXPECT_EQ(slot->listenerCount(), 0u);
    // After one frame the object is marked for destruction but can still be read, which is why the
    // listener counts above can be checked through the old reference.
    EXPECT_TRUE(touches.object().isDestroyPending());
}

// A map camera 20 above the ground, free to move from -10 to 10 across and from -5 to 5 along.
class TouchCamera : public ::testing::Test {
protected:
    // The camera looks straight down, so the left and right bounds limit world x and the down and
    // up bounds limit world z. The last frame lets the component start before a test touches the
    // screen.
    void SetUp() override {
        engine::Camera& camera = sim::spawnWith<engine::Camera>("Map", "MainCamera");
        camera.transform().setPosition({0.f, 20.f, 0.f});
        camera.transform().setEulerAngles({90.f, 0.f, 0.f});
        tm = &camera.object().addComponent<TM>();
        tm->leftside = -10.f;
        tm->rightside = 10.f;
        tm->downside = -5.f;
        tm->upside = 5.f;
        sim.frames(1);
    }
    glm::vec3 at() const { return tm->transform().position(); }
    // Moves in equal parts, one frame each, and ends exactly on the target. The finger stays down,
    // so the caller has to lift it.
    void drag(glm::vec2 from, glm::vec2 to, int steps) {
        Input::touchBegin(0, from);
        sim.frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::touchMove(0, from + (to - from) * (static_cast<float>(i) / steps));
            sim.frames(1);
        }
    }

    sim::Sim sim;
    // Not owned: the component belongs to the camera object in the scene.
    TM* tm = nullptr;
};

TEST_F(TouchCamera, AFingerDragsTheCameraAgainstItsMovementAndItGlidesOnAfterTheFingerLifts) {
    // The map camera has switched mouse touches on when it started; this test does not set the
    // flag itself.
    EXPECT_TRUE(TouchHandler::stimulateMouseTouches);
    drag({700.f, 400.f}, {600.f, 300.f}, 4);
    // Measured from where the finger landed, with y from the top: left 100 and down 100.
    EXPECT_EQ(tm->Mag, glm::vec2(-100.f, 100.f));
    const glm::vec3 dragged = at();
    EXPECT_GT(dragged.x, 0.f) << "the map follows the finger: the camera goes the other way";
    EXPECT_GT(dragged.z, 0.f);
    Input::touchEnd(0);
    sim.frames(1);
    EXPECT_TRUE(tm->FingerUp);
    EXPECT_EQ(tm->Previous, glm::vec2(0.f));
    sim.seconds(0.5f);
    const glm::vec3 gliding = at();
    EXPECT_GT(gliding.x, dragged.x);
    // Mag is kept after the lift and drives the glide; within half a second it has to fall from
    // 100 to below 30.
    EXPECT_LT(std::abs(tm->Mag.x), 100.f * 0.3f) << "the drift dies away";
    sim.seconds(3.f);
    const glm::vec3 rested = at();
    sim.seconds(1.f);
    EXPECT_NEAR(at().x, rested.x, 1e-3f);
}

TEST_F(TouchCamera, ACameraPastABoundIsPutBackJustInside) {
    struct Case {
        glm::vec3 from, back;
    };
    // The camera is set 0.01 inside the bound it crossed, so 12 with a bound of 10 becomes 9.99.
    // The other coordinates stay as they were.
    const Case cases[] = {
        {{12.f, 20.f, 0.f}, {9.99f, 20.f, 0.f}},
        {{-11.f, 20.f, 0.f}, {-9.99f, 20.f, 0.f}},
        {{0.f, 20.f, 7.f}, {0.f, 20.f, 4.99f}},
        {{0.f, 20.f, -6.f}, {0.f, 20.f, -4.99f}},
    };
    for (const Case& c : cases) {
        tm->transform().setPosition(c.from);
        sim.frames(1);
        EXPECT_NEAR(glm::distance(at(), c.back), 0.f, 1e-4f) << c.from.x << " " << c.from.z;
    }
}

TEST_F(TouchCamera, TwoMovingFingersPinchAndTheCameraHoldsStillUntilBothLift) {
    Input::touchBegin(0, {500.f, 400.f});
    Input::touchBegin(1, {800.f, 400.f});
    sim.frames(1);
    Input::touchMove(0, {450.f, 400.f});
    // Both fingers move in one frame, widening the gap from 300 to 400 pixels, and that starts the
    // zoom.
    Input::touchMove(1, {850.f, 400.f});
    sim.frames(1);
    EXPECT_TRUE(tm->zoom);
    const glm::vec3 held = at();
    // One finger now moves alone, which would drag the camera if the pinch did not hold it; the
    // drift must stay at zero too.
    Input::touchMove(0, {300.f, 200.f});
    sim.frames(3);
    EXPECT_EQ(at(), held);
    EXPECT_EQ(tm->Mag, glm::vec2(0.f));
    Input::touchEnd(0);
    sim.frames(2);
    EXPECT_TRUE(tm->zoom) << "one finger is still down";
    Input::touchEnd(1);
    sim.frames(2);
    EXPECT_FALSE(tm->zoom);
}

}  // namespace
