/*
 * Runs the web screen against a local HTTP server and checks which addresses it accepts, how its
 * back button works, and which links may close it or leave the app. `SetUp` registers two pages
 * told apart by their titles and shows a root controller. The tests then push or present a web
 * screen, follow links and wait on the run loop until a title appears. Loading is asynchronous, so
 * each check of a page has to come after such a wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreenTest.hpp"
#include "UIKit/WebView/ZSFSafariVC.hpp"
#include "UIKit/WebView/ZWebViewVC.hpp"
#include "support/LoopbackServer.hpp"

namespace vyn {
namespace {

class WebScreen : public test::ScreenTest {
protected:
    // The base class has to be set up first, as the navigation shown at the end belongs to the
    // screen fixture.
    void SetUp() override {
        test::ScreenTest::SetUp();
        server.on("GET", "/first", page("First"));
        server.on("GET", "/second", page("Second"));
        showInNavigation(std::make_shared<ZBaseViewController>());
    }

    // Starts from the JSON reply and sets the content type to `text/html`, so that the web view
    // parses the body and reports its title. The title goes into the markup as it is, so it must
    // not contain markup itself.
    static test::LoopbackReply page(const std::string& title) {
        auto reply = test::LoopbackReply::json("<html><title>" + title + "</title></html>");
        return reply.withHeader("Content-Type", "text/html");
    }

    // Pushes the web screen for `path` of the server and waits until its first page is shown.
    std::shared_ptr<ZWebViewVC> pushed(const std::string& path) {
        // `path` has to lead to the page titled First, because the wait below looks for that
        // title; another path would run into its ten second limit.
        auto screen = ZWebViewVC::make(server.url(path), "Help", std::nullopt);
        EXPECT_TRUE(screen);
        navigation->pushViewController(screen, false);
        advance(1);
        waitForTitle(*screen, "First");
        return screen;
    }

    // Waits for both the title and the end of loading, since a title can be known before the page
    // has finished. A failed assertion leaves only this helper and not the calling test.
    void waitForTitle(ZWebViewVC& screen, const std::string& title) {
        ASSERT_TRUE(RunLoop::main().runUntil(
            [&] { return screen.webView()->title() == title && !screen.webView()->isLoading(); },
            std::chrono::seconds(10)));
    }

    // Follows a link of the shown page and lets the navigation play out.
    void follow(ZWebViewVC& screen, const std::string& link) {
        screen.webView()->activateLink(*URL::make(link));
        // The result is ignored on purpose: a link that is refused or handed to the system starts
        // no load, and the wait then ends at once. The extra second lets a closing screen finish
        // its transition.
        RunLoop::main().runUntil([&] { return !screen.webView()->isLoading(); }, std::chrono::seconds(10));
        advance(1);
    }

    bool stillShown(const ZWebViewVC& screen) const { return navigation->topViewController() == &screen; }

    test::LoopbackServer server;
};

TEST_F(WebScreen, AddressIsEscapedOnceMoreAndCarriesThePlatformItem) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::string> loaded;
    };
    // Escaping is applied to the text as given, so an existing `%20` becomes `%2520`, and `#`
    // becomes `%23` and thus part of the path. The platform item is appended with `?` or `&` as
    // needed, but a value already present is kept. Absent or empty text and schemes other than
    // http and https yield no screen.
    const std::vector<Case> cases{
        {"https://example.com/a b", "https://example.com/a%20b?platform=mobileapp"},
        {"https://example.com/a%20b", "https://example.com/a%2520b?platform=mobileapp"},
        {"https://example.com/faq#top", "https://example.com/faq%23top?platform=mobileapp"},
        {"https://example.com/p?platform=web", "https://example.com/p?platform=web"},
        {"https://example.com/p?x=1", "https://example.com/p?x=1&platform=mobileapp"},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"ftp://example.com/file", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
    };
    for (const auto& c : cases) {
        auto screen = ZWebViewVC::make(c.text, std::nullopt, std::nullopt);
        EXPECT_EQ(screen ? std::optional(screen->url().absoluteString()) : std::nullopt, c.loaded)
            << c.text.value_or("(none)");
    }

    // Both helpers get an address that yields no screen, so the stack must still hold just the
    // root and nothing may be presented.
    pushWebView(*navigation->topViewController(), "", "Title", std::nullopt);
    presentWebView(*navigation->topViewController(), std::nullopt, "Title", std::nullopt);
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "no screen, nothing shown";
    EXPECT_EQ(navigation->topViewController()->presentedViewController(), nullptr);
}

TEST_F(WebScreen, BackWalksThePageHistoryThenPopsThePushedScreen) {
    auto screen = pushed("/first");
    EXPECT_EQ(screen->navBar()->titleLabel()->text(), "Help");
    EXPECT_EQ(server.lastRequest()->queryValue("platform"), "mobileapp");
    auto& back = *screen->navBar()->leftButtonsArray()[0];
    ASSERT_TRUE(dynamic_cast<ZNavBarBackButton*>(&back));
    EXPECT_EQ(back.titleColor(UIControl::State::normal), ZIconColor::inverse())
        << "backDark on a pushed screen";

    follow(*screen, server.url("/second"));
    waitForTitle(*screen, "Second");
    // The history now holds First and Second, so the first tap only returns to First. The second
    // tap finds no earlier page and pops the screen, leaving the root.
    UserEvents::tap(back);
    waitForTitle(*screen, "First");
    EXPECT_TRUE(stillShown(*screen));
    UserEvents::tap(back);
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(WebScreen, PresentedScreenIsDismissedWhenTheHistoryIsAtItsStart) {
    auto host = navigation->topViewController();
    presentWebView(*host, server.url("/first"), std::nullopt, "sub");
    advance(1);
    auto screen = std::dynamic_pointer_cast<ZWebViewVC>(host->presentedViewController());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->navBar()->titleLabel()->text(), "") << "an absent header gives an empty title";
    // Only one page has been loaded, so the tap has no history to walk and dismisses the presented
    // screen.
    UserEvents::tap(*screen->navBar()->leftButtonsArray()[0]);
    advance(1);
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

TEST_F(WebScreen, OwnHostMayCloseTheScreenOtherHostsMayNot) {
    struct Case {
        std::string link;
        bool closes;
    };
    const std::string own = server.baseUrl();
    // Reaches the same server and port under another host name, so only the host differs from the
    // case that closes. The upper-case variant shows that the close item is compared with case.
    const std::string other = "http://localhost:" + std::to_string(server.port());
    const std::vector<Case> cases{
        {own + "/second?close=true", true},
        {own + "/second?CLOSE=TRUE", false},
        {other + "/second?close=true", false},
    };
    for (const auto& c : cases) {
        auto screen = pushed("/first");
        follow(*screen, c.link);
        EXPECT_EQ(!stillShown(*screen), c.closes) << c.link;
        // A screen that stayed open is popped here, so that the next case starts from the root
        // again.
        if (stillShown(*screen)) {
            navigation->popViewController(false);
            advance(1);
        }
    }
}

TEST_F(WebScreen, AppStoreLinksOfTheOwnHostGoToTheSystemAndCloseOnlyThere) {
    const std::string storeLink = "itms-apps://apps.apple.com/app/id1";
    auto screen = pushed("/first");
    follow(*screen, storeLink);
    ASSERT_EQ(UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_EQ(UIApplication::shared().openedURLs()[0].absoluteString(), storeLink);
    EXPECT_FALSE(stillShown(*screen));
    EXPECT_EQ(screen->webView()->title(), "First") << "the web view stays on its page";

    // This screen is opened under `localhost`, which makes the page at `server.url` one of a
    // foreign host. The store link followed from there must neither be opened nor close the
    // screen; the count stays at 1 from the first half of the test.
    auto foreign = ZWebViewVC::make("http://localhost:" + std::to_string(server.port()) + "/first", "", "");
    navigation->pushViewController(foreign, false);
    advance(1);
    waitForTitle(*foreign, "First");
    foreign->webView()->activateLink(*URL::make(server.url("/second")));
    waitForTitle(*foreign, "Second");
    follow(*foreign, storeLink);
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 1u) << "a page of another host opens nothing";
    EXPECT_TRUE(stillShown(*foreign));

    follow(*foreign, "file:///etc/passwd");
    EXPECT_EQ(foreign->webView()->title(), "Second") << "only http and https load";
}

TEST_F(WebScreen, CookiesAreSetOnlyForThePagesOwnHost) {
    // A non-persistent store starts empty and keeps nothing after the test, so the count below
    // covers only the cookies set here.
    auto webView = std::make_shared<WKWebView>(
        CGRect::zero(), WKWebViewConfiguration{WKWebsiteDataStore::nonPersistentDataStore()});
    const auto url = *URL::make("https://help.example.com/faq");
    setCookies(
        *webView, url,
        {HTTPCookie{"session", "1", "help.example.com"}, HTTPCookie{"tracker", "2", "ads.example.net"}});
    const auto stored = webView->configuration().websiteDataStore->httpCookieStore()->cookies(url);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "session");
}

TEST_F(WebScreen, InAppBrowserTakesTheKitsColours) {
    auto browser = std::make_shared<ZSFSafariVC>(*URL::make("https://example.com"));
    browser->loadViewIfNeeded();
    EXPECT_EQ(browser->dismissButtonStyle(), SFSafariViewController::DismissButtonStyle::close);
    EXPECT_EQ(browser->preferredBarTintColor(), ZColor::black());
    EXPECT_EQ(browser->preferredControlTintColor(), ZColor::white());
}

}  // namespace
}  // namespace vyn
