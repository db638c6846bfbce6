#pragma once

#include <functional>
#include <memory>

#include "webkit/WKError.hpp"
#include "webkit/WKNavigation.hpp"
#include "webkit/WKNavigationAction.hpp"

namespace vyn {

class WKWebView;

// Follows a web view's navigations, on the main queue. For one navigation: the policy question, then
// did-start, then either did-commit and did-finish or did-fail-provisional-navigation. Every method does
// nothing by default; the policy question is answered "allow".
class WKNavigationDelegate {
public:
    virtual ~WKNavigationDelegate() = default;

    // decidePolicyFor: answer by calling `decisionHandler` once, now or later.
    virtual void webView(WKWebView& webView, const WKNavigationAction& navigationAction,
                         std::function<void(WKNavigationActionPolicy)> decisionHandler) {
        (void)webView;
        (void)navigationAction;
        decisionHandler(WKNavigationActionPolicy::allow);
    }
    virtual void webViewDidStartProvisionalNavigation(WKWebView& webView,
                                                      const std::shared_ptr<WKNavigation>& navigation) {
        (void)webView;
        (void)navigation;
    }
    virtual void webViewDidCommit(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation) {
        (void)webView;
        (void)navigation;
    }
    virtual void webViewDidFinish(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation) {
        (void)webView;
        (void)navigation;
    }
    // The page could not be loaded: a URL that is not http or https, no reply, or the load was stopped.
    virtual void webViewDidFailProvisionalNavigation(WKWebView& webView,
                                                     const std::shared_ptr<WKNavigation>& navigation,
                                                     const WKError& error) {
        (void)webView;
        (void)navigation;
        (void)error;
    }
    virtual void webViewDidFail(WKWebView& webView, const std::shared_ptr<WKNavigation>& navigation,
                                const WKError& error) {
        (void)webView;
        (void)navigation;
        (void)error;
    }
    virtual void webViewWebContentProcessDidTerminate(WKWebView& webView) { (void)webView; }
};

}  // namespace vyn
