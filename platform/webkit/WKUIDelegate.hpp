#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/URL.hpp"

namespace vyn {

class UIViewController;
class WKWebView;

// The element a link preview would show.
struct WKPreviewElementInfo {
    std::optional<URL> linkURL;
};

// One of the actions a link preview offers by default.
struct WKPreviewActionItem {
    std::string identifier;
};

// The web view's questions about windows and previews, on the main queue. Defaults: nothing happens on
// close, previews are allowed and no preview screen is given.
class WKUIDelegate {
public:
    virtual ~WKUIDelegate() = default;

    // The page closed its window.
    virtual void webViewDidClose(WKWebView& webView) { (void)webView; }
    // shouldPreviewElement
    virtual bool webView(WKWebView& webView, const WKPreviewElementInfo& elementInfo) {
        (void)webView;
        (void)elementInfo;
        return true;
    }
    // previewingViewControllerForElement: the screen to preview with, or nullptr for none.
    virtual std::shared_ptr<UIViewController> webView(
        WKWebView& webView, const WKPreviewElementInfo& elementInfo,
        const std::vector<WKPreviewActionItem>& defaultActions) {
        (void)webView;
        (void)elementInfo;
        (void)defaultActions;
        return nullptr;
    }
};

}  // namespace vyn
