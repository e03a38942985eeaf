// The ride's toast panel: warnings before information, the reward count-up and its payment,
// the time a toast stays up, and the calls it ignores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/toasts/MessagePlane.h"
#include "support/Sim.h"

namespace {

sim::SimOptions inScene(const char* scene) {
    sim::SimOptions options;
    options.scene = scene;
    return options;
}

class Toasts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MessagePlane::Instance);
        sim.frames(1);
    }
    MessagePlane& panel() { return *MessagePlane::Instance; }
    bool messageShown() { return sim.find(MessagePlane::kMessagePlane) != nullptr; }
    bool rewardShown() { return sim.find(MessagePlane::kRewardPlane) != nullptr; }
    std::string message() { return sim.text(MessagePlane::kMessageText).value_or(""); }
    engine::Color messageColour() {
        return sim.find(MessagePlane::kMessageText)->getComponent<engine::Text>()->color();
    }

    // The messages in the order they came up, frame by frame, until the panel is idle.
    std::vector<std::string> shownInOrder(float seconds) {
        std::vector<std::string> order;
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            sim.frames(1);
            if (!messageShown()) continue;
            const std::string now = message() + (messageColour() == engine::Color{1.f, 1.f, 1.f, 1.f} ? " (white)" : " (yellow)");
            if (order.empty() || order.back() != now) order.push_back(now);
        }
        return order;
    }

    // The reward texts, one per frame, from the frame the box comes up until it stops changing.
    std::vector<std::string> countUp() {
        std::vector<std::string> steps;
        for (int i = 0; i < 300; ++i) {
            sim.frames(1);
            if (!rewardShown()) continue;
            const std::string now = sim.text(MessagePlane::kRewardText).value_or("");
            if (!steps.empty() && steps.back() == now) break;
            steps.push_back(now);
        }
        return steps;
    }

    sim::Sim sim{inScene("desert")};
};

TEST_F(Toasts, AWarningQueuedMeanwhileComesBeforeTheRemainingInformation) {
    panel().ShowInformation("first", 0, 1.f);
    panel().ShowInformation("second", 0, 1.f);
    ASSERT_TRUE(sim.runUntil([&] { return messageShown(); }, 1.f));  // the first is up
    panel().ShowWarning("Out Of Range", 0, 1.f);
    EXPECT_EQ(shownInOrder(6.f),
              (std::vector<std::string>{"first (white)", "Out Of Range (yellow)", "second (white)"}));
    EXPECT_FALSE(messageShown());
}

TEST_F(Toasts, AWarningStaysUpItsTimeThenFadesOut) {
    panel().ShowWarning("Miss Target", 0, 2.f);
    int framesUp = 0;
    for (int i = 0; i < 400 && (framesUp == 0 || messageShown()); ++i) {
        sim.frames(1);
        if (messageShown()) ++framesUp;
    }
    // 2 s of display and the 0.5 s closing animation.
    EXPECT_NEAR(framesUp / 60.f, 2.5f, 0.1f);
}

TEST_F(Toasts, ARewardCountsUpInStepsOfHundredsTensAndOnesThenIsPaid) {
    sim.store().setInt("PlayerMoney", 40);
    panel().ShowInformation("", 250, 2.f);
    const std::vector<std::string> steps = countUp();
    EXPECT_EQ(steps, (std::vector<std::string>{"100", "200", "210", "220", "230", "240", "241", "242", "243", "244",
                                               "245", "246", "247", "248", "249", "250"}));
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 290);
    EXPECT_EQ(sim.store().getInt("SavedDataVersion"), 1);
    EXPECT_FALSE(messageShown());  // a reward without a message shows only the reward box
}

TEST_F(Toasts, CountUpStepsForSmallAndNegativeRewards) {
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {10, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {11, {"10", "11"}},
        {-120, {"-100", "-110", "-111", "-112", "-113", "-114", "-115", "-116", "-117", "-118", "-119", "-120"}},
    };
    for (const auto& [reward, expected] : cases) {
        panel().ShowInformation("", reward, 0.1f);
        EXPECT_EQ(countUp(), expected) << reward;
        sim.seconds(1.f);  // the box flies off before the next one
    }
    // 9 + 10 + 11 paid in, then 120 taken out of the 30: never below 0.
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 0);
}

TEST_F(Toasts, CallsWithNothingToShowAreIgnored) {
    panel().ShowWarning("", 0, 2.f);
    panel().ShowWarning("no time", 0, 0.f);
    panel().ShowWarning("negative", 0, -1.f);
    panel().ShowInformation("", 0, 2.f);
    panel().ShowInformation("no time", 50, 0.f);
    sim.seconds(1.f);
    EXPECT_FALSE(messageShown());
    EXPECT_FALSE(rewardShown());
    EXPECT_EQ(sim.store().getInt("SavedDataVersion"), 0);
}

}  // namespace
