// Our other games as a player meets them through the runner: the pop-up, the more-games page, the
// rotating icon, and the cache the first run seeds.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using PromotionScript = sim::RunnerProcess;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(PromotionScript, SpaceShowsThePopUpItsDownloadOpensThePageAndTheIconTurnsEveryFiveSeconds) {
    const auto r = play(
        "wait 6\n"
        "expect scene Start\n"
        "show\n"
        "wait 5\n"
        "show\n"
        "key space\n"
        "frames 2\n"
        "tap Button_DownLoad\n"
        "show\n"
        "tap Button_CloseWeb\n"
        "show\n");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.out.find("picture AdsPromotionIcon \"canyon_drift\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("picture AdsPromotionIcon \"harbor_tow\""), std::string::npos) << r.out;
    EXPECT_EQ(count(r.out, "web view: https://moregames.bikegame.example/"), 1u) << r.out;
    EXPECT_EQ(count(r.out, "button Button_CloseWeb (can press)"), 1u) << r.out;

    // The first run seeds the cache with the shipped texts, as they are.
    const std::filesystem::path assets = BIKEGAME_SOURCE_ASSETS;
    EXPECT_EQ(fileText(data_ / "Cache/JsonData/HighlyPromotionLocalJson.txt"), fileText(assets / "HighlyPromotionLocalJson.json"));
    EXPECT_EQ(fileText(data_ / "Cache/JsonData/CommmonPromotionLocalJson.txt"), fileText(assets / "CommmonPromotionLocalJson.json"));
}

TEST_F(PromotionScript, AfterARideAndBackThereIsOnePageAndTheListsWereLoadedOnce) {
    const auto r = run("-v play -",
                       "wait 6\n"
                       "tap Button_DailyClose\n"
                       // The level panel, then its level.
                       "tap Button_Play\n"
                       "tap Button_Play\n"
                       "wait 6\n"
                       "expect scene desert\n"
                       // Home from the pause window, live once the intro sweep has flown.
                       "wait 6.2\n"
                       "tap Button_Pause\n"
                       "tap Button_Menu\n"
                       "frames 3\n"
                       "expect scene Start\n"
                       "show\n");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(count(r.err, "HighlyPromotionLocalJson.txt loaded"), 1u) << r.err;
    EXPECT_EQ(count(r.err, "CommmonPromotionLocalJson.txt loaded"), 1u) << r.err;
    EXPECT_EQ(count(r.out, "canvas MoreGamesControllerFull"), 1u) << r.out;
}

}  // namespace
