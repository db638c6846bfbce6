/*
 * Runs a web view against a local server and checks its navigation by the order of the delegate's
 * callbacks. The recorder turns each callback into a short string and counts the navigations that
 * finished or failed; the tests run the main loop until those counts or strings show that a step
 * is done. Numbers in the strings are the raw values of navigation types and error codes. Cookie
 * matching is tested without a server, and the last test renders the view and counts its dark
 * pixels.
 */
#include <gmock/gmock.h>

#include "coregraphics/CGContext.hpp"
#include "dispatch/RunLoop.hpp"
#include "support/LoopbackServer.hpp"
#include "webkit/WKWebView.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using test::LoopbackReply;
using testing::ElementsAre;

class Recorder : public WKNavigationDelegate {
public:
    void webView(WKWebView&, const WKNavigationAction& action,
                 std::function<void(WKNavigationActionPolicy)> decisionHandler) override {
        // The type's raw value goes into the string: -1 for a plain load and 2 for going back, as
        // the tests below expect.
        events.push_back("decide:" + std::to_string(static_cast<int>(action.navigationType)));
        decisionHandler(refuse ? WKNavigationActionPolicy::cancel : WKNavigationActionPolicy::allow);
    }
    void webViewDidStartProvisionalNavigation(WKWebView& webView,
                                              const std::shared_ptr<WKNavigation>&) override {
        // The view's URL is read during the callback, which shows that it already names the page
        // being loaded before anything is committed.
        events.push_back("start:" + (webView.url() ? webView.url()->path() : std::string("none")));
    }
    void webViewDidCommit(WKWebView&, const std::shared_ptr<WKNavigation>&) override {
        events.push_back("commit");
    }
    void webViewDidFinish(WKWebView&, const std::shared_ptr<WKNavigation>&) override {
        events.push_back("finish");
        ++finished;
    }
    void webViewDidFailProvisionalNavigation(WKWebView&, const std::shared_ptr<WKNavigation>&,
                                             const WKError& error) override {
        events.push_back("fail:" + std::to_string(static_cast<int>(error.code)));
        ++failed;
    }

    std::vector<std::string> events;
    // Read at each policy decision, so it has to be set before the load it should stop.
    bool refuse = false;
    // Both counts run for the whole test and are not reset when the events are cleared, so later
    // waits use totals such as 2 and 3.
    int finished = 0;
    int failed = 0;
};

class WKWebViewTest : public testing::Test {
protected:
    void SetUp() override {
        // The title has a line break and repeated spaces on purpose; the tests expect it collapsed
        // and trimmed to "First page". The body is HTML, so the content type is set explicitly.
        server_.on("GET", "/first",
                   LoopbackReply::json("<html><head><title>\n  First   page </title></head></html>")
                       .withHeader("Content-Type", "text/html"));
        server_.on("GET", "/second",
                   LoopbackReply::json("<html><body>no title</body></html>")
                       .withHeader("Content-Type", "text/html"));
        webView_->setNavigationDelegate(recorder_);
    }

    URL url(const std::string& path) { return *URL::make(server_.url(path)); }

    // Loads `path` and runs until the navigation has finished or failed.
    void loadAndWait(const URL& target) {
        // Waiting for the sum to grow covers success and failure alike. A load cancelled by the
        // policy raises neither count, so the test for that waits for an idle loop instead.
        const int before = recorder_->finished + recorder_->failed;
        webView_->load(URLRequest(target));
        ASSERT_TRUE(
            RunLoop::main().runUntil([&] { return recorder_->finished + recorder_->failed > before; }));
    }

    test::LoopbackServer server_;
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
    std::shared_ptr<WKWebView> webView_ = std::make_shared<WKWebView>();
};

TEST_F(WKWebViewTest, ALoadAsksThePolicyThenStartsCommitsAndFinishes) {
    HTTPCookie cookie{"session", "abc", "127.0.0.1"};
    webView_->configuration().websiteDataStore->httpCookieStore()->setCookie(cookie);
    // A cookie for another host. The exact Cookie header expected at the end of this test shows
    // that it is not sent along.
    HTTPCookie elsewhere{"other", "x", "example.com"};
    webView_->configuration().websiteDataStore->httpCookieStore()->setCookie(elsewhere);

    loadAndWait(url("/first"));
    EXPECT_THAT(recorder_->events, ElementsAre("decide:-1", "start:/first", "commit", "finish"));
    EXPECT_EQ(webView_->url(), url("/first"));
    EXPECT_EQ(webView_->title(), "First page");
    EXPECT_EQ(webView_->placeholderText(), "First page");
    EXPECT_FALSE(webView_->isLoading());
    const auto request = server_.lastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->header("Cookie"), "session=abc");
}

TEST_F(WKWebViewTest, OnlyHttpAndHttpsAreLoaded) {
    for (const char* text :
         {"itms-apps://itunes.apple.com/app/id1", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        SCOPED_TRACE(text);
        recorder_->events.clear();
        loadAndWait(*URL::make(text));
        // The policy is asked and the navigation starts before the scheme is refused with -1002,
        // the platform's code for an unsupported URL.
        EXPECT_THAT(recorder_->events, ElementsAre("decide:-1", testing::StartsWith("start:"), "fail:-1002"));
        EXPECT_FALSE(webView_->url().has_value()) << "nothing was shown";
    }
    // The ftp address points at the loopback host too, so this count also shows that no HTTP
    // request was made in its place.
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(WKWebViewTest, ACancelledPolicyLoadsNothing) {
    recorder_->refuse = true;
    webView_->load(URLRequest(url("/first")));
    // No finish or failure will come, so the loop runs until nothing is left to do.
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_THAT(recorder_->events, ElementsAre("decide:-1"));
    EXPECT_EQ(server_.requestCount(), 0u);
    EXPECT_FALSE(webView_->isLoading());
}

TEST_F(WKWebViewTest, BackGoesThroughThePagesShown) {
    loadAndWait(url("/first"));
    EXPECT_FALSE(webView_->canGoBack());
    // With nothing to go back to, no navigation is created and the result is null.
    EXPECT_EQ(webView_->goBack(), nullptr);

    webView_->activateLink(url("/second"));
    // The total is 2 because the first page's load is counted as well.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return recorder_->finished == 2; }));
    EXPECT_TRUE(webView_->canGoBack());
    EXPECT_EQ(webView_->placeholderText(), url("/second").absoluteString()) << "no title: the URL stands in";

    recorder_->events.clear();
    ASSERT_NE(webView_->goBack(), nullptr);
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return recorder_->finished == 3; }));
    // Going back asks the policy again and passes through the same steps as a load, with only the
    // navigation type differing.
    EXPECT_THAT(recorder_->events, ElementsAre("decide:2", "start:/first", "commit", "finish"));
    EXPECT_EQ(webView_->url(), url("/first"));
    EXPECT_FALSE(webView_->canGoBack());
}

TEST_F(WKWebViewTest, StoppingOrLosingTheConnectionFailsTheNavigation) {
    loadAndWait(url("/first"));
    // The delay holds the reply back so that the load can be stopped while it is still under way.
    server_.on("GET", "/slow", LoopbackReply::json("<title>late</title>").after(300ms));
    recorder_->events.clear();
    webView_->load(URLRequest(url("/slow")));
    // Two events are the policy decision and the start, so the navigation is provisional at this
    // point.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return recorder_->events.size() == 2; }));
    // While the load is provisional the view reports the target's address. Stopping puts back the
    // address of the page last committed, and that page's title is still there.
    EXPECT_EQ(webView_->url(), url("/slow"));
    webView_->stopLoading();
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    // The code -999 is the platform's cancelled error; the dropped connection below gives -1005,
    // connection lost.
    EXPECT_THAT(recorder_->events, ElementsAre("decide:-1", "start:/slow", "fail:-999"));
    EXPECT_EQ(webView_->url(), url("/first")) << "back to the page shown";
    EXPECT_EQ(webView_->title(), "First page");

    server_.on("GET", "/gone", LoopbackReply::dropped());
    recorder_->events.clear();
    loadAndWait(url("/gone"));
    EXPECT_THAT(recorder_->events, ElementsAre("decide:-1", "start:/gone", "fail:-1005"));
}

TEST_F(WKWebViewTest, AnErrorStatusStillShowsThePage) {
    server_.on("GET", "/missing", LoopbackReply::json("<title>Not found</title>", 404));
    loadAndWait(url("/missing"));
    // A 404 is a complete reply, so it commits and finishes like any other page; only a load that
    // gets no reply counts as failed.
    EXPECT_THAT(recorder_->events, ElementsAre("decide:-1", "start:/missing", "commit", "finish"));
    EXPECT_EQ(webView_->title(), "Not found");
}

TEST(HTTPCookieTest, MatchesHostPathAndScheme) {
    const HTTPCookie cookie{"a", "1", ".example.com", "/account"};
    // The last argument limits this cookie to https, so the http row must not match it; its path
    // "/" covers every path on the host.
    const HTTPCookie secure{"b", "2", "example.com", "/", true};
    struct Case {
        const char* url;
        bool plain;
        bool secured;
    };
    // The last two hosts contain the cookie's domain as text, one at its end without a dot before
    // it and one at its start, and neither may match.
    const Case cases[] = {
        {"https://example.com/account", true, true},
        {"http://www.example.com/account/settings", true, false},
        {"https://example.com/accounts", false, true},
        {"https://example.com/", false, true},
        {"https://notexample.com/account", false, false},
        {"https://example.com.evil.org/account", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(cookie.matches(*URL::make(c.url)), c.plain);
        EXPECT_EQ(secure.matches(*URL::make(c.url)), c.secured);
    }
}

// There is no web engine: the view draws a plain page naming the page's title and address, never nothing.
TEST_F(WKWebViewTest, DrawsAPlainPageNamingTheTitleAndAddress) {
    // The frame has the size of the bitmap drawn below, so one pixel stands for one point.
    webView_->setFrame(CGRect(0, 0, 300, 400));
    // Pixels darker than light grey in a band of the page (the page is white), in points.
    const auto inkIn = [&](CGFloat top, CGFloat bottom) {
        // Each call draws the layer into a new bitmap, so the count reflects the view's state at
        // that moment and not an earlier drawing.
        auto context = CGContext::makeBitmap(300, 400);
        webView_->layer()->render(*context);
        const CGImage image = context->makeImage();
        // A white corner shows that the page's background was drawn, so the dark pixels counted
        // next stand out against it.
        EXPECT_TRUE(image.pixel(5, 5) == (CGColor{1, 1, 1, 1}));
        int ink = 0;
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
            for (int x = 0; x < 300; ++x) {
                ink += image.pixel(x, y).red < 0.8 ? 1 : 0;
            }
        }
        return ink;
    };
    // The title sits above the middle (160), the address below it.
    EXPECT_EQ(inkIn(120, 150), 0) << "no title before the first load";
    EXPECT_GT(inkIn(160, 200), 20) << "about:blank";

    loadAndWait(url("/first"));
    // This band had no ink before the load, so what is counted now comes from the loaded page's
    // title.
    EXPECT_GT(inkIn(120, 150), 20) << "the title";
    EXPECT_GT(inkIn(160, 200), 20) << "the address";
}

}  // namespace
}  // namespace vyn
