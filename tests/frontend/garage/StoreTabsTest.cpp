// The garage's store tabs: what each tab shows, its side button and viewpoint, the paints of the
// selected bike, the arrows past the last tab, the outfit on all four models, exit and play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/windows/UIMainController.h"
#include "frontend/garage/GarageHarness.h"
#include "frontend/garage/dressers/EquipmentParts.h"
#include "frontend/garage/ShopCameraRotate.h"
#include "frontend/garage/storeBtnHandlers.h"

namespace {

using garagetest::GarageSim;

// Garage checks that press buttons by name in a simulated game and read back the visible panels,
// the camera flags, the counter text and the side buttons. This list is the set of names those
// readings look at, and its order is the order in which they are reported. The selected tab and
// the camera flags live in statics shared by the whole garage, so each test builds its own
// GarageSim and opens the garage before it presses anything.
const char* const kPanels[] = {"bikeSelectPanel", "riderPanel", "heavybikeColorPanel", "harleybikeColorPanel",
                               "shirtPanel", "batPanel", "pistolPanel", "salesPanel", "bikeSpecs", "riderSpecs",
                               "skinSpecs", "batSpecs", "weaponSpecs", "BikeTurntable", "RiderSpotlight",
                               "ColdWeaponRack", "ThermalWeaponRack", "SalesCrate"};

// Names come out in kPanels order, whatever order they were opened in, so an expected list must
// keep that order too. A panel missing from kPanels goes unnoticed here.
std::vector<std::string> shownPanels(GarageSim& sim) {
    std::vector<std::string> out;
    for (const char* name : kPanels)
        if (sim.shown(name)) out.push_back(name);
    return out;
}

// The local x is the offset from the button's parent, so a button at rest reads 0 wherever the
// column stands on the screen.
float sideX(GarageSim& sim, int tab) { return sim.find("Tab_" + std::to_string(tab))->transform().localPosition().x; }

// The weapon flags are asked before the shop flag, so a weapon view wins if both are set. The
// empty string means that none of these three is set; the lobby and map flags are not looked at.
std::string viewpoint() {
    if (ShopCameraRotate::rotateToColdWeaponCamera) return "melee";
    if (ShopCameraRotate::rotateToThermalWeaponCamera) return "gun";
    if (ShopCameraRotate::rotateToShopCamera) return "shop";
    return "";
}

// All seven cases run in one garage, so each starts from what the case before it left. Passing
// through tab 2 first gives them a common starting point.
TEST(StoreTabs, EachTabShowsItsListStatsAndShowcaseObjectsMarksItsButtonAndMovesTheCamera) {
    struct Case {
        int tab;
        std::vector<std::string> shown;
        const char* camera;
    };
    // The lists are in kPanels order, or the comparison fails: for tab 5 the panel, then the
    // stats, then the rack. Tab 3 expects the heavy bike's paints alone, which is the list of bike
    // 1.
    const Case cases[] = {
        {1, {"bikeSelectPanel", "bikeSpecs", "BikeTurntable"}, "shop"},
        {2, {"riderPanel", "riderSpecs", "RiderSpotlight"}, "shop"},
        {3, {"heavybikeColorPanel"}, "shop"},
        {4, {"shirtPanel", "skinSpecs"}, "shop"},
        {5, {"batPanel", "batSpecs", "ColdWeaponRack"}, "melee"},
        {6, {"pistolPanel", "weaponSpecs", "ThermalWeaponRack"}, "gun"},
        {7, {"salesPanel", "SalesCrate"}, "shop"},
    };
    GarageSim sim;
    // The stored count of 1 is the left number of both counters below: 1/25 for the one rider and
    // 1/99 for unlocking everything.
    sim.openGarage({{"AccumulateWatchedVideo", 1}});
    for (const Case& c : cases) {
        // From a locked item on offer, so the switch shows it takes the offer away.
        sim.press("Tab_2");
        sim.press("fatRider");
        // The price must be up before the switch; otherwise the later check that it is gone would
        // pass without the tab having done anything.
        ASSERT_TRUE(sim.coinPrice());
        ASSERT_EQ(sim.counter(), "1/25\nUnlock It");
        sim.press("Tab_" + std::to_string(c.tab));
        EXPECT_EQ(shownPanels(sim), c.shown) << "tab " << c.tab;
        EXPECT_EQ(viewpoint(), c.camera) << "tab " << c.tab;
        EXPECT_FALSE(sim.coinPrice()) << "tab " << c.tab;
        EXPECT_EQ(sim.counter(), "1/99\nUnlock All") << "tab " << c.tab;
        // The side button slides out in 0.15 s; the others slide back.
        sim.seconds(0.15f);
        // One frame beyond the 0.15 s lets the slide take its last step, as the positions are
        // compared with the exact end values.
        sim.frames(1);
        for (int tab = 1; tab <= 7; ++tab) {
            // All seven buttons are checked, not just the pressed one, so a button that stays out
            // after another tab is chosen also fails.
            EXPECT_FLOAT_EQ(sideX(sim, tab), tab == c.tab ? storeBtnHandlers::kMarkedX : 0.f) << "tab " << c.tab << ": " << tab;
            const auto* image = sim.find("Tab_" + std::to_string(tab))->getComponent<engine::Image>();
            EXPECT_EQ(image->sprite(), tab == c.tab ? "TabSelected" : "TabNormal") << "tab " << c.tab << ": " << tab;
        }
    }
}

// The paints list is chosen when the tab is pressed, from the bike stored at that time. Example
// for bike 1: the heavy list shows, it stays when bike 3 is stored and the tab is pressed again,
// and it is gone after going to tab 4 and back.
TEST(StoreTabs, ThePaintsTabShowsTheSelectedBikesPaintsOnly) {
    for (int selected : {1, 2}) {
        GarageSim sim;
        sim.openGarage({{"weapon", "11"}, {"FirstWeapon", selected}});
        sim.press("Tab_3");
        EXPECT_EQ(sim.shown("heavybikeColorPanel"), selected == 1) << selected;
        EXPECT_EQ(sim.shown("harleybikeColorPanel"), selected == 2) << selected;
        // A bike outside the catalogue leaves the lists as they were.
        sim.store().setInt("FirstWeapon", 3);
        sim.press("Tab_3");
        EXPECT_EQ(sim.shown("heavybikeColorPanel"), selected == 1) << selected;
        EXPECT_EQ(sim.shown("harleybikeColorPanel"), selected == 2) << selected;
        // Tab 4 takes the paints away, and coming back with bike 3 stored brings neither list in.
        // The shirts go as well, so leaving a tab hides its list even when the new tab has none to
        // show.
        sim.press("Tab_4");
        sim.press("Tab_3");
        EXPECT_FALSE(sim.shown("heavybikeColorPanel")) << selected;
        EXPECT_FALSE(sim.shown("harleybikeColorPanel")) << selected;
        EXPECT_FALSE(sim.shown("shirtPanel")) << selected;
    }
}

// The tab number goes on counting past the last tab. Traced: 7, then 8 and 9 by the right arrow,
// back to 8 and 7 by the left one, and 6 at the last press, which is the pistol tab.
TEST(StoreTabs, TheArrowsStepThroughTheTabsAndPastTheLastChangeNothing) {
    GarageSim sim;
    sim.openGarage();
    sim.press("Button_NextTab");
    EXPECT_TRUE(sim.shown("riderPanel"));
    sim.press("Tab_7");
    sim.press("infinityBullet");
    ASSERT_EQ(sim.counter(), "0/99\nUnlock It");
    const std::vector<std::string> before = shownPanels(sim);
    sim.press("Button_NextTab");
    EXPECT_EQ(storeBtnHandlers::Instance->characteristicNumber, 8);
    EXPECT_EQ(shownPanels(sim), before);
    // A step past the last tab leaves the panels alone but still drops the picked item, so the
    // counter goes from that item's text back to the one for everything.
    EXPECT_EQ(sim.counter(), "0/99\nUnlock All");
    sim.press("Button_NextTab");
    sim.press("Button_PrevTab");
    EXPECT_EQ(shownPanels(sim), before);
    sim.press("Button_PrevTab");
    EXPECT_EQ(storeBtnHandlers::Instance->characteristicNumber, 7);
    sim.press("Button_PrevTab");
    EXPECT_TRUE(sim.shown("pistolPanel"));
}

TEST(StoreTabs, TheOutfitShownGoesOnAllFourModelsWithEachBikesPaintNames) {
    GarageSim sim;
    sim.openGarage();
    sim.tab(3);
    sim.press("grey");
    sim.tab(5);
    sim.press("sword");
    // One press of "grey" gives two paint names: "heavygrey" on both SuperBike models and
    // "harleygrey" on both ClassicBike ones.
    const std::pair<const char*, const char*> models[] = {{"SuperBike_TallRider", "heavygrey"}, {"SuperBike_FatRider", "heavygrey"},
                                                          {"ClassicBike_TallRider", "harleygrey"},
                                                          {"ClassicBike_FatRider", "harleygrey"}};
    // Hidden models wear it too, until they show and dress from the equip keys.
    for (const auto& [model, paint] : models)
        EXPECT_EQ(sim.find("GarageRoot")->findChild(model)->getComponent<EquipmentParts>()->describeOutfit(),
                  std::string("bike ") + paint + ", rider shirt1, carries sword pistol")
            << model;
    // One field serves all four models, so it can hold only one of the two paint names, and it is
    // left with the ClassicBike one.
    EXPECT_EQ(storeBtnHandlers::Instance->bikeTexture, "harleygrey");
    EXPECT_EQ(storeBtnHandlers::Instance->bikerTexture, "shirt1");
}

TEST(StoreTabs, ExitLeadsBackToTheLobbyAndPlayOnToTheLevelPanel) {
    GarageSim sim;
    sim.openGarage();
    sim.press("Button_GarageExit");
    EXPECT_TRUE(UIMainController::instance->Stack().empty());
    EXPECT_TRUE(sim.shown("MainMenu"));
    EXPECT_TRUE(sim.shown("BottomPlane"));
    EXPECT_FALSE(sim.shown("MapLevelScr"));
    EXPECT_TRUE(ShopCameraRotate::rotateToLobbyCamera);
    // Zero is the number of a closed garage; opening it again below starts at tab 1, not at the
    // tab it was left on.
    EXPECT_EQ(storeBtnHandlers::Instance->characteristicNumber, 0);

    sim.press("Button_Shop");
    EXPECT_EQ(storeBtnHandlers::Instance->characteristicNumber, 1);
    sim.press("Button_GaragePlay");
    EXPECT_TRUE(UIMainController::instance->Stack().empty());
    EXPECT_TRUE(sim.shown("MapLevelScr"));
    EXPECT_FALSE(sim.shown("BottomPlane"));
    EXPECT_TRUE(ShopCameraRotate::rotateToMapCamera);
    // Leaving for the level panel must also clear the display, not just the window stack.
    EXPECT_EQ(sim.showcase(), "showcase none");
}

}  // namespace
