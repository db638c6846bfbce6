/*
 * Checks a text as a web address, then shows the page under a bar and decides which navigations
 * may go ahead. The factory make filters the input; loading the view builds the bar, then the web
 * view, then starts the request. From there WebKit calls back through the delegate methods, which
 * compare the current page's host with the opening URL's before the page may close the screen or
 * open a store link. The back button, the close marker and a page closing itself all end in
 * closeWebView.
 */
#include "UIKit/WebView/ZWebViewVC.hpp"

#include <algorithm>
#include <cctype>

#include "Extensions.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "foundation/PercentEncoding.hpp"

namespace vyn {

namespace {

constexpr const char* appStoreScheme = "itms-apps";
constexpr const char* closeMarker = "close=true";

std::string lowercased(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isWebURL(const URL& url) {
    const auto scheme = lowercased(url.scheme().value_or(""));
    return scheme == "http" || scheme == "https";
}

std::string hostOf(const URL& url) {
    return lowercased(url.host().value_or(""));
}

}  // namespace

std::shared_ptr<ZWebViewVC> ZWebViewVC::make(const std::optional<std::string>& url,
                                             const std::optional<std::string>& header,
                                             const std::optional<std::string>& subHeader) {
    if (!url) {
        return nullptr;
    }
    // A space becomes %20, while a text that already holds %20 comes out with %2520.
    auto parsed = URL::make(PercentEncoding::encode(*url, PercentEncoding::Allowed::urlQuery));
    // A URL without a host is refused as well. Otherwise the own host would be empty and
    // showsOwnHost would match any page that has no host.
    if (!parsed || !isWebURL(*parsed) || hostOf(*parsed).empty()) {
        return nullptr;
    }
    return std::make_shared<ZWebViewVC>(std::move(*parsed), header.value_or(""), subHeader);
}

ZWebViewVC::ZWebViewVC(URL url, std::string header, std::optional<std::string> subHeader)
    : url_(std::move(url)), header_(std::move(header)), subHeader_(std::move(subHeader)) {
    appendPlatformQueryItem(url_);
}

ZWebViewVC::~ZWebViewVC() {
    // The web view exists only once the view has loaded, so a screen that was never shown has
    // nothing to stop or detach.
    if (webView_) {
        webView_->stopLoading();
        webView_->setUIDelegate({});
        webView_->setNavigationDelegate({});
    }
}

void ZWebViewVC::handleItemActions() {
    std::weak_ptr<NSObject> weakSelf = weak_from_this();
    // The screen owns the bar, so an action stored there that held the screen strongly would form
    // a cycle. The captured this is used only after the lock succeeds.
    navBar_->actionFor(RUKNavBarItem::back, [weakSelf, this] {
        if (weakSelf.lock()) {
            performWebViewBack();
        }
    });
}

void ZWebViewVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    // Must come first: it creates the web view that the next two calls use.
    setupView();
    setCookies(*webView_, url_);
    loadData();
}

// Each path calls decisionHandler exactly once, as WebKit requires. Store links are cancelled
// inside the web view whether or not they are handed to the system, and other schemes that are not
// http or https, such as tel, are cancelled too.
void ZWebViewVC::webView(WKWebView& webView, const WKNavigationAction& navigationAction,
                         std::function<void(WKNavigationActionPolicy)> decisionHandler) {
    const URL& target = navigationAction.request.url;
    if (target.scheme() == std::optional<std::string>(appStoreScheme)) {
        // The test looks at the page being shown, not at the link's target, because it is the page
        // that asks to leave the app.
        if (showsOwnHost(webView.url())) {
            openURL(target);
            closeWebView();
        }
        decisionHandler(WKNavigationActionPolicy::cancel);
        return;
    }
    decisionHandler(isWebURL(target) ? WKNavigationActionPolicy::allow : WKNavigationActionPolicy::cancel);
}

void ZWebViewVC::webViewDidStartProvisionalNavigation(WKWebView& webView,
                                                      const std::shared_ptr<WKNavigation>&) {
    // At this stage the web view's URL is already the one being loaded, so the marker takes effect
    // before the page arrives. It is searched for as plain text anywhere in the URL.
    const auto page = webView.url();
    if (page && page->absoluteString().find(closeMarker) != std::string::npos && showsOwnHost(page)) {
        closeWebView();
    }
}

void ZWebViewVC::webViewDidClose(WKWebView&) {
    closeWebView();
}

// Refuses link previews; the overload below likewise supplies no preview controller.
bool ZWebViewVC::webView(WKWebView&, const WKPreviewElementInfo&) {
    return false;
}

std::shared_ptr<UIViewController> ZWebViewVC::webView(WKWebView&, const WKPreviewElementInfo&,
                                                      const std::vector<WKPreviewActionItem>&) {
    return nullptr;
}

void ZWebViewVC::setupView() {
    // The bar goes first because the web view is inserted beneath it and laid out against it.
    createNavBar();
    createWebView();
}

void ZWebViewVC::createNavBar() {
    // The icon is chosen while the view loads, so the screen must already have been presented or
    // pushed for isPresented to give the right answer.
    const auto item = isPresented(*this) ? RUKNavBarItem::backPresentedDark : RUKNavBarItem::backDark;
    navBar_ = addNavBar<RUKNavBarDataSource>(*this, {item}, true);
    navBar_->config(header_, subHeader_.value_or(""));
    handleItemActions();
}

void ZWebViewVC::createWebView() {
    webView_ = std::make_shared<WKWebView>(CGRect::zero(), WKWebViewConfiguration{});
    // Taking a shared pointer to itself requires the screen to be owned by one, as make arranges.
    // The dynamic cast then crosses from the object base to the delegate interface.
    webView_->setUIDelegate(std::dynamic_pointer_cast<WKUIDelegate>(shared_from_this()));
    webView_->setNavigationDelegate(std::dynamic_pointer_cast<WKNavigationDelegate>(shared_from_this()));
    view()->insertSubviewBelow(webView_, navBar_.get());
    setSameConstraintViewBelowView(*webView_, *navBar_, 0);
    setBottomConstraintWithSafeArea(*webView_, *view(), 0);
}

void ZWebViewVC::loadData() {
    // The request times out after 60 seconds and follows the caching rules of the protocol.
    webView_->load(URLRequest(url_, URLRequest::CachePolicy::useProtocolCachePolicy, 60));
}

void ZWebViewVC::closeWebView() {
    // The hook runs first, while the screen is still in place.
    triggerBackActionEvent();
    if (isPresented(*this)) {
        dismissVC(*this, true, nullptr);
    } else {
        popVC(*this, false, true);
    }
}

void ZWebViewVC::performWebViewBack() {
    if (webView_->canGoBack()) {
        webView_->goBack();
    } else {
        closeWebView();
    }
}

bool ZWebViewVC::showsOwnHost(const std::optional<URL>& page) const {
    // No page gives false. Hosts must be equal apart from case, so m.example.com does not count as
    // example.com.
    return page && hostOf(*page) == hostOf(url_);
}

void setCookies(WKWebView& webView, const URL& url, const std::vector<HTTPCookie>& cookies) {
    const auto& store = webView.configuration().websiteDataStore->httpCookieStore();
    for (const auto& cookie : cookies) {
        if (cookie.matches(url)) {
            store->setCookie(cookie);
        }
    }
}

void presentWebView(UIViewController& self, const std::optional<std::string>& url,
                    const std::optional<std::string>& title, const std::optional<std::string>& subtitle,
                    std::function<void()> completion) {
    // When make returns null, the completion is dropped along with the presentation.
    if (auto screen = ZWebViewVC::make(url, title, subtitle)) {
        presentViewController(self, screen, UIViewController::ModalPresentationStyle::fullScreen, true,
                              std::move(completion));
    }
}

void pushWebView(UIViewController& self, const std::optional<std::string>& url,
                 const std::optional<std::string>& title, const std::optional<std::string>& subtitle) {
    if (auto screen = ZWebViewVC::make(url, title, subtitle)) {
        pushVC(self, screen, true);
    }
}

}  // namespace vyn
