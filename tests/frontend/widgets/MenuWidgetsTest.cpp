// The small components of the menus, each on a scene of its own: the coin counter, the pulse and
// the blinking icon that ignore a pause, the turning and circling props, the clip starters, the
// idling bike and the object dragged by the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "frontend/widgets/DragTransform.h"
#include "frontend/widgets/InGameCashMonitor.h"
#include "frontend/widgets/Rotate1.h"
#include "frontend/widgets/ScaleTween.h"
#include "frontend/widgets/changeQuitIcon.h"
#include "frontend/widgets/menuBike2.h"
#include "frontend/widgets/rotate.h"
#include "frontend/widgets/rotateAround.h"
#include "frontend/widgets/run.h"
#include "frontend/widgets/runing.h"
#include "scenes/WindowsWidgets.h"
#include "support/Sim.h"

namespace {

// Sets the place before the object enters the scene and returns a reference to the spawned object;
// ownership goes to the scene. Components are added by the tests afterwards, to an object that is
// already spawned.
engine::Object& spawnAt(const std::string& name, glm::vec3 at = glm::vec3(0.f)) {
    auto o = engine::Object::create(name);
    o->transform().setPosition(at);
    return engine::spawn(std::move(o));
}

// Loops, so a clip does not run out in the middle of a test: when isPlaying turns false for it,
// something has stopped or replaced it.
engine::AnimationClip clip(const std::string& name, float length) {
    engine::AnimationClip c;
    c.name = name;
    c.length = length;
    c.wrapMode = engine::WrapMode::Loop;
    return c;
}

// A counter on a canvas of its own, started on `money` coins.
InGameCashMonitor& counter(sim::Sim& sim, int money) {
    // The balance has to be stored before the first frame, because the counter takes its opening
    // number from the wallet when it starts.
    sim.store().setInt("PlayerMoney", money);
    auto root = scenes::widgets::canvas("Canvas", 0);
    engine::Text& coins = scenes::widgets::text(*root, "Text_Coins", "", {0.f, 0.f});
    InGameCashMonitor& monitor = root->addComponent<InGameCashMonitor>();
    monitor._coinNumTxt = &coins;
    // The move hands over the owning pointer but leaves the component where it is, so the
    // reference returned below still holds. The text field is wired before this point, ahead of
    // the counter's start.
    engine::spawn(std::move(root));
    sim.frames(1);
    return monitor;
}

// What the counter shows at the change and after each frame until it rests on the new balance.
std::vector<int> countAfterPaying(sim::Sim& sim, int spend) {
    // UseMoney subtracts, so a negative spend raises the balance. No frame runs between this call
    // and the first reading, which means the first step must already be on screen when the call
    // returns.
    ArchiveData::GetInstance().UseMoney(spend);
    std::vector<int> shown{std::stoi(*sim.text("Text_Coins"))};
    const int balance = ArchiveData::GetInstance().GetPlayerMoney();
    // The limit of 300 frames ends the loop if the counter never settles; the size and last value
    // then fail in the caller. With an unchanged balance the loop body does not run and one value
    // is returned.
    for (int frame = 0; frame < 300 && shown.back() != balance; ++frame) {
        sim.frames(1);
        shown.push_back(std::stoi(*sim.text("Text_Coins")));
    }
    return shown;
}

// The step is the change divided by 50 and rounded up, towards zero for a fall. A change of 1001
// gives 20.02, so 21: 47 steps reach 987 and the 48th is cut to 14. A fall of 70 gives -1.4, so
// -1, and needs 70 steps. A change of 7 gives 0.14, so 1.
TEST(MenuWidgets, TheCounterStepsFromTheOldBalanceToTheNewOneAndEndsExactlyOnIt) {
    struct Case {
        int start, spend;
        int firstShown;
        std::size_t counts;  // values shown, the last being the new balance
    };
    const Case cases[] = {
        {0, -1000, 20, 50},   // a rise of 1000 over 50 frames goes by 20
        {70, 70, 69, 70},     // a fall of 70 goes by -1
        {0, -1001, 21, 48},   // the step is rounded up, the last one is short
        {0, -7, 1, 7},
        {500, 0, 500, 1},     // a step of 0 shows the balance at once
    };
    // A new Sim for each case keeps the wallet and the counter of one case out of the next.
    for (const Case& c : cases) {
        sim::Sim sim;
        InGameCashMonitor& monitor = counter(sim, c.start);
        EXPECT_EQ(sim.text("Text_Coins"), std::to_string(c.start)) << "the wallet when it starts";
        const std::vector<int> shown = countAfterPaying(sim, c.spend);
        EXPECT_EQ(shown.front(), c.firstShown) << c.spend;
        EXPECT_EQ(shown.size(), c.counts) << c.spend;
        EXPECT_EQ(shown.back(), c.start - c.spend) << c.spend;
        EXPECT_EQ(monitor.currentDisplay, c.start - c.spend);
    }
}

TEST(MenuWidgets, ANewChangeStopsTheRunningCountAndCountsFromTheBalanceBeforeIt) {
    sim::Sim sim;
    counter(sim, 0);
    ArchiveData::GetInstance().UseMoney(-1000);
    sim.frames(9);
    // The change itself shows 20 and nine frames add 20 each: 20 + 180 = 200.
    EXPECT_EQ(sim.text("Text_Coins"), "200");
    const std::vector<int> shown = countAfterPaying(sim, -500);
    // The second count starts from the wallet's 1000 and not from the 200 on screen. Its step is
    // 500 / 50 = 10, so it opens on 1010 and takes 50 values to reach 1500.
    EXPECT_EQ(shown.front(), 1010);
    EXPECT_EQ(shown.size(), 50u);
    sim.frames(60);
    EXPECT_EQ(sim.text("Text_Coins"), "1500") << "the first count does not come back";
}

TEST(MenuWidgets, ThePulseAndTheBlinkingIconKeepMovingWhileTheGameIsPaused) {
    sim::Sim sim;
    engine::Object& pulsing = spawnAt("Pulse");
    pulsing.addComponent<ScaleTween>();
    engine::Object& icon = spawnAt("QuitIcon");
    auto& picture = icon.addComponent<engine::Image>();
    picture.setSprite("Quit1");
    auto& blink = icon.addComponent<changeQuitIcon>();
    blink.PPHicon = &picture;
    blink.icon1 = "Quit1";
    blink.icon2 = "Quit2";
    // With a scale of 0 scaled time stands still, so any movement seen below has to be driven by
    // unscaled time.
    engine::Time::setTimeScale(0.f);

    std::vector<std::string> pictures;
    std::string last = picture.sprite();
    for (int frame = 0; frame < 150; ++frame) {
        sim.frames(1);
        // Records a picture only when it differs from the last one, so the list holds the swaps
        // and not the frames. The 150 frames last 2.5 seconds, and the four expected swaps fall at
        // about 0.5, 1, 1.5 and 2 seconds.
        if (picture.sprite() != last) pictures.push_back(last = picture.sprite());
        if (frame == 59) {
            EXPECT_NEAR(pulsing.transform().localScale().x, 1.1f, 0.01f) << "up in a second";
        }
        // Frame 89 is the 90th, one and a half seconds in: halfway down from 1.1 to 1, hence 1.05.
        if (frame == 89) {
            EXPECT_NEAR(pulsing.transform().localScale().x, 1.05f, 0.01f) << "and back down";
        }
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"Quit2", "Quit1", "Quit2", "Quit1"})) << "a swap each half second";

    pulsing.getComponent<ScaleTween>()->setEnabled(false);
    const glm::vec3 held = pulsing.transform().localScale();
    sim.frames(30);
    EXPECT_EQ(pulsing.transform().localScale(), held) << "switched off, it stops";
}

TEST(MenuWidgets, PropsTurnInPlaceAndCircleTheirTargets) {
    sim::Sim sim;
    engine::Object& spinning = spawnAt("Spinning");
    spinning.addComponent<rotate>();
    engine::Object& target = spawnAt("Target", {0.f, 0.f, 10.f});
    engine::Object& circling = spawnAt("Circling", {5.f, 0.f, 10.f});
    circling.addComponent<Rotate1>().Target = &target;
    engine::Object& orbiting = spawnAt("Orbiting", {0.f, 3.f, 0.f});
    orbiting.addComponent<rotateAround>().targetObj = &target;

    sim.frames(3);
    // Three frames at ten degrees each. This turn is counted in frames, while the circling below
    // is measured over time.
    EXPECT_NEAR(spinning.transform().eulerAngles().y, 30.f, 1e-3f) << "ten degrees a frame";
    // Takes off the three frames already run, so that the props have moved for two seconds in
    // total.
    sim.seconds(2.f - 3.f / 60.f);
    // Five degrees a second about the world's up axis through the target.
    const glm::vec3 arm = circling.transform().position() - target.transform().position();
    EXPECT_NEAR(glm::length(arm), 5.f, 1e-3f);
    // A positive turn about the up axis carries +x towards -z, so z is negated to get a positive
    // angle. Two seconds at five degrees a second make 10; the tolerance covers about two frames
    // of 0.083 degrees.
    EXPECT_NEAR(glm::degrees(std::atan2(-arm.z, arm.x)), 10.f, 0.2f);
    EXPECT_NEAR(orbiting.transform().eulerAngles().x, rotateAround::kPitchDegrees, 1e-3f);
    // A hundred steps of a tenth of a unit sideways round a target ten away: a radian of its circle.
    const glm::vec3 toTarget = target.transform().position() - orbiting.transform().position();
    // Height is left out, since the orbiter starts 3 above its target. Each sideways step is at
    // right angles to the line to the target, so the squared distance grows by 0.01: after a
    // hundred steps it is the root of 101, about 10.05.
    EXPECT_NEAR(glm::length(glm::vec2(toTarget.x, toTarget.z)), 10.05f, 0.01f);
    EXPECT_NEAR(glm::degrees(std::atan2(-toTarget.x, toTarget.z)), 57.f, 1.f);
    const float facing = glm::degrees(std::atan2(toTarget.x, toTarget.z));
    const float yaw = orbiting.transform().eulerAngles().y;
    // The remainder folds full turns away, so a facing of -57 and a yaw of 303, which differ by
    // -360, count as the same direction.
    EXPECT_NEAR(std::remainder(facing - yaw, 360.f), 0.f, 1.f) << "it faces the target";
}

TEST(MenuWidgets, ClipStartersPlayTheirClipAloneAndTheRunnerMountsTheBikeAfterHisRun) {
    sim::Sim sim;
    engine::Object& runner = spawnAt("Runner");
    auto& runnerClips = runner.addComponent<engine::Animation>();
    runnerClips.addClip(clip("idle", 1.f));
    runnerClips.addClip(clip("runToBike", 2.f));
    // Another clip is already playing, so the checks below show that the starter replaces it and
    // does not merely blend its own clip in.
    runnerClips.play("idle");
    auto& mounting = runner.addComponent<runing>();
    mounting.race1 = "runToBike";
    engine::Object& bike = spawnAt("Bike");
    bike.addComponent<engine::Animation>().addClip(clip("heavyBike", 1.f));
    mounting.biker = &runner;
    mounting.bike = &bike;

    engine::Object& dancer = spawnAt("Dancer");
    auto& dance = dancer.addComponent<engine::Animation>();
    dance.addClip(clip("idle", 1.f));
    dance.addClip(clip("dance", 1.f));
    dance.play("idle");
    dancer.addComponent<run>().race1 = "dance";

    sim.frames(1);
    EXPECT_TRUE(runnerClips.isPlaying("runToBike"));
    EXPECT_FALSE(runnerClips.isPlaying("idle"));
    EXPECT_TRUE(dance.isPlaying("dance"));
    EXPECT_FALSE(dance.isPlaying("idle"));
    // One frame has already run, so this check falls at about 2.22 seconds and the next at about
    // 2.32. The mounting has to happen between them, a little after the two seconds of the run
    // clip.
    sim.seconds(2.2f);
    EXPECT_EQ(runner.parent(), nullptr) << "still running";
    sim.seconds(0.1f);
    EXPECT_EQ(runner.parent(), &bike);
    EXPECT_TRUE(bike.getComponent<engine::Animation>()->isPlaying("heavyBike"));
}

TEST(MenuWidgets, TheIdlingBikeRacesItsRiderFastTurnsItsWheelsAndFollowsTheSoundSwitch) {
    sim::Sim sim;
    // The count is static and shared by all instances; a value other than 0 makes the reset at the
    // start visible.
    menuBike2::count = 4;
    engine::Object& bike = spawnAt("MenuBike");
    auto& engineSound = bike.addComponent<engine::AudioSource>();
    // The test never plays this source itself, so a sound heard after the first frame was started
    // by the component.
    engineSound.setClip(engine::AudioClip{"BikeIdle", 2.f});
    engineSound.setLoop(true);
    engine::Object& rider = bike.createChild("Rider");
    auto& riderClips = rider.addComponent<engine::Animation>();
    riderClips.addClip(clip("race", 1.f));
    riderClips.addClip(clip("wave", 1.f));
    riderClips.play("wave");
    auto& menu = bike.addComponent<menuBike2>();
    menu.childplayer = &rider;
    menu.race = "race";
    menu.wheelFL = &bike.createChild("WheelFL");
    menu.wheelRL = &bike.createChild("WheelRL");

    sim.frames(1);
    EXPECT_EQ(menuBike2::count, 0);
    EXPECT_TRUE(riderClips.isPlaying("race"));
    EXPECT_FALSE(riderClips.isPlaying("wave"));
    EXPECT_EQ(riderClips.state("race")->speed, 2.5f);
    EXPECT_TRUE(engineSound.isPlaying());
    sim.seconds(0.2f);
    // The wheel has turned for 0.2 seconds plus the first frame: 80 + 6.67 degrees. The tolerance
    // of 0.5 is less than one frame's turn, so a missing first frame would fail.
    EXPECT_NEAR(menu.wheelFL->transform().localEulerAngles().z, 80.f + 400.f / 60.f, 0.5f) << "400 degrees a second";

    // The switch is changed in the store while the bike runs, so it has to be read again after the
    // start; one frame is enough in both directions.
    sim.store().setInt("SoundOff", 1);
    sim.frames(1);
    EXPECT_FALSE(engineSound.isPlaying());
    sim.store().setInt("SoundOff", 0);
    sim.frames(1);
    EXPECT_TRUE(engineSound.isPlaying());
}

TEST(MenuWidgets, ADraggedObjectFollowsTheFingerAtItsDepthKeepingWhereItWasTakenUntilItLifts) {
    sim::Sim sim;
    engine::Camera& camera = sim::spawnWith<engine::Camera>("Main Camera", "MainCamera");
    camera.transform().setPosition({0.f, 10.f, 0.f});
    camera.transform().setEulerAngles({90.f, 0.f, 0.f});  // looking straight down
    engine::Object& crate = spawnAt("Crate", {2.f, 0.f, 1.f});
    crate.addComponent<engine::BoxCollider>().setSize({2.f, 2.f, 2.f});
    crate.addComponent<DragTransform>();
    sim.frames(1);

    const glm::vec3 grip{2.5f, 1.f, 1.2f};  // on its top, off its centre
    // The grip is projected to the screen, so the touch lands on the crate's top face, at height
    // 1, and away from its centre.
    const glm::vec2 at = glm::vec2(camera.worldToScreenPoint(grip));
    engine::Input::touchBegin(0, at);
    sim.frames(1);
    engine::Input::touchMove(0, at + glm::vec2(120.f, -40.f));
    sim.frames(1);
    const float depth = 10.f;  // the crate's centre below the camera
    // Both finger points are taken at the depth of the centre, 10, and not at the 9 of the gripped
    // face. Their difference is how far the crate must move, and adding it to the start keeps the
    // distance between finger and centre.
    const glm::vec3 fingerNow = camera.screenToWorldPoint({at.x + 120.f, at.y - 40.f, depth});
    const glm::vec3 fingerThen = camera.screenToWorldPoint({at.x, at.y, depth});
    EXPECT_NEAR(glm::distance(crate.transform().position(), glm::vec3(2.f, 0.f, 1.f) + fingerNow - fingerThen), 0.f, 1e-3f);
    EXPECT_NEAR(crate.transform().position().y, 0.f, 1e-4f) << "it keeps its depth";

    engine::Input::touchEnd(0);
    sim.frames(2);
    const glm::vec3 dropped = crate.transform().position();
    // A pointer that moves after the lift must not carry the crate along, so the position is
    // compared exactly.
    engine::Input::moveMouse(at + glm::vec2(-300.f, 0.f));
    sim.frames(2);
    EXPECT_EQ(crate.transform().position(), dropped);
}

}  // namespace
