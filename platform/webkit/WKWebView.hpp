#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/HttpResult.hpp"
#include "uikit/UIView.hpp"
#include "webkit/URLRequest.hpp"
#include "webkit/WKNavigation.hpp"
#include "webkit/WKNavigationAction.hpp"
#include "webkit/WKNavigationDelegate.hpp"
#include "webkit/WKUIDelegate.hpp"
#include "webkit/WKWebViewConfiguration.hpp"

namespace vyn {

// A view that loads web pages: each page is fetched over the HTTP client (with the cookies of the
// configuration's data store that match it) and reported to the navigation delegate on the main queue, but
// never rendered; a snapshot shows its title, else its URL (`placeholderText`).
//
// A navigation asks the delegate's policy first; once allowed it starts (the view's URL becomes the new one),
// then commits and finishes when a reply of any status arrives, or fails provisionally: at once for a URL
// other than http or https, when no reply comes, or when stopped or replaced by a newer navigation (the URL
// then goes back to the page shown). Committed pages form the back list. Main thread only.
class WKWebView : public UIView {
public:
    explicit WKWebView(const CGRect& frame = CGRect::zero(), WKWebViewConfiguration configuration = {});
    ~WKWebView() override;

    const WKWebViewConfiguration& configuration() const { return configuration_; }
    std::shared_ptr<WKNavigationDelegate> navigationDelegate() const { return navigationDelegate_.lock(); }
    void setNavigationDelegate(std::weak_ptr<WKNavigationDelegate> delegate) {
        navigationDelegate_ = std::move(delegate);
    }
    std::shared_ptr<WKUIDelegate> uiDelegate() const { return uiDelegate_.lock(); }
    void setUIDelegate(std::weak_ptr<WKUIDelegate> delegate) { uiDelegate_ = std::move(delegate); }

    // Starts a navigation to the request's URL (after asking the policy, on a later turn).
    std::shared_ptr<WKNavigation> load(const URLRequest& request);
    bool canGoBack() const { return historyIndex_ > 0; }
    // Navigates to the previous page of the back list; nullptr when there is none.
    std::shared_ptr<WKNavigation> goBack();
    // Stops the navigation in progress, if any (it fails as cancelled).
    void stopLoading();
    bool isLoading() const { return pending_.has_value(); }

    // The URL of the navigation in progress, else of the page shown; nothing before the first.
    std::optional<URL> url() const;
    // The page's <title>, white space collapsed; empty without one.
    const std::string& title() const { return title_; }
    // What a snapshot shows in place of the page.
    std::string placeholderText() const;
    // A plain white page naming the page's title and address (about:blank before the first load): there is no
    // web engine to draw the page itself.
    void draw(const CGRect& rect) override;

    // The user taps a link of the page to `url`.
    void activateLink(const URL& url);

private:
    struct Pending {
        std::shared_ptr<WKNavigation> navigation;
        URLRequest request;
        WKNavigationAction::NavigationType type;
        std::uint64_t token;
        // Where a back navigation lands in the back list.
        std::optional<std::ptrdiff_t> historyTarget;
        bool started = false;
    };
    // When a failure reaches the delegate: at once from the view's own steps, on a later turn when the app's
    // call (stop, a newer load) ends the navigation.
    enum class Report { now, later };

    std::shared_ptr<WKNavigation> navigate(URLRequest request, WKNavigationAction::NavigationType type,
                                           std::optional<std::ptrdiff_t> historyTarget = std::nullopt);
    void askPolicy(std::uint64_t token);
    void start(std::uint64_t token);
    void received(std::uint64_t token, const HttpResult& result);
    void commit(const std::string& body);
    // Ends the pending navigation with `error`; the delegate hears of it only if it had started.
    void failPending(WKError error, Report report);
    bool isPending(std::uint64_t token) const { return pending_ && pending_->token == token; }
    std::weak_ptr<WKWebView> weakSelf();

    WKWebViewConfiguration configuration_;
    std::weak_ptr<WKNavigationDelegate> navigationDelegate_;
    std::weak_ptr<WKUIDelegate> uiDelegate_;
    std::optional<Pending> pending_;
    std::uint64_t nextToken_ = 1;
    std::vector<URL> history_;
    std::ptrdiff_t historyIndex_ = -1;
    std::string title_;
};

}  // namespace vyn
