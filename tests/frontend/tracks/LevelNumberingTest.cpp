/*
 * Checks the folding of positive global level numbers into real levels 1 to 16, and the rival's
 * distance, which shrinks with the stored level.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "frontend/tracks/levelScript.h"
#include "support/Sim.h"

namespace {

TEST(LevelNumbering, RealLevelOfAGlobalNumber) {
    const std::pair<int, int> cases[] = {
        {1, 1}, {15, 15}, {16, 16}, {17, 1}, {32, 16}, {33, 1}, {95, 15}, {96, 16},
        {0, 16},  // no "levels" key plays as real level 16
        {-1, -1}, {-16, 16},
    };
    for (const auto& [global, real] : cases) EXPECT_EQ(levelScript::GetRealLevel(global), real) << global;
}

TEST(LevelNumbering, RivalDistanceByTheStoredLevel) {
    sim::Sim sim;
    EXPECT_EQ(levelScript::GetLevelEnemyDistance(), 100);  // "levels" missing
    // Every second level takes off a metre: 4 gives 100 - 4 / 2 = 98 and 96 gives 52. At 102 the
    // sum would be 49, but the distance stops at 50.
    const std::pair<int, int> cases[] = {{1, 100}, {2, 99}, {3, 99}, {4, 98}, {96, 52}, {101, 50}, {102, 50}, {150, 50}};
    for (const auto& [levels, metres] : cases) {
        sim.store().setInt("levels", levels);
        EXPECT_EQ(levelScript::GetLevelEnemyDistance(), metres) << levels;
    }
}

}  // namespace
