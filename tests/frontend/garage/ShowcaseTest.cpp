// The lobby's showcase and camera: the model grid, the viewpoints asked for and the clips played on
// arrival, a new viewpoint asked for mid-glide, the drag orbit's pitch limits and the windows that
// take the drag away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "framework/windows/UIMainController.h"
#include "frontend/garage/GarageHarness.h"
#include "frontend/garage/GarageManager.h"
#include "frontend/garage/ShopCameraRotate.h"

namespace {

using garagetest::GarageSim;

// Bike first, then rider: the order in which shownModels lists them, so its result can be compared
// with a fixed vector.
const char* const kModels[] = {"SuperBike_TallRider", "SuperBike_FatRider", "ClassicBike_TallRider",
                               "ClassicBike_FatRider"};

// Empty when no model is shown, and longer than one if an old model was not hidden when a new one
// appeared.
std::vector<std::string> shownModels(GarageSim& sim) {
    std::vector<std::string> out;
    for (const char* name : kModels)
        if (sim.shown(name)) out.push_back(name);
    return out;
}

// Looked up at each call, because every test builds a garage, and with it a main camera, of its
// own.
engine::Transform& camera() { return engine::Camera::main()->transform(); }
ShopCameraRotate& rig() { return *ShopCameraRotate::Instance; }
// Signed, so that a camera looking up by 20 degrees reads as -20 and not as 340; the limits are
// compared on this scale.
float pitch() { return engine::math::deltaAngle(0.f, camera().eulerAngles().x); }
glm::vec3 at(const engine::Ref<engine::Object>& viewpoint) { return viewpoint->transform().position(); }

// The clip the model shown is playing, or "".
std::string playing(GarageSim& sim) {
    for (const char* name : kModels) {
        engine::Object* model = sim.find(name);
        // A model that is not found is skipped, but one that is found must have an Animation,
        // since the pointer is used unchecked.
        if (!model) continue;
        auto* clips = model->getComponent<engine::Animation>();
        for (const char* clip : {"drive-kick1", "drive-kick2", "atk_cold_R_axe", "atk_cold_L_axe", "atk_cold_R_stick",
                                 "atk_cold_L_stick", "atk_show_01", "atk_show_02"})
            if (clips->isPlaying(clip)) return clip;
    }
    return "";
}

TEST(Showcase, ExactlyTheModelOfTheBikeAndRiderStandsOnTheStand) {
    struct Case {
        int bike, rider;
        std::vector<std::string> shown;
    };
    // The last three rows have a bike or rider number outside 0 and 1, for which no model may be
    // left standing.
    const Case cases[] = {
        {0, 0, {"SuperBike_TallRider"}},   {0, 1, {"SuperBike_FatRider"}}, {1, 0, {"ClassicBike_TallRider"}},
        {1, 1, {"ClassicBike_FatRider"}},  {2, 0, {}},                     {0, 2, {}},
        {-1, 1, {}},
    };
    GarageSim sim;
    sim.open();
    GarageManager& garage = *GarageManager::instance;
    // All rows run on one garage, so each call must also hide the model of the row before.
    for (const Case& c : cases) {
        garage.Show3DModel(c.bike, c.rider);
        EXPECT_EQ(shownModels(sim), c.shown) << c.bike << " " << c.rider;
        // Hidden models are checked as well: each call puts the whole list back to the default
        // place, not just the model shown.
        for (const auto& model : garage._3dWeaponList)
            EXPECT_EQ(model->transform().position(), garage.defaultPos) << c.bike << " " << c.rider;
    }
}

TEST(Showcase, TheEquippedBikeAndRiderShowWheneverTheShowcaseIsEnabledUnlessTheBikeIsHidden) {
    GarageSim sim;
    // None of these is the value of a new player, so the line below can only come from the stored
    // keys.
    sim.set({{"weapon", "11"}, {"FirstWeapon", 2}, {"riderSelect", 1}, {"bikeColor", "blue"}, {"shirtColor", "shirt7"},
             {"batSelect", 8}, {"pistolSelect", 8}});
    sim.open();
    EXPECT_EQ(sim.showcase(), "showcase ClassicBike_FatRider: bike harleyblue, rider shirt7, carries hugeAxe rocket rocketLauncher");
    // The leaderboard hides the garage; the level panel shows it without the bike.
    sim.press("Button_Rank");
    EXPECT_EQ(sim.showcase(), "showcase none");
    sim.press("Button_LeaderBoardBack");
    sim.press("Button_Home");
    EXPECT_EQ(shownModels(sim), std::vector<std::string>{"ClassicBike_FatRider"});
    sim.press("Button_Map");
    // The root stays active under the level panel, so the missing bike is hidden by itself and not
    // along with its parent.
    EXPECT_TRUE(sim.shown("GarageRoot"));
    EXPECT_TRUE(shownModels(sim).empty());
    // Enabled again while the bike is to stay hidden, the showcase hides every model.
    engine::Object& root = *sim.find("GarageRoot");
    // Off and on again runs the showcase's enabling step, which elsewhere shows the equipped
    // model. It has to respect the hidden bike here.
    root.setActive(false);
    root.setActive(true);
    EXPECT_TRUE(shownModels(sim).empty());
    sim.press("Button_MapBack");
    EXPECT_EQ(shownModels(sim), std::vector<std::string>{"ClassicBike_FatRider"});
}

TEST(Showcase, TheCameraServesTheFirstViewpointAskedForAndPlaysItsArrivalClip) {
    struct Case {
        const char* what;
        // The request to be served first stands last in the list and the one that must wait stands
        // first, so it is the priority that decides and not the order of setting.
        std::vector<bool*> flags;
        // The flags are static and have plain addresses, but the viewpoints belong to the rig of
        // one garage. A pointer to member lets the table exist before any garage does.
        engine::Ref<engine::Object> ShopCameraRotate::*viewpoint;
        // The clip is chosen from several for the shop and lobby, so any of the six passes; the
        // map's "" stands for no clip playing.
        std::vector<std::string> clips;  // one of them plays on arrival
    };
    const std::vector<std::string> idle = {"drive-kick1",    "drive-kick2",      "atk_cold_R_axe",
                                           "atk_cold_L_axe", "atk_cold_R_stick", "atk_cold_L_stick"};
    const Case cases[] = {
        {"shop before all", {&ShopCameraRotate::rotateToMapCamera, &ShopCameraRotate::rotateToShopCamera},
         &ShopCameraRotate::shopCameraTransform, idle},
        {"lobby before the weapons", {&ShopCameraRotate::rotateToThermalWeaponCamera, &ShopCameraRotate::rotateToLobbyCamera},
         &ShopCameraRotate::lobbyCameraTransform, idle},
        {"melee weapon before gun", {&ShopCameraRotate::rotateToThermalWeaponCamera, &ShopCameraRotate::rotateToColdWeaponCamera},
         &ShopCameraRotate::coldWeaponCameraTransform, {"atk_show_01"}},
        {"gun before map", {&ShopCameraRotate::rotateToMapCamera, &ShopCameraRotate::rotateToThermalWeaponCamera},
         &ShopCameraRotate::thermalWeaponCameraTransform, {"atk_show_02"}},
        {"map", {&ShopCameraRotate::rotateToMapCamera}, &ShopCameraRotate::mapCameraTransform, {""}},
    };
    for (const Case& c : cases) {
        GarageSim sim;
        sim.open();
        // All flags are set before a frame runs, so the camera finds them together.
        for (bool* flag : c.flags) *flag = true;
        bool* served = c.flags.back();
        // The rig clears a flag when it arrives, which makes the cleared flag the sign of arrival;
        // five seconds is the limit.
        ASSERT_TRUE(sim.runUntil([&] { return !*served; }, 5.f)) << c.what;
        EXPECT_LT(glm::distance(camera().position(), at(rig().*c.viewpoint)), ShopCameraRotate::kArrivalDistance) << c.what;
        const std::string clip = playing(sim);
        EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), clip), c.clips.end()) << c.what << ": " << clip;
        // The other flag stays set, to be served next.
        if (c.flags.size() > 1) {
            // Skipped for the map row, where first and last are the same flag and it has just been
            // cleared.
            EXPECT_TRUE(*c.flags.front()) << c.what;
        }
        // Being static, the flags outlive this garage, and the request still waiting could steer
        // the camera of the next row.
        for (bool* flag : c.flags) *flag = false;
    }
}

TEST(Showcase, TheWeaponTabsGlideToTheShownBikesWeaponViewpoints) {
    GarageSim sim;
    // The Classic Bike is owned but the Super Bike is still the one shown, so the first tab must
    // use the heavy bike's viewpoint.
    sim.openGarage({{"weapon", "11"}});
    sim.tab(5);
    EXPECT_EQ(playing(sim), "atk_show_01");
    EXPECT_LT(glm::distance(camera().position(), at(rig().heavyBikeWeaponCamera)), ShopCameraRotate::kArrivalDistance);
    sim.tab(1);
    // The click puts the Classic Bike on the stand, and the next weapon tab must follow the bike
    // now shown.
    sim.press("Classic Bike");
    sim.tab(6);
    EXPECT_EQ(playing(sim), "atk_show_02");
    EXPECT_LT(glm::distance(camera().position(), at(rig().harleyBikeThermalWeaponCamera)),
              ShopCameraRotate::kArrivalDistance);
}

TEST(Showcase, ANewViewpointAskedForMidGlideIsGlidedToFromWhereTheCameraIs) {
    GarageSim sim;
    sim.open();
    sim.press("Button_Shop");
    // Few enough frames to be still on the way; the check on the distance below stops the test if
    // that no longer holds.
    sim.frames(8);
    const glm::vec3 midway = camera().position();
    const glm::vec3 shop = at(rig().shopCameraTransform);
    const glm::vec3 cold = at(rig().coldWeaponCameraTransform);
    ASSERT_GT(glm::distance(midway, shop), 0.5f) << "still gliding";
    // Pressed by the button's own name, because after sim.tab the camera has already arrived and
    // there would be no glide left to watch.
    sim.press("Tab_5");
    // The old request is dropped at once. Left set, it would win, as the shop is served before the
    // melee weapon.
    EXPECT_FALSE(ShopCameraRotate::rotateToShopCamera);
    // Each step closes on the melee weapon viewpoint from the last place, never passing by the shop's.
    float gap = glm::distance(camera().position(), cold);
    float nearestShop = glm::distance(camera().position(), shop);
    // The strict check inside also ends the loop if the camera stops moving. The gap test lets the
    // loop finish when the camera lands exactly on the viewpoint, from where it cannot get closer.
    while (ShopCameraRotate::rotateToColdWeaponCamera && gap > 0.f) {
        sim.frames(1);
        const float now = glm::distance(camera().position(), cold);
        ASSERT_LT(now, gap);
        gap = now;
        nearestShop = std::min(nearestShop, glm::distance(camera().position(), shop));
    }
    EXPECT_LT(gap, ShopCameraRotate::kArrivalDistance);
    // The smallest distance over the whole glide, so passing by the shop between two other places
    // would be noticed.
    EXPECT_GT(nearestShop, 0.5f);
}

// A finger pressed on the showcase, moved by `step` screen points a frame for `frames` frames.
void drag(GarageSim& sim, glm::vec2 step, int frames) {
    // Starts at the middle of the screen; a step of zero makes this a finger held still.
    glm::vec2 finger{engine::Screen::width() / 2.f, engine::Screen::height() / 2.f};
    engine::Input::touchBegin(0, finger);
    // A frame of its own for the press, so that the first move is seen as a move of a finger
    // already down.
    sim.frames(1);
    for (int i = 0; i < frames; ++i) {
        finger += step;
        engine::Input::touchMove(0, finger);
        sim.frames(1);
    }
    engine::Input::touchEnd(0);
    // Lets the rig see the release, after which isDraging must be false.
    sim.frames(1);
}

TEST(Showcase, ADragTurnsTheCameraRoundTheModelWithinThePitchLimits) {
    struct Case {
        const char* what;
        float startPitch;  // turned to before the press
        glm::vec2 step;
        float pitchAfter;
    };
    // The limits are 10 and 30 degrees. In the last two rows the finger does not move, yet the
    // press alone brings the camera inside them: 50 comes down to 30, and -20 comes up to 10.
    const Case cases[] = {
        {"dragged down far", 20.f, {0.f, -8.f}, 30.f},
        {"dragged up far", 20.f, {0.f, 8.f}, 10.f},
        {"held above the limit", 50.f, {0.f, 0.f}, 30.f},
        // Read signed, a camera looking up sits below the lower limit, not far above the upper one.
        {"held below the limit", -20.f, {0.f, 0.f}, 10.f},
    };
    for (const Case& c : cases) {
        GarageSim sim;
        sim.open();
        const glm::vec3 centre = rig().middleRo->transform().position();
        // Turns by the difference between the wanted and the present pitch, about the model's
        // centre, so the distance to it is kept.
        camera().rotateAround(centre, camera().right(), c.startPitch - pitch());
        ASSERT_NEAR(pitch(), c.startPitch, 0.01f) << c.what;
        const float distance = glm::distance(camera().position(), centre);
        // At 8 points a frame this is 4800 points, far more than the limits let the camera follow.
        drag(sim, c.step, 600);
        EXPECT_NEAR(pitch(), c.pitchAfter, 0.1f) << c.what;
        EXPECT_NEAR(camera().localEulerAngles().z, 0.f, 0.01f) << c.what << ": no roll";
        EXPECT_NEAR(glm::distance(camera().position(), centre), distance, 0.01f) << c.what << ": round the model";
    }
    // Sideways, it turns round the model about the vertical.
    GarageSim sim;
    sim.open();
    const float yaw = camera().eulerAngles().y;
    drag(sim, {-20.f, 0.f}, 60);
    // The difference is taken as an angle, so crossing from 359 to 1 degrees counts as 2. Only its
    // size matters here, not the side.
    EXPECT_GT(std::abs(engine::math::deltaAngle(yaw, camera().eulerAngles().y)), 5.f);
    EXPECT_FALSE(rig().isDraging);
}

TEST(Showcase, NoDragTurnsTheCameraUnderTheLeaderboardOrTheProfileOrWithoutTheBike) {
    struct Case {
        const char* what;
        const char* button;
    };
    const Case cases[] = {{"the profile", "Button_Profile"}, {"the leaderboard", "Button_Rank"}, {"the level panel", "Button_Map"}};
    for (const Case& c : cases) {
        GarageSim sim;
        sim.open();
        sim.press(c.button);
        // The button may have started a glide, and the exact comparison below would take its
        // movement for a drag.
        sim.seconds(3.f);  // any glide ends
        const glm::vec3 before = camera().position();
        drag(sim, {-20.f, -5.f}, 30);
        EXPECT_EQ(camera().position(), before) << c.what;
    }
    // Over home the same drag turns it.
    GarageSim sim;
    sim.open();
    const glm::vec3 before = camera().position();
    drag(sim, {-20.f, -5.f}, 30);
    // The counterpart to the cases above: the same finger does move the camera here, so they did
    // not pass merely because the drag has no effect.
    EXPECT_GT(glm::distance(camera().position(), before), 0.1f);
}

}  // namespace
