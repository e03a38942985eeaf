/*
 * Loads addresses into the headless web view and checks which event answers, then covers scripted
 * answers, delayed loads and recorded transitions. Two listeners write finished and error events
 * as text into one log. The load() helper empties that log, starts a load, runs frames and returns
 * the single line that arrived. Events come from running frames and not from the load call, so a
 * test that calls the view directly must clear the log and let time pass itself.
 */
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "platform/Platform.h"

namespace {

class WebViewTest : public platformtest::PlatformFixture {
protected:
    WebViewTest() {
        writeAsset("local_www/index.html", "<html>more games</html>");
        finished = platform::webView().pageFinished().connect(
            [this](int status, const std::string& url) { log.push_back("finished " + std::to_string(status) + " " + url); });
        failed = platform::webView().pageError().connect(
            [this](int code, const std::string&) { log.push_back("error " + std::to_string(code)); });
    }

    std::string load(const std::string& url) {
        log.clear();
        platform::webView().load(url);
        EXPECT_TRUE(log.empty()) << "nothing may arrive inside the load call";
        frames();
        // Anything but exactly one event returns a count such as "events: 2", so a missing or
        // doubled answer fails the caller's comparison and shows why.
        return log.size() == 1 ? log.front() : "events: " + std::to_string(log.size());
    }

    // Declared before the connections so that it is destroyed after them: no listener can then
    // write to a log that is gone.
    std::vector<std::string> log;
    platform::Connection finished, failed;
};

TEST_F(WebViewTest, RemotePagesLoadOnlyOverHttpsAndFilesOnlyFromTheAssets) {
    const std::string page = platform::WebView::assetUrl("local_www/index.html");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    ASSERT_EQ(page.rfind("file:///", 0), 0u) << page;
    const std::string outside = "file://" + (assets_ / ".." / "secret.html").string();
    // The file is really written, so the -12 expected for its address comes from where it lies. A
    // file that is merely absent from the assets gives -14.
    std::ofstream(root_ / "secret.html") << "not for the view";

    struct Case {
        std::string url;
        std::string expected;
    };
    // A scheme other than https or file gives -10. An address with no scheme, no host or a space
    // gives -12, as does a file outside the assets. The scheme is matched in either case, and the
    // finished event repeats the address as it was passed.
    const std::vector<Case> cases = {
        {"https://games.example.com/more", "finished 200 https://games.example.com/more"},
        {"HTTPS://games.example.com/", "finished 200 HTTPS://games.example.com/"},
        {page, "finished 200 " + page},
        {"http://games.example.com/more", "error -10"},
        {"javascript:alert(1)", "error -10"},
        {"data:text/html,<b>x</b>", "error -10"},
        {"ftp://games.example.com/", "error -10"},
        {"https://", "error -12"},
        {"https:///path", "error -12"},
        {"https://games.example.com/a b", "error -12"},
        {"file:///etc/passwd", "error -12"},
        {outside, "error -12"},
        {platform::WebView::assetUrl("local_www/missing.html"), "error -14"},
        {"local_www/index.html", "error -12"},
    };
    for (const Case& c : cases) EXPECT_EQ(load(c.url), c.expected) << c.url;
    EXPECT_EQ(platform::WebView::assetUrl("../secret.html"), "");
    EXPECT_EQ(platform::WebView::assetUrl("/etc/passwd"), "");
}

TEST_F(WebViewTest, OfflineTheRemotePageFailsAndTheAssetPageStillLoads) {
    platform::headlessSystemInfo().setReachability(platform::Reachability::None);
    EXPECT_EQ(load("https://games.example.com/more"), "error -2");
    const std::string page = platform::WebView::assetUrl("local_www/index.html");
    EXPECT_EQ(load(page), "finished 200 " + page);
    EXPECT_EQ(platform::headlessWebView().currentUrl(), page);
}

TEST_F(WebViewTest, ScriptedAnswersAndOnlyTheNewestLoadAnswers) {
    auto& view = platform::headlessWebView();
    // A scripted HTTP status still arrives as a finished page, even 404; fail() is what produces
    // an error event.
    view.respond("https://games.example.com/gone", 404);
    view.fail("https://games.example.com/broken", -6, "connection refused");
    EXPECT_EQ(load("https://games.example.com/gone"), "finished 404 https://games.example.com/gone");
    EXPECT_EQ(load("https://games.example.com/broken"), "error -6");

    log.clear();
    // The delay keeps the first load pending when the second starts. One second is long enough for
    // both, so a single line means the first was dropped and not just late.
    view.setLoadDelay(0.5f);
    platform::webView().load("https://games.example.com/first");
    platform::webView().load("https://games.example.com/second");
    realSeconds(1.f);
    EXPECT_EQ(log, std::vector<std::string>{"finished 200 https://games.example.com/second"});
}

TEST_F(WebViewTest, ShowAndHideAreRecordedWithTheirTransition) {
    auto& view = platform::headlessWebView();
    platform::webView().hide(false, platform::WebEdge::None, 0.4f);  // hiding a hidden view is harmless
    platform::webView().setBackButtonEnabled(false);
    load(platform::WebView::assetUrl("local_www/index.html"));
    platform::webView().show(true, platform::WebEdge::Bottom, 0.4f);
    EXPECT_TRUE(view.visible());
    EXPECT_FALSE(view.backButtonEnabled());
    // Hiding the already hidden view was recorded too, as entry 0, so the show is entry 1.
    ASSERT_EQ(view.transitions().size(), 2u);
    EXPECT_TRUE(view.transitions()[1].show);
    EXPECT_TRUE(view.transitions()[1].fade);
    EXPECT_EQ(view.transitions()[1].edge, platform::WebEdge::Bottom);
    EXPECT_FLOAT_EQ(view.transitions()[1].duration, 0.4f);
    std::ostringstream screen;
    app().describe(screen);
    EXPECT_NE(screen.str().find("web view: file://"), std::string::npos) << screen.str();
}

}  // namespace
