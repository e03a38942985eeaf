// The promotion as the player meets it in the lobby: the promoted-game pop-up, the rotating icon,
// the more-games window and the loading window's promoted game, all leading to the more-games page.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/loading/LoadingGame.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/windows/UIGameController.h"
#include "framework/windows/UIMainController.h"
#include "framework/windows/UIWindowManager.h"
#include "framework/windows/UIWindowPanel.h"
#include "platform/Platform.h"
#include "services/promotion/AdHighlyRecommented.h"
#include "services/promotion/AdsPromotionIcon.h"
#include "services/promotion/MoreGameItem.h"
#include "ride/killrace/TimeChallengeController.h"
#include "services/promotion/MoreGamePlane.h"
#include "services/promotion/MoreGamesControllerFull.h"

namespace {

using namespace promotiontest;

class Lobby : public PromotionTest {
protected:
    // Today's login reward already claimed and the kill race turned down: no pop-up over the
    // lobby's promotion.
    void SetUp() override {
        bootToLobby(false, [this] {
            sim().store().setString("Day1Bonus", "true");
            TimeChallengeController::refuseTimes = TimeChallengeController::maxRefuseTimes;
        });
    }
    // Searched for on each call, because loading the lobby again replaces the pop-up and a kept
    // reference would dangle.
    AdHighlyRecommented& popUp() { return *engine::findObjectOfType<AdHighlyRecommented>(); }
    // Gives three kinds of answer: \"(none)\" when the object is missing, has no RawImage or is
    // not visible; an empty string when the image shows without a texture; otherwise the texture's
    // name.
    std::string picture(const char* name) {
        engine::Object* o = sim().find(name);
        auto* raw = o ? o->getComponent<engine::RawImage>() : nullptr;
        return raw && raw->isVisible() ? raw->texture() : "(none)";
    }
    // Needs both the platform's web view and the game's own screen around it, so a page left open
    // behind a closed screen does not count.
    bool pageShown() { return platform::webView().visible() && sim().find("WebScreen"); }
    // Makes one game per weight, named by position: games({5}) is a single \"Game 0\" with
    // \"icon0\" and weight 5.
    std::vector<HighlyPromotionGameInfo> games(const std::vector<int>& weights) {
        std::vector<HighlyPromotionGameInfo> list;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            HighlyPromotionGameInfo info;
            info.gameName = "Game " + std::to_string(i);
            info.highlyGameIconTexture.name = "icon" + std::to_string(i);
            info.showWeight = weights[i];
            list.push_back(info);
        }
        return list;
    }
};

TEST_F(Lobby, ThePopUpShowsWhenThePlayCountReachesTheIntervalOrWhenForced) {
    struct Case {
        int played, interval;
        bool force;
        bool shown;
        int playedAfter;
    };
    // Unforced, the pop-up shows once the play count is at or above the interval, and the count
    // returns to 0; an interval of 0 is met at once. Forced, it shows regardless and leaves the
    // count alone, so 1 of 2 stays 1.
    const Case cases[] = {
        {0, 0, false, true, 0}, {1, 2, false, false, 1}, {2, 2, false, true, 0},
        {5, 2, false, true, 0}, {0, 2, true, true, 0},   {1, 2, true, true, 1},
    };
    for (const Case& c : cases) {
        // Starts each case closed, as a pop-up left from the case before would look like one just
        // shown.
        popUp().HideAdHighlyRecommented();
        LoadingOnces::Instance->alreadyPlayTimes = c.played;
        manager().showInterval = c.interval;
        popUp().CheckIsShowAdHighlyRecommented(c.force);
        EXPECT_EQ(popUp().isShown(), c.shown) << c.played << " of " << c.interval << (c.force ? " forced" : "");
        EXPECT_EQ(LoadingOnces::Instance->alreadyPlayTimes, c.playedAfter) << c.played << " of " << c.interval;
    }
    // An empty list outweighs even the force flag, because there would be no game to draw.
    manager()._highlyPromotionGameList.clear();
    popUp().HideAdHighlyRecommented();
    popUp().CheckIsShowAdHighlyRecommented(true);
    EXPECT_FALSE(popUp().isShown()) << "no games, no pop-up";
}

TEST_F(Lobby, SpaceShowsThePopUpWhoseButtonsHideItOrOpenTheMoreGamesPage) {
    EXPECT_FALSE(popUp().isShown());
    sim().key(engine::Key::Space);
    sim().frames(1);
    ASSERT_TRUE(popUp().isShown());
    // The game is drawn at random, so the test accepts any of the three it can be.
    const std::string icon = picture("Image_App");
    EXPECT_TRUE(icon == "canyon_drift" || icon == "harbor_tow" || icon == "night_courier") << icon;
    EXPECT_TRUE(sim().tapAt(40.f, 40.f)) << "the backdrop takes the finger";
    EXPECT_TRUE(popUp().isShown()) << "and does nothing";
    EXPECT_TRUE(sim().tap("Button_Close"));
    EXPECT_FALSE(popUp().isShown());
    EXPECT_FALSE(pageShown());

    // The button and the picture do the same thing: the pop-up hides and the page opens. The page
    // is closed at the end of each round, so the next opener has to open it anew.
    for (const char* opener : {"Button_DownLoad", "Image_App"}) {
        popUp().CheckIsShowAdHighlyRecommented(true);
        ASSERT_TRUE(sim().tap(opener)) << opener;
        EXPECT_FALSE(popUp().isShown()) << opener;
        EXPECT_TRUE(pageShown()) << opener;
        EXPECT_EQ(platform::headlessWebView().currentUrl(), GameConfig::MoreGamesPageUrl);
        ASSERT_TRUE(sim().tap("Button_CloseWeb"));
        EXPECT_FALSE(pageShown()) << opener;
    }
}

TEST_F(Lobby, BackFromALevelEndTheLobbyWindowOffersThePopUp) {
    EXPECT_FALSE(popUp().isShown());
    platform::headlessAds().setInterstitialFill(false);
    // This flag marks the return from a finished level and must be set before the lobby loads,
    // since the lobby window looks at it as it opens.
    LoadingOnces::Instance->isShowAdsFromSettlement = true;
    LoadingScenesManager::GetInstance().LoadStartScene();
    sim().seconds(0.3f);
    ASSERT_EQ(sim().scene(), "Start");
    EXPECT_TRUE(popUp().isShown());
    EXPECT_TRUE(sim().tap("Button_DownLoad"));
    EXPECT_TRUE(pageShown());
}

TEST_F(Lobby, ThePopUpPicksByWeightWithinTheFirstEightAndShowsTheFirstGameWhenThePickFindsNone) {
    // The draw counts from 1 through the running sum of the weights. For {1, 1, 2} the sums are 1,
    // 2 and 4, so draw 1 finds index 0, draw 2 finds index 1, and draws 3 and 4 both find index 2.
    const std::vector<std::pair<std::int64_t, int>> draws = {{1, 0}, {2, 1}, {3, 2}, {4, 2}};
    for (const auto& [draw, index] : draws) EXPECT_EQ(LoadingGame::IndexOfDraw({1, 1, 2}, draw), index) << draw;

    std::map<std::string, int> seen;
    // Ten equal weights make a total of ten, but only the first eight games are searched, so draws
    // 9 and 10 find nothing.
    manager()._highlyPromotionGameList = games(std::vector<int>(10, 1));
    for (int i = 0; i < 400; ++i) {
        popUp().ShowAdHighlyRecommented();
        ++seen[popUp().shownGame()->gameName];
    }
    // count() is used because the [] operator would add the two names to the map.
    EXPECT_EQ(seen.count("Game 8") + seen.count("Game 9"), 0u);
    // The first game also stands in for every draw past the eighth: three in ten.
    EXPECT_GT(seen["Game 0"], 2 * seen["Game 1"]);

    // The weights add up to less than one, so no draw can land on a game and the first one is
    // shown.
    manager()._highlyPromotionGameList = games({0, 0, -4});
    popUp().ShowAdHighlyRecommented();
    EXPECT_EQ(popUp().shownGame()->gameName, "Game 0");
    auto pending = games({5});
    // With a single game the pick is certain, so the empty picture can come only from its missing
    // icon.
    pending[0].highlyGameIconTexture = {};
    manager()._highlyPromotionGameList = pending;
    popUp().ShowAdHighlyRecommented();
    EXPECT_EQ(picture("Image_App"), "") << "a game without an icon shows an empty picture";
}

TEST_F(Lobby, TheIconShowsTheNextOfTheOtherGamesEveryFiveSecondsAndOpensThePage) {
    std::vector<std::string> shown = {picture("AdsPromotionIcon")};
    std::vector<float> changedAt;
    // Ends after five pictures or at 60 seconds of game time, so an icon that stopped changing
    // fails the comparison below instead of hanging the test.
    while (shown.size() < 5 && engine::Time::time() < 60.f) {
        sim().frames(1);
        if (picture("AdsPromotionIcon") == shown.back()) continue;
        shown.push_back(picture("AdsPromotionIcon"));
        changedAt.push_back(engine::Time::time());
    }
    // There are four other games, so the fifth picture is the first one again.
    EXPECT_EQ(shown, (std::vector<std::string>{"canyon_drift", "harbor_tow", "night_courier", "sky_kite", "canyon_drift"}));
    // Only the gaps between changes are measured. The first picture was already up when the test
    // began, so its own time on screen is unknown.
    for (std::size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 5.f, 1.5f / 60.f) << i;  // within a frame
    sim().seconds(0.5f);
    ASSERT_TRUE(sim().tap("AdsPromotionIcon"));
    EXPECT_TRUE(pageShown());
}

TEST_F(Lobby, TheMoreGamesWindowListsTheOtherGamesAndReloadsAnEmptyList) {
    const auto rowPictures = [this] {
        // Hidden rows and empty places are skipped, so the list holds the names the player can
        // see, in row order.
        std::vector<std::string> out;
        for (const auto& row : MoreGamePlane::Insatance->rows())
            if (row && row->object().activeInHierarchy()) out.push_back(row->entry()->gameName);
        return out;
    };
    const std::vector<std::string> others = {"Canyon Drift Rally", "Harbor Tow Truck", "Night Courier", "Sky Kite Racer"};
    UIMainController::instance->HttpPush(UIType::MoreGame);
    sim().frames(1);
    ASSERT_TRUE(MoreGamePlane::Insatance);
    EXPECT_EQ(rowPictures(), others);
    for (const auto& row : MoreGamePlane::Insatance->rows())
        EXPECT_FALSE(row->entry()->commonGameIconTexture.name.empty()) << row->entry()->gameName;
    const auto* left = sim().find("Image_BG_Left")->getComponent<engine::RectTransform>();
    // The left half of the background is sized from the screen at run time: half its width and its
    // full height.
    EXPECT_EQ(left->sizeDelta(), glm::vec2(LoadingOnces::Instance->screenWidth * 0.5f, LoadingOnces::Instance->screenHeight));

    ASSERT_TRUE(sim().tap("Button_Install"));
    EXPECT_TRUE(pageShown());
    ASSERT_TRUE(sim().tap("Button_CloseWeb"));
    ASSERT_TRUE(sim().tap("Button_Close"));
    // Closing must also take the window off the controller's stack. Hiding it alone would leave
    // the controller believing it is still open.
    EXPECT_EQ(UIMainController::instance->HttpGetCurrentUIType(), UIType::UnKnown);
    EXPECT_FALSE(MoreGamePlane::Insatance->object().activeInHierarchy());

    // Emptied while the window is closed, so the next opening has to load the list again.
    manager()._commonPromotionGameList.clear();
    UIMainController::instance->HttpPush(UIType::MoreGame);
    sim().frames(1);
    EXPECT_EQ(rowPictures(), others) << "opened on an empty list, the window reloads it";
    // The second opening must reuse the four rows; making them again would give eight.
    EXPECT_EQ(MoreGamePlane::Insatance->rows().size(), others.size()) << "rows are made once";
}

TEST_F(Lobby, TheLoadingWindowShowsAPromotedGameWithoutABannerAndItsIconOpensThePage) {
    // Starts the lobby a second time with no banner available, which is when the loading window
    // shows a promoted game in its place.
    bootToLobby(false, [] { platform::headlessAds().setBannerFill(false); });
    UIMainController::instance->Push(UIType::Loading);
    sim().frames(1);
    const std::string icon = picture("RawImage_Recommented");
    EXPECT_TRUE(icon == "canyon_drift" || icon == "harbor_tow" || icon == "night_courier") << icon;
    ASSERT_TRUE(sim().tap("RawImage_Recommented"));
    EXPECT_TRUE(pageShown());
    ASSERT_TRUE(sim().tap("Button_CloseWeb"));
    // The page has to be closed first, so that pageShown() below is the work of this button and
    // not of the icon.
    ASSERT_TRUE(sim().tap("Button_Open"));
    EXPECT_TRUE(pageShown());
    EXPECT_FALSE(sim().find("AppPlane")) << "the panel hides as the page opens";
}

TEST(MoreGamesWindowInARide, TheCloseButtonHandsTheWindowToTheRideControllerElseItHidesItself) {
    // Each round has its own Sim, so the second really runs without the controller spawned in the
    // first.
    for (const bool withController : {true, false}) {
        sim::Sim sim;
        UIBaseWindow* window = nullptr;
        if (withController) {
            auto& controller = sim::spawnWith<UIGameController>("UIGame");
            controller.object().addComponent<engine::RectTransform>();
            controller.PushMoreGame();
            // The controller has already opened the window, and this lookup only fetches it for
            // the checks.
            window = UIWindowManager::GetInstance().GetWindow(UIType::MoreGame);
        } else {
            window = UIWindowManager::GetInstance().GetWindow(UIType::MoreGame);
            // With no controller to push the window, its panel is switched on by hand. The close
            // button then has nobody to hand over to and must hide the window itself.
            window->uiWindowPanel->object().setActive(true);
        }
        sim.frames(1);
        ASSERT_TRUE(window->object().activeInHierarchy());
        ASSERT_TRUE(sim.tap("Button_Close")) << withController;
        EXPECT_FALSE(window->object().activeInHierarchy()) << withController;
    }
}

}  // namespace
