/*
 * Puts three toggles into one group and switches them by code, by simulated taps and by the
 * group's own calls, then checks two records of the result. One is the on/off state of the cells,
 * read in cell order; the other is the list of changes their listeners heard, in the order they
 * arrived. GoogleTest makes a new fixture for each test, so both vectors start empty and SetUp
 * fills the grid anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::Object;
using engine::Toggle;

namespace {

// Three level cells in one group; every change a cell's listeners hear is written down.
class UiToggle : public ::testing::Test {
protected:
    // Stays first, because members are built in declaration order: the canvas and group below are
    // made inside a running simulation.
    sim::Sim sim;
    Object& root = uitest::canvas("Canvas");
    engine::ToggleGroup& group = uitest::widget(root, "Grid").addComponent<engine::ToggleGroup>();
    std::vector<Toggle*> cells;
    std::vector<std::string> heard;

    void SetUp() override {
        float x = -150.f;
        for (const char* name : {"Level1", "Level2", "Level3"}) {
            Object& cell = uitest::widget(group.object(), name, {x, 0.f});
            x += 150.f;
            uitest::face(cell);
            auto& t = cell.addComponent<Toggle>();
            t.setGroup(&group);
            t.onValueChanged.addListener([this, name](bool on) { heard.push_back(std::string(name) + (on ? "+" : "-")); });
            cells.push_back(&t);
        }
    }
    std::vector<bool> states() const {
        std::vector<bool> out;
        for (const Toggle* t : cells) out.push_back(t->isOn());
        return out;
    }
};

TEST_F(UiToggle, SwitchingOneOnSwitchesTheOthersOffAndKeepsTheLastOneOn) {
    cells[0]->setIsOn(true);
    cells[1]->setIsOn(true);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Level1+", "Level1-", "Level2+"}));

    // Without switch-off the group keeps its last toggle on, by code or by finger, and says nothing.
    heard.clear();
    // Refused because Level2 is the last one on. The tap below still returns true, since it
    // reached the cell although no state changed.
    cells[1]->setIsOn(false);
    EXPECT_TRUE(sim.tap("Level2"));
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(heard.empty());

    // A finger on another cell moves the selection.
    EXPECT_TRUE(sim.tap("Level3"));
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Level2-", "Level3+"}));
}

TEST_F(UiToggle, WithSwitchOffAllowedEveryToggleMayBeOff) {
    group.setAllowSwitchOff(true);
    ASSERT_TRUE(sim.tap("Level1"));
    ASSERT_TRUE(sim.tap("Level1"));
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group.anyTogglesOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"Level1+", "Level1-"}));
}

TEST_F(UiToggle, SettingTheSameValueOrWithoutNotifyTellsNobody) {
    cells[2]->setIsOn(false);  // already off
    cells[0]->setIsOnWithoutNotify(true);
    cells[1]->setIsOnWithoutNotify(true);  // still turns the first off, silently
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    // Level2 was switched on silently above, so this is no change and stays unheard.
    cells[1]->setIsOn(true);
    EXPECT_TRUE(heard.empty());

    group.setAllTogglesOff();  // even a group that keeps one on can be cleared on purpose
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Level2-"}));
}

TEST_F(UiToggle, ALockedCellIgnoresTheFinger) {
    cells[0]->setInteractable(false);
    EXPECT_FALSE(sim.tap("Level1"));
    EXPECT_FALSE(cells[0]->isOn());
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiToggle, ADestroyedCellLeavesTheGroup) {
    cells[0]->setIsOn(true);
    // The cells vector keeps the destroyed cell's pointer at index 0, so from here the test asks
    // the group and avoids states(), which would follow that pointer.
    engine::destroy(cells[0]->object());
    sim.frames(1);
    EXPECT_EQ(group.toggles().size(), 2u);
    cells[1]->setIsOn(true);
    EXPECT_EQ(group.activeToggles(), (std::vector<Toggle*>{cells[1]}));
}

}  // namespace
