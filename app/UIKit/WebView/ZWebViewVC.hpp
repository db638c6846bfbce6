#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavigationBarProtocol.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "foundation/URL.hpp"
#include "webkit/HTTPCookie.hpp"
#include "webkit/WKNavigationDelegate.hpp"
#include "webkit/WKUIDelegate.hpp"
#include "webkit/WKWebView.hpp"

namespace vyn {

// A web page under the kit's bar. The back button walks the page history first and closes the screen at its
// start (dismissing a presented screen, popping a pushed one). Only http and https pages load. A page of the
// host the screen was opened with may close it (a URL holding "close=true" as it starts loading) or hand an
// app-store link ("itms-apps") to the system, which also closes it; pages of other hosts may not. Main
// thread only.
class ZWebViewVC : public ZBaseViewController,
                   public ZNavigationBarProtocol<RUKNavBarDataSource>,
                   public WKNavigationDelegate,
                   public WKUIDelegate {
public:
    // Nothing for an absent text, or one that is no http or https URL once percent-encoded as a query
    // (an escape already in the text is escaped again, and a fragment becomes part of the URL). The URL
    // gets platform=mobileapp unless it names a platform already.
    static std::shared_ptr<ZWebViewVC> make(const std::optional<std::string>& url,
                                            const std::optional<std::string>& header,
                                            const std::optional<std::string>& subHeader);

    ZWebViewVC(URL url, std::string header, std::optional<std::string> subHeader);
    ~ZWebViewVC() override;

    const URL& url() const { return url_; }
    const std::shared_ptr<WKWebView>& webView() const { return webView_; }
    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar() const override { return navBar_; }
    void handleItemActions() override;

    void viewDidLoad() override;

    void webView(WKWebView& webView, const WKNavigationAction& navigationAction,
                 std::function<void(WKNavigationActionPolicy)> decisionHandler) override;
    void webViewDidStartProvisionalNavigation(WKWebView& webView,
                                              const std::shared_ptr<WKNavigation>& navigation) override;
    void webViewDidClose(WKWebView& webView) override;
    bool webView(WKWebView& webView, const WKPreviewElementInfo& elementInfo) override;
    std::shared_ptr<UIViewController> webView(
        WKWebView& webView, const WKPreviewElementInfo& elementInfo,
        const std::vector<WKPreviewActionItem>& defaultActions) override;

private:
    void setupView();
    void createNavBar();
    void createWebView();
    void loadData();
    void closeWebView();
    void performWebViewBack();
    // Whether the page the web view shows belongs to the host the screen was opened with.
    bool showsOwnHost(const std::optional<URL>& page) const;

    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<WKWebView> webView_;
    URL url_;
    std::string header_;
    std::optional<std::string> subHeader_;
};

// Puts into the web view's cookie store those of `cookies` that belong to the page's own host.
void setCookies(WKWebView& webView, const URL& url, const std::vector<HTTPCookie>& cookies = {});

// The web screen for the texts, presented full screen (animated) or pushed; nothing when no screen is made.
void presentWebView(UIViewController& self, const std::optional<std::string>& url,
                    const std::optional<std::string>& title, const std::optional<std::string>& subtitle,
                    std::function<void()> completion = nullptr);
void pushWebView(UIViewController& self, const std::optional<std::string>& url,
                 const std::optional<std::string>& title, const std::optional<std::string>& subtitle);

}  // namespace vyn
