// The more-games page: loaded as soon as the game starts, the offline page whenever the remote one
// cannot be had, shown only once loaded, and one page for the whole run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromotionFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/loading/LoadingGame.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/startup/GameConfig.h"
#include "framework/windows/UIMainController.h"
#include "framework/windows/UIWindowManager.h"
#include "platform/Platform.h"
#include "scenes/WindowsWidgets.h"
#include "scenes/promotion/PromotionScenes.h"
#include "services/promotion/FbLink.h"
#include "services/promotion/MoreGameBtn.h"
#include "services/promotion/MoreGamesControllerFull.h"

namespace {

using namespace promotiontest;

// Copied once from the configuration, so every expected address below follows the page address the
// game is built with.
const std::string kRemote = GameConfig::MoreGamesPageUrl;
std::string offlinePage() { return platform::WebView::assetUrl("local_www/index.html"); }
platform::HeadlessWebView& view() { return platform::headlessWebView(); }
// Dereferences the shared instance, so it may be called only after start() or a full boot has
// spawned the services.
MoreGamesControllerFull& page() { return *MoreGamesControllerFull::Instance; }
// False both when there is no screen and when the screen is switched off, so a test can ask before
// the first show.
bool frameShown() { return page().screen && page().screen->activeSelf(); }

// The promotion's services in an empty scene; `device` steers the device first.
void start(sim::Sim& sim, const std::function<void()>& device = {}) {
    // The device is set first because the page sends its first request as soon as it is spawned; a
    // fault set afterwards would miss that request.
    if (device) device();
    scenes::spawnPromotionServices();
    sim.frames(2);
}

// Each case compares the whole list of requests, so a repeated or missing load fails as surely as
// a wrong address. The page must end up loaded in every case, yet stay invisible, since nothing
// has called Show.
TEST(MoreGamesPage, ItLoadsAtOnceAndFallsBackToTheOfflinePageWhenTheRemoteOneCannotBeHad) {
    struct Case {
        const char* label;
        std::function<void()> device;
        // In request order; the word "offline" is short for the offline page's address, which the
        // loop fills in before comparing.
        std::vector<std::string> requests;
        bool remoteShown;
    };
    const std::vector<Case> cases = {
        {"online", [] {}, {kRemote}, true},
        {"offline", [] { platform::headlessSystemInfo().setReachability(platform::Reachability::None); }, {"offline"}, false},
        {"not found", [] { view().respond(kRemote, 404); }, {kRemote, "offline"}, false},
        {"server error", [] { view().respond(kRemote, 503); }, {kRemote, "offline"}, false},
        {"no host", [] { view().fail(kRemote, platform::kWebErrorHostLookup, "net::ERR_NAME_NOT_RESOLVED"); }, {kRemote, "offline"}, false},
    };
    for (const Case& c : cases) {
        // A new simulation for each case, as the request list and the log are expected to hold
        // this case's entries alone.
        sim::Sim sim;
        start(sim, c.device);
        sim.frames(2);  // a fallback is one more load
        std::vector<std::string> expected = c.requests;
        for (std::string& url : expected)
            if (url == "offline") url = offlinePage();
        EXPECT_EQ(view().requests(), expected) << c.label;
        EXPECT_TRUE(page().Loaded()) << c.label;
        EXPECT_EQ(view().currentUrl(), c.remoteShown ? kRemote : offlinePage()) << c.label;
        // A failure is logged only where a remote request was made and lost, which are the cases
        // with two requests. Without a network the offline page is asked for directly, so there is
        // one request and no such line.
        EXPECT_EQ(sim.logged("Loaded failed ,message:"), c.requests.size() > 1) << c.label;
        EXPECT_FALSE(view().visible()) << c.label;
        EXPECT_FALSE(view().backButtonEnabled()) << "Back belongs to the game";
    }
}

TEST(MoreGamesPage, AFirstShowBeforeThePageHasLoadedOnlyStartsALoadAndTheNextOneShowsIt) {
    sim::Sim sim;
    // With a one-second delay the two frames in start() end while the first load is still running.
    start(sim, [] { view().setLoadDelay(1.f); });
    page().Show();
    EXPECT_FALSE(view().visible());
    EXPECT_FALSE(frameShown());
    EXPECT_EQ(view().requests().size(), 2u) << "the load starts again";
    // Just outlasts the one-second delay, counted from the load that the first Show restarted.
    sim.realSeconds(1.1f);
    ASSERT_TRUE(page().Loaded());
    page().Show();
    EXPECT_TRUE(view().visible());
    EXPECT_TRUE(frameShown());
    // The latest transition belongs to the second Show: no fade, no sliding edge, 0.4 seconds.
    const platform::WebTransition shown = view().transitions().back();
    EXPECT_TRUE(shown.show);
    EXPECT_FALSE(shown.fade);
    EXPECT_EQ(shown.edge, platform::WebEdge::None);
    EXPECT_FLOAT_EQ(shown.duration, 0.4f);
    EXPECT_NE(sim.screen().find("web view: " + kRemote), std::string::npos);
    // The close button must take away both halves, the web view and the frame around it.
    ASSERT_TRUE(sim.tap("Button_CloseWeb"));
    EXPECT_FALSE(view().visible());
    EXPECT_FALSE(frameShown());
}

// Exactly one transition shows two things: starting the services moves the view not at all, and
// Hide sends its transition even when nothing was visible.
TEST(MoreGamesPage, HideBeforeAnyShowHidesTheFrameAndTheHiddenView) {
    sim::Sim sim;
    start(sim);
    page().Hide();
    EXPECT_FALSE(frameShown());
    ASSERT_EQ(view().transitions().size(), 1u);
    EXPECT_FALSE(view().transitions()[0].show);
    EXPECT_FLOAT_EQ(view().transitions()[0].duration, 0.4f);
}

TEST_F(PromotionTest, AnOfflinePageThatFailsStaysNotLoadedUntilTheNextShowInsteadOfRetrying) {
    // These assets hold no offline page.
    sim_ = std::make_unique<sim::Sim>(sim::SimOptions{7, nullptr, "", data_, assets_});
    start(sim(), [] { platform::headlessSystemInfo().setReachability(platform::Reachability::None); });
    // Two seconds leave ample time for a retry, so a single request means the page has given up
    // for now. The Show that follows accounts for the second request and still reveals nothing.
    sim().seconds(2.f);
    EXPECT_EQ(view().requests().size(), 1u);
    EXPECT_FALSE(page().Loaded());
    page().Show();
    sim().frames(2);
    EXPECT_EQ(view().requests().size(), 2u);
    EXPECT_FALSE(view().visible());
}

// The first load runs offline so that it settles on the offline page. The loaded mark is then
// cleared and the network restored, which leaves the address itself as the only reason to turn
// away from the remote page.
TEST(MoreGamesPage, AnAddressThatIsNotHttpsIsRefusedAndTheOfflinePageShown) {
    sim::Sim sim;
    start(sim, [] { platform::headlessSystemInfo().setReachability(platform::Reachability::None); });
    page().url = "http://moregames.bikegame.example/";
    page().setLoaded(false);
    platform::headlessSystemInfo().setReachability(platform::Reachability::Wifi);
    page().Load();
    sim.frames(2);
    EXPECT_EQ(view().requests().back(), offlinePage());
    EXPECT_EQ(view().currentUrl(), offlinePage());
    EXPECT_TRUE(page().Loaded());
}

TEST_F(PromotionTest, TheManagerAndThePageLiveOnceThroughARideAndBackAndLoadOnce) {
    bootToLobby();
    // The comma expression pushes the loading window first and only then looks it up, so the
    // window is there to be found and cast.
    auto* loading = dynamic_cast<LoadingGame*>((UIMainController::instance->Push(UIType::Loading),
                                                 UIWindowManager::GetInstance().GetWindow(UIType::Loading)));
    ASSERT_NE(loading, nullptr);
    UIMainController::instance->startRoutine(loading->LoadScene("desert"));
    ASSERT_TRUE(sim().runUntil([this] { return sim().scene() == "desert"; }, 12.f));
    EXPECT_TRUE(PromotionGameManager::instance) << "kept through the ride";
    LoadingScenesManager::GetInstance().LoadStartScene();
    sim().frames(3);
    ASSERT_EQ(sim().scene(), "Start");
    EXPECT_EQ(engine::findObjectsOfType<PromotionGameManager>(true).size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<MoreGamesControllerFull>(true).size(), 1u);
    // One line over the whole run means the return to the start scene did not read the list again.
    const auto& lines = engine::Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("HighlyPromotionLocalJson.txt loaded") != std::string::npos; }),
              1);
    EXPECT_EQ(view().requests().size(), 1u);

    // A second copy, as a scene that made them again would, removes itself.
    scenes::spawnPromotionServices();
    // Two frames give the second copies time to remove themselves; the request count below also
    // shows that the extra page sent no load before it went.
    sim().frames(2);
    EXPECT_EQ(engine::findObjectsOfType<PromotionGameManager>(true).size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<MoreGamesControllerFull>(true).size(), 1u);
    EXPECT_EQ(view().requests().size(), 1u);
}

TEST(MoreGameBtn, APressOpensTheMoreGamesPage) {
    sim::Sim sim;
    start(sim);
    auto canvas = scenes::widgets::canvas("TestCanvas", 0);
    scenes::widgets::stretch(*canvas);
    scenes::widgets::button(*canvas, "Button_MoreGames", "More", {0.f, 0.f}).addComponent<MoreGameBtn>();
    // The canvas is finished, button and component included, before its ownership moves to the
    // engine; the local pointer is not used after this.
    engine::spawn(std::move(canvas));
    sim.frames(1);
    ASSERT_TRUE(sim.tap("Button_MoreGames"));
    // One press is enough here because start() has already let the page load; a press during a
    // load would only start the load again.
    EXPECT_TRUE(view().visible());
}

// Nothing is pressed: the link acts by itself in the frame after it is spawned, so the id has to
// be set before that frame runs. The id ending in "&x=1" would add a second parameter to the store
// address, and neither it nor the empty id launches or opens anything.
TEST(FbLink, StartsTheInstalledAppElseOpensItsStorePageAndRefusesAMalformedId) {
    struct Case {
        std::string id;
        bool installed;
        std::vector<std::string> launched, opened;
    };
    const std::vector<Case> cases = {
        {"com.example.other", true, {"com.example.other"}, {}},
        {"com.example.other", false, {}, {"market://details?id=com.example.other"}},
        {"com.example.other&x=1", false, {}, {}},
        {"", false, {}, {}},
    };
    for (const Case& c : cases) {
        sim::Sim sim;
        if (c.installed) platform::headlessLauncher().install(c.id);
        sim::spawnWith<FbLink>("FbLink").package_name = c.id;
        sim.frames(1);
        EXPECT_EQ(platform::headlessLauncher().launched(), c.launched) << c.id;
        EXPECT_EQ(platform::headlessLauncher().openedUrls(), c.opened) << c.id;
    }
}

}  // namespace
