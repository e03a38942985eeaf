/*
 * Checks how a slider limits, rounds and reports its value. The fixture keeps the values its
 * listener hears in heard, so tests can compare what is stored with what was announced. The rule
 * behind them is that an event follows a real change of the stored value and not each call of a
 * setter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/ui/Slider.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

namespace {

class UiSlider : public ::testing::Test {
protected:
    sim::Sim sim;
    engine::Slider& slider = uitest::widget(uitest::canvas("Canvas"), "Slider").addComponent<engine::Slider>();
    std::vector<float> heard;

    void SetUp() override {
        slider.onValueChanged.addListener([this](float v) { heard.push_back(v); });
    }
};

TEST_F(UiSlider, KeepsTheValueWithinItsLimitsAndTellsOnlyChanges) {
    struct Step {
        float set;
        float value;
    };
    // Six steps give four events: the second 0.5 and the -1, which is cut to the 0 already there,
    // change nothing. NaN becomes the lower limit.
    const Step steps[] = {
        {0.5f, 0.5f}, {0.5f, 0.5f}, {-2.f, 0.f}, {-1.f, 0.f}, {7.f, 1.f},
        {std::numeric_limits<float>::quiet_NaN(), 0.f},
    };
    for (const auto& s : steps) {
        slider.setValue(s.set);
        EXPECT_EQ(slider.value(), s.value) << s.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.f, 1.f, 0.f}));
    EXPECT_EQ(slider.normalizedValue(), 0.f);
}

TEST_F(UiSlider, WholeNumbersRoundHalvesToEven) {
    slider.setMaxValue(10.f);
    slider.setWholeNumbers(true);
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, where std::round would give 3 and 4.
    // 12 is cut to the maximum of 10.
    const std::pair<float, float> cases[] = {{2.5f, 2.f}, {3.5f, 4.f}, {3.4f, 3.f}, {12.f, 10.f}};
    for (const auto& [set, value] : cases) {
        slider.setValue(set);
        EXPECT_EQ(slider.value(), value) << set;
    }
}

TEST_F(UiSlider, NewLimitsMoveTheValueAndSaySo) {
    slider.setValue(0.8f);
    // Forget the 0.8, so that only the events caused by the new limits count.
    heard.clear();
    slider.setMaxValue(0.5f);
    EXPECT_EQ(slider.value(), 0.5f);
    slider.setMinValue(0.1f);  // the value is already inside
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));
}

TEST_F(UiSlider, WithoutNotifyMovesSilently) {
    slider.setValueWithoutNotify(0.3f);
    EXPECT_EQ(slider.value(), 0.3f);
    // The silent call already stored 0.3, so setting it again is no change and stays quiet.
    slider.setValue(0.3f);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
