// The older 3D level map on a scene of its own: level nodes and the current ring, mission planes
// chosen by a press and release, the play button, the mission camera and the way back from the
// older bike selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/startup/bikeSelection.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/tracks/missionmap/BackFromMenu.h"
#include "frontend/tracks/missionmap/LevelPlanesFuncs.h"
#include "frontend/tracks/missionmap/MissionSelection_CS.h"
#include "frontend/tracks/missionmap/missionCamera.h"
#include "frontend/tracks/missionmap/preferenceAndTexture.h"
#include "frontend/tracks/missionmap/ringLocation.h"
#include "frontend/widgets/TM.h"
#include "scenes/WindowsWidgets.h"
#include "support/Sim.h"

namespace {

using namespace scenes::widgets;

// Tag and position are set before the object is spawned, so components that look at them on
// creation find them in place. The engine takes ownership and the caller gets only a reference.
engine::Object& spawnAt(const std::string& name, glm::vec3 at, const std::string& tag = "Untagged") {
    auto o = engine::Object::create(name);
    o->setTag(tag);
    o->transform().setPosition(at);
    return engine::spawn(std::move(o));
}

// A map seen from above with three mission planes on it, a plane named by its level: "17" to play,
// "18" locked, "19" open. The map's camera is the object "Map", with its touch camera.
class MissionMap : public ::testing::Test {
protected:
    // Builds the camera, then the canvas, then the ground and planes, because wire() copies
    // pointers to the canvas objects and the spinner into each plane and needs them to exist.
    void SetUp() override {
        // The tag is what makes this camera the one Camera::main() returns, and both onScreen()
        // and the tests rely on that.
        engine::Camera& camera = sim::spawnWith<engine::Camera>("Map", "MainCamera");
        camera.transform().setPosition({0.f, 20.f, 0.f});
        // A pitch of 90 degrees turns the view straight down on the map.
        camera.transform().setEulerAngles({90.f, 0.f, 0.f});
        touchCamera = &camera.object().addComponent<TM>();
        // The limits of -20 to 20 match the edges of the 40 by 40 ground laid below.
        touchCamera->leftside = touchCamera->downside = -20.f;
        touchCamera->rightside = touchCamera->upside = 20.f;

        auto ui = canvas("MissionCanvas", 0);
        main = &panel(*ui, "CanvasMain", {0.f, 250.f}, {600.f, 120.f});
        image(*main, "MissionName", "", {0.f, 0.f}, {500.f, 80.f});
        backup = &panel(*ui, "CanvasBackup", {0.f, -250.f}, {600.f, 120.f});
        image(*backup, "MissionBriefing", "", {0.f, 0.f}, {500.f, 80.f});
        engine::Object& playObject = button(*ui, "PlayButton", "PLAY", {500.f, -250.f});
        play = &playObject.addComponent<MissionSelection_CS>();
        play->playBtnColor = playObject.getComponent<engine::Image>();
        play->playUnlock = "PlayOpen";
        play->playLocked = "PlayLocked";
        play->LevelSelected = "desert";
        onClick(playObject, [this] { play->PlayClicked(); });
        loading = &panel(*ui, "LoadingPicture", {0.f, 0.f}, {0.f, 0.f});
        play->LoadingTexture = loading;
        // Hidden before the canvas is spawned, so anything a test later finds shown was brought up
        // by a press.
        for (engine::Object* hidden : {main, backup, &playObject, loading}) hidden->setActive(false);
        engine::spawn(std::move(ui));

        spinner = &spawnAt("Spinner", {0.f, 50.f, 0.f});
        spinner->setActive(false);
        engine::Object& map = spawnAt("MapGround", {0.f, 0.f, 0.f});
        // The ground has a collider of its own, so a press beside the planes still hits something,
        // and that is what puts a chosen mission away.
        map.addComponent<engine::BoxCollider>().setSize({40.f, 0.2f, 40.f});
        wire(map.addComponent<LevelPlanesFuncs>(), "Map");
        // The planes stand at x = -6, 0 and 6 and are 3 wide, which leaves gaps of 3 between them,
        // such as from 1.5 to 4.5, where only the ground lies.
        plane("17", "MissionPlace", -6.f);
        plane("18", "LockedMissionPlace", 0.f);
        plane("19", "OpenMissionPlace", 6.f);
        sim.frames(1);  // the map has started
    }

    // The ground and the planes share the same canvases, play button and spinner; only the sprite
    // names differ. The sprite seen on the canvas therefore tells which of them wrote it last.
    void wire(LevelPlanesFuncs& funcs, const std::string& name) {
        funcs.canvasMain = main;
        funcs.canvasBackup = backup;
        funcs.Canvas_missionName = main->transform().find("MissionName")->object().getComponent<engine::Image>();
        funcs.Canvas_missionBriefing = backup->transform().find("MissionBriefing")->object().getComponent<engine::Image>();
        funcs.canvasPlayBtn = &play->object();
        funcs.spinner = spinner;
        funcs.myMissionName = "Name" + name;
        funcs.myMissionBriefing = "Briefing" + name;
    }

    void plane(const std::string& name, const std::string& tag, float x) {
        engine::Object& o = spawnAt(name, {x, 1.f, 0.f}, tag);
        o.addComponent<engine::BoxCollider>().setSize({3.f, 0.5f, 3.f});
        // The marker must be the first child, because the spinner is hung under child 0 of the
        // chosen plane.
        o.createChild("Marker");
        LevelPlanesFuncs& funcs = o.addComponent<LevelPlanesFuncs>();
        wire(funcs, name);
        // The place the camera glides to when this plane is chosen: 12 up and 2 back from the
        // middle of the plane's row.
        funcs.cameraAboveMe = &spawnAt("Above" + name, {x, 12.f, -2.f});
    }

    // Where a world point shows on the screen now.
    static glm::vec2 onScreen(glm::vec3 world) {
        const engine::Camera& camera = *engine::Camera::main();
        // World to camera space first, then projection. The main camera is read at each call, so
        // the result stays right after a glide has moved it.
        const glm::vec4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() * glm::vec4(world, 1.f);
        // Dividing by w gives coordinates from -1 to 1, which the next line maps to pixels: 0
        // becomes half the width or height.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc.x + 1.f) / 2.f * engine::Screen::width(), (ndc.y + 1.f) / 2.f * engine::Screen::height()};
    }
    // The centre of a plane; the map where no plane lies.
    glm::vec2 over(const std::string& name) {
        // The ground's own centre lies under plane "18", so a press there would hit that plane.
        // The point (3, 0, -5) is in the gap between "18" and "19" and well outside their depth of
        // -1.5 to 1.5.
        return onScreen(name == "MapGround" ? glm::vec3(3.f, 0.f, -5.f) : sim.find(name)->transform().position());
    }

    // A frame runs after each touch phase, so the map sees the begin, the move and the end one at
    // a time. With no second name the finger lifts where it came down.
    void press(const std::string& on, const std::string& releasedOver = "") {
        engine::Input::touchBegin(0, over(on));
        sim.frames(1);
        if (!releasedOver.empty()) {
            engine::Input::touchMove(0, over(releasedOver));
            sim.frames(1);
        }
        engine::Input::touchEnd(0);
        sim.frames(1);
    }
    bool shown(engine::Object* o) { return o->activeInHierarchy(); }
    std::string sprite(const char* name) { return sim.find(name)->getComponent<engine::Image>()->sprite(); }

    sim::Sim sim;
    // These point into objects the engine owns; the fixture never frees them, and SetUp fills them
    // anew for each test.
    engine::Object* main = nullptr;
    engine::Object* backup = nullptr;
    engine::Object* loading = nullptr;
    engine::Object* spinner = nullptr;
    MissionSelection_CS* play = nullptr;
    TM* touchCamera = nullptr;
};

TEST_F(MissionMap, ReleasingAPressOnAPlaneChoosesItAndTheCameraGlidesOverIt) {
    // Without this key the plane can still be chosen, but the play button carries the locked
    // sprite.
    sim.store().setString("level17Unlocked", "true");
    const glm::vec3 start = engine::Camera::main()->transform().position();
    press("17");
    EXPECT_TRUE(shown(&play->object()));
    EXPECT_EQ(play->levelNumber, "17");
    EXPECT_EQ(play->playBtnColor->sprite(), "PlayOpen");
    EXPECT_TRUE(shown(main));
    EXPECT_TRUE(shown(backup));
    EXPECT_EQ(sprite("MissionName"), "Name17");
    EXPECT_EQ(sprite("MissionBriefing"), "Briefing17");
    EXPECT_TRUE(shown(spinner));
    // The spinner starts as an object of its own high above the map; choosing a plane moves it
    // under that plane's marker with no offset.
    EXPECT_EQ(spinner->parent(), &sim.find("17")->transform().child(0).object());
    EXPECT_EQ(spinner->transform().localPosition(), glm::vec3(0.f));
    // The touch camera is off while a mission is shown, so dragging does not compete with the
    // glide.
    EXPECT_FALSE(touchCamera->enabled());
    // Despite its name this is set by choosing a "MissionPlace" plane, before the play button has
    // been pressed. An "OpenMissionPlace" plane leaves it false.
    EXPECT_TRUE(LevelPlanesFuncs::playBtnClicked);

    sim.seconds(1.5f);
    const glm::vec3 above = sim.find("Above17")->transform().position();
    const glm::vec3 now = engine::Camera::main()->transform().position();
    // The glide need not arrive: the test asks only that less than half of the starting distance
    // is left. The exact comparison a second later then shows that it has stopped.
    EXPECT_LT(glm::length(above - now), glm::length(above - start) / 2.f);
    sim.seconds(1.f);
    EXPECT_EQ(engine::Camera::main()->transform().position(), now) << "the glide stops a second after the choice";
}

TEST_F(MissionMap, APlaneIsChosenOnlyWhenThePressEndsWhereItBegan) {
    // Neither plane may react: "17" saw the press begin but not end, and "19" only saw it end.
    press("17", "19");
    EXPECT_FALSE(shown(&play->object()));
    EXPECT_FALSE(shown(main));
    EXPECT_FALSE(LevelPlanesFuncs::playBtnClicked);
}

TEST_F(MissionMap, ALockedPlaneShowsItsMissionWithoutThePlayButtonAndAnOpenOneWithIt) {
    press("18");
    EXPECT_FALSE(shown(&play->object()));
    EXPECT_TRUE(shown(main));
    EXPECT_EQ(sprite("MissionName"), "Name18");
    // The earlier choice has already set the camera moving, so press() works out afresh where "19"
    // is on the screen.
    press("19");
    EXPECT_TRUE(shown(&play->object()));
    EXPECT_EQ(play->levelNumber, "19");
    EXPECT_FALSE(LevelPlanesFuncs::playBtnClicked);
}

TEST_F(MissionMap, TheMapOrBackPutsTheMissionAwayAndGivesTheTouchCameraBack) {
    press("17");
    press("MapGround");
    EXPECT_FALSE(shown(main));
    EXPECT_FALSE(shown(backup));
    EXPECT_FALSE(shown(spinner));
    // Gives the touch camera one more frame to come back after the mission has been put away.
    sim.frames(1);
    EXPECT_TRUE(touchCamera->enabled());

    press("17");
    engine::Input::pressKey(engine::Key::Back);
    sim.frames(3);
    EXPECT_FALSE(shown(main));
    EXPECT_FALSE(LevelPlanesFuncs::playBtnClicked);
    EXPECT_TRUE(touchCamera->enabled());
}

TEST_F(MissionMap, PlayStoresTheLevelAndStartsTheSceneThreeSecondsLater) {
    sim.store().setString("level17Unlocked", "true");
    press("17");
    ASSERT_TRUE(sim.tap("PlayButton"));
    // The plane's name is text, but the level is stored as an integer under "levels".
    EXPECT_EQ(sim.store().getInt("levels", 0), 17);
    EXPECT_TRUE(shown(loading));
    EXPECT_FALSE(play->object().getComponent<engine::Button>()->enabled());
    EXPECT_FALSE(play->object().getComponent<engine::Image>()->enabled());
    press("18");
    EXPECT_EQ(sprite("MissionName"), "Name17") << "after play the map no longer reacts";
    // The press on "18" has already used two frames of 0.02 s, so this brings the time since play
    // to about 2.94 s and the next step to about 3.14 s, one on each side of the three seconds.
    sim.seconds(2.9f);
    EXPECT_NE(sim.scene(), "desert");
    sim.seconds(0.2f);
    EXPECT_EQ(sim.scene(), "desert");
}

TEST_F(MissionMap, ALockedLevelCannotBePlayed) {
    // No unlock key is stored here. The plane's tag lets it be chosen, while the stored key
    // decides whether it can be played.
    press("17");
    EXPECT_EQ(play->playBtnColor->sprite(), "PlayLocked");
    ASSERT_TRUE(sim.tap("PlayButton"));
    EXPECT_FALSE(sim.store().hasKey("levels"));
    EXPECT_FALSE(shown(loading));
    EXPECT_FALSE(LevelPlanesFuncs::isPlayClicked);
}

TEST(LevelNodes, EachNodeShowsItsLevelOfTheSelectedTrackWithItsLockOrItsRing) {
    sim::Sim sim;
    // City starts at global level 17, so node "Level1" must show 17 and "Level3" must show 19.
    sim.store().setString("SelectedTrack", "city");
    for (int n : {17, 18}) sim.store().setString(TracksManager::LevelUnlockedKey(n), "true");
    std::vector<preferenceAndTexture*> nodes;
    for (const char* name : {"Level1", "Level2", "Level3", "LevelX"}) {
        auto node = engine::Object::create(name);
        node->createChild("Lock");
        node->createChild("Ring").addComponent<engine::Image>();
        auto& text = node->createChild("Number").addComponent<engine::Text>();
        auto& pref = node->addComponent<preferenceAndTexture>();
        pref.levelTxt = &text;
        nodes.push_back(&pref);
        engine::spawn(std::move(node));
    }
    sim.frames(1);
    struct Expect {
        std::string number;
        bool lock, ring;
        engine::Color ringColor;
    };
    // Level 17, with a later level unlocked after it, has the green ring; 18, the last one
    // unlocked, has the orange ring; 19 has the lock and no ring, so its colour is not compared.
    const Expect expected[] = {{"17", false, true, nodes[0]->green},
                               {"18", false, true, nodes[0]->orange},
                               {"19", true, false, engine::colors::white}};
    // Only the three numbered nodes are compared; "LevelX" is judged by the line it logs.
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Object& node = nodes[i]->object();
        EXPECT_EQ(nodes[i]->levelTxt->text(), expected[i].number) << i;
        EXPECT_EQ(node.transform().find("Lock")->object().activeSelf(), expected[i].lock) << i;
        EXPECT_EQ(node.transform().find("Ring")->object().activeSelf(), expected[i].ring) << i;
        if (expected[i].ring) {
            EXPECT_EQ(node.transform().find("Ring")->object().getComponent<engine::Image>()->color(), expected[i].ringColor)
                << i;
        }
    }
    EXPECT_TRUE(sim.logged("level node \"LevelX\": \"X\" is not a level number"));
    // The test never stores this key: the nodes themselves unlock level 1, even with another track
    // selected.
    EXPECT_EQ(sim.store().getString("level1Unlocked", ""), "true");
}

TEST(LevelNodes, TheRingGoesUnderTheNodeOfTheStoredLevelsRealLevel) {
    // The stored level counts across all tracks and there are 16 nodes, so the node is (level - 1)
    // % 16 + 1: 32 gives 16, 19 gives 3 and 1 gives 1.
    for (const auto& [levels, node] : std::vector<std::pair<int, int>>{{32, 16}, {19, 3}, {1, 1}}) {
        sim::Sim sim;
        sim.store().setInt("levels", levels);
        auto ringObject = engine::Object::create("CurrentRing");
        auto& ring = ringObject->addComponent<ringLocation>();
        for (int i = 1; i <= 16; ++i) ring.levels.emplace_back(&spawnAt("Node" + std::to_string(i), {i * 10.f, 0.f, 0.f}));
        // No frame runs after this, so the ring finds its node while being spawned; the stored
        // level and the list of nodes must both be ready before.
        engine::Object& placed = engine::spawn(std::move(ringObject));
        EXPECT_EQ(placed.parent(), sim.find("Node" + std::to_string(node))) << levels;
        EXPECT_EQ(placed.transform().localPosition(), glm::vec3(4.035f, 0.f, 3.63f)) << levels;
    }
}

TEST(MissionCameraTest, ItStandsItsDistanceBehindTheHelperLookingAtIt) {
    sim::Sim sim;
    engine::Object& helper = spawnAt("CamHelper", {5.f, 2.f, 30.f});
    helper.transform().setEulerAngles({0.f, 90.f, 0.f});  // facing +x
    auto& camera = sim::spawnWith<missionCamera>("MissionCamera");
    camera.distance = 8;
    sim.frames(1);
    // The helper at x = 5 faces +x, so 8 behind it is x = 5 - 8 = -3, with height and depth
    // unchanged.
    EXPECT_NEAR(glm::length(camera.transform().position() - glm::vec3(-3.f, 2.f, 30.f)), 0.f, 1e-4);
    EXPECT_NEAR(glm::dot(camera.transform().forward(), glm::vec3(1.f, 0.f, 0.f)), 1.f, 1e-4);
}

TEST(BackFromMenuTest, BackFromALevelTheBikeSelectionGivesWayToLevelSelection) {
    for (const bool back : {true, false}) {
        sim::Sim sim;
        // A static flag that outlives each simulation, so both rounds set it themselves before the
        // component exists.
        bikeSelection::backToMode = back;
        // Starts from stopped time, so the test can tell whether the way back sets it running
        // again; without the flag it must stay at 0.
        engine::Time::setTimeScale(0.f);
        engine::Object& canvas = spawnAt("BikeSelectionCanvas", {});
        engine::Object& model = spawnAt("BikeSelectionModel", {});
        engine::Object& levels = spawnAt("LevelSelection", {});
        levels.setActive(false);
        auto& component = sim::spawnWith<BackFromMenu>("BackFromMenu");
        component.bikeSelectionCanvas = &canvas;
        component.bikeSelectionModel = &model;
        component.levelSelectionMode = &levels;
        sim.frames(1);
        EXPECT_EQ(canvas.activeSelf(), !back);
        EXPECT_EQ(model.activeSelf(), !back);
        EXPECT_EQ(levels.activeSelf(), back);
        EXPECT_EQ(engine::Time::timeScale(), back ? 1.f : 0.f);
    }
}

}  // namespace
