/*
 * Takes a page load through a chain of steps: navigate records it in pending_, askPolicy puts it
 * to the delegate, start sends the HTTP request, and received ends in commit or failPending. Each
 * later step carries the token given out by navigate and does nothing unless pending_ still holds
 * it, so answers and replies for a stopped or replaced navigation are dropped. Only commit changes
 * the history and the title, so a failed navigation leaves the shown page as it was.
 */
#include "webkit/WKWebView.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "dispatch/DispatchQueue.hpp"
#include "net/HttpClient.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/render/ControlDrawing.hpp"

namespace vyn {

namespace {

constexpr const char* kAcceptHTML = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";

std::size_t findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from = 0) {
    // from is clamped to the length, so the search cannot begin past the end of the text.
    auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())),
                             text.end(), needle.begin(), needle.end(), [](char a, char b) {
                                 return std::tolower(static_cast<unsigned char>(a)) ==
                                        std::tolower(static_cast<unsigned char>(b));
                             });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

// The text of the page's <title>, runs of white space made one blank; empty without a title.
std::string pageTitle(std::string_view html) {
    const auto open = findIgnoringCase(html, "<title");
    // npos is passed along the chain, so one test at the end covers a missing opening tag, its '>'
    // and the closing tag. Looking for '>' separately allows attributes in the tag.
    const auto start = open == std::string_view::npos ? open : html.find('>', open);
    const auto end = start == std::string_view::npos ? start : findIgnoringCase(html, "</title", start);
    if (end == std::string_view::npos) {
        return {};
    }
    std::string title;
    bool blank = false;
    for (char c : html.substr(start + 1, end - start - 1)) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // The blank is only noted here and written before the next visible character, so "  A
            // \n B " becomes "A B" with nothing at either end.
            blank = !title.empty();
            continue;
        }
        if (blank) {
            title += ' ';
            blank = false;
        }
        title += c;
    }
    return title;
}

WKError::Code errorCode(HttpError::Kind kind) {
    switch (kind) {
        case HttpError::Kind::refused:
            return WKError::Code::cannotConnectToHost;
        case HttpError::Kind::dns:
            return WKError::Code::cannotFindHost;
        case HttpError::Kind::tls:
            return WKError::Code::secureConnectionFailed;
        case HttpError::Kind::timeout:
            return WKError::Code::timedOut;
        case HttpError::Kind::badUrl:
            return WKError::Code::unsupportedURL;
        case HttpError::Kind::other:
            return WKError::Code::networkConnectionLost;
    }
    return WKError::Code::unknown;
}

bool isWebScheme(const URL& url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

}  // namespace

WKWebView::WKWebView(const CGRect& frame, WKWebViewConfiguration configuration)
    : UIView(frame), configuration_(std::move(configuration)) {
    // start uses the data store without a null check and relies on this default.
    if (!configuration_.websiteDataStore) {
        configuration_.websiteDataStore = WKWebsiteDataStore::defaultDataStore();
    }
}

WKWebView::~WKWebView() = default;

std::weak_ptr<WKWebView> WKWebView::weakSelf() {
    return std::static_pointer_cast<WKWebView>(shared_from_this());
}

std::shared_ptr<WKNavigation> WKWebView::load(const URLRequest& request) {
    return navigate(request, WKNavigationAction::NavigationType::other);
}

std::shared_ptr<WKNavigation> WKWebView::goBack() {
    if (!canGoBack()) {
        return nullptr;
    }
    const auto target = historyIndex_ - 1;
    // The target index travels with the navigation and historyIndex_ stays put until commit, so a
    // back navigation that fails does not lose its place. The request is built anew from the URL,
    // with the default cache policy and timeout.
    return navigate(URLRequest(history_[static_cast<std::size_t>(target)]),
                    WKNavigationAction::NavigationType::backForward, target);
}

void WKWebView::activateLink(const URL& url) {
    navigate(URLRequest(url), WKNavigationAction::NavigationType::linkActivated);
}

void WKWebView::stopLoading() {
    if (pending_) {
        // The error takes its own copy of the URL before failPending clears pending_.
        failPending({WKError::Code::cancelled, "The navigation was stopped.", pending_->request.url},
                    Report::later);
    }
}

std::optional<URL> WKWebView::url() const {
    // Until the policy has been answered and start has run, the view still reports the page shown.
    if (pending_ && pending_->started) {
        return pending_->request.url;
    }
    if (historyIndex_ < 0) {
        return std::nullopt;
    }
    return history_[static_cast<std::size_t>(historyIndex_)];
}

std::string WKWebView::placeholderText() const {
    // title_ changes only on commit, so during a load this is still the old page's title, if it
    // had one.
    if (!title_.empty()) {
        return title_;
    }
    const auto shown = url();
    return shown ? shown->absoluteString() : std::string();
}

void WKWebView::draw(const CGRect&) {
    if (const auto context = UIGraphicsGetCurrentContext()) {
        const auto shown = url();
        ControlDrawing::drawPlainPage(*context, bounds(), title_,
                                      shown ? shown->absoluteString() : std::string("about:blank"));
    }
}

std::shared_ptr<WKNavigation> WKWebView::navigate(URLRequest request, WKNavigationAction::NavigationType type,
                                                  std::optional<std::ptrdiff_t> historyTarget) {
    // The old navigation's failure is queued before the new one's policy question, so the delegate
    // hears of them in that order.
    if (pending_) {
        failPending(
            {WKError::Code::cancelled, "A newer navigation replaced this one.", pending_->request.url},
            Report::later);
    }
    auto navigation = std::make_shared<WKNavigation>();
    const auto token = nextToken_++;
    pending_ = Pending{navigation, std::move(request), type, token, historyTarget};
    DispatchQueue::main()->async([weak = weakSelf(), token] {
        if (auto self = weak.lock()) {
            self->askPolicy(token);
        }
    });
    return navigation;
}

void WKWebView::askPolicy(std::uint64_t token) {
    if (!isPending(token)) {
        return;
    }
    // Shared by all copies of the decision handler, so only the first answer through any of them
    // counts.
    auto answered = std::make_shared<bool>(false);
    auto decide = [weak = weakSelf(), token, answered](WKNavigationActionPolicy policy) {
        auto self = weak.lock();
        if (*answered || !self || !self->isPending(token)) {
            return;
        }
        *answered = true;
        if (policy == WKNavigationActionPolicy::cancel) {
            // A refused navigation ends silently: it has not started, and no failure is reported.
            self->pending_.reset();
            return;
        }
        // Starting on a later turn keeps did-start from being called inside the delegate's own
        // policy method when it answers at once.
        DispatchQueue::main()->async([weak, token] {
            if (auto view = weak.lock()) {
                view->start(token);
            }
        });
    };
    // The action holds a copy of the request, so it stays valid if the delegate replaces pending_
    // during the call.
    const WKNavigationAction action{pending_->request, pending_->type, true};
    if (auto delegate = navigationDelegate()) {
        delegate->webView(*this, action, std::move(decide));
    } else {
        decide(WKNavigationActionPolicy::allow);
    }
}

void WKWebView::start(std::uint64_t token) {
    if (!isPending(token)) {
        return;
    }
    // Set before the delegate is told, so that url() already gives the new address there and a
    // stop from inside the call is reported as a failure.
    pending_->started = true;
    const auto navigation = pending_->navigation;
    if (auto delegate = navigationDelegate()) {
        delegate->webViewDidStartProvisionalNavigation(*this, navigation);
    }
    // The delegate may have stopped this navigation or started another.
    if (!isPending(token)) {
        return;
    }
    const URL& target = pending_->request.url;
    if (!isWebScheme(target)) {
        failPending({WKError::Code::unsupportedURL, "Only http and https pages can be loaded.", target},
                    Report::now);
        return;
    }
    HttpRequest request;
    request.url = target.absoluteString();
    request.headers.emplace_back("Accept", kAcceptHTML);
    std::string cookies;
    for (const auto& cookie : configuration_.websiteDataStore->httpCookieStore()->cookies(target)) {
        // Builds a single header value such as "a=1; b=2".
        cookies += (cookies.empty() ? "" : "; ") + cookie.name + "=" + cookie.value;
    }
    if (!cookies.empty()) {
        request.headers.emplace_back("Cookie", cookies);
    }
    HttpTimeouts timeouts;
    // An interval of zero or less keeps the client's default timeouts. Otherwise 1.5 seconds
    // becomes 1500 ms in total, and connecting may not take longer than that.
    if (pending_->request.timeoutInterval > 0) {
        timeouts.total =
            std::chrono::milliseconds(static_cast<long long>(pending_->request.timeoutInterval * 1000));
        timeouts.connect = std::min(timeouts.connect, timeouts.total);
    }
    HttpClient(timeouts).send(std::move(request), [weak = weakSelf(), token](HttpResult result) {
        if (auto self = weak.lock()) {
            self->received(token, result);
        }
    });
}

void WKWebView::received(std::uint64_t token, const HttpResult& result) {
    if (!isPending(token)) {
        return;
    }
    // Only a missing reply is a failure; an error status such as 404 still commits its body as a
    // page.
    if (!result.hasResponse()) {
        failPending({errorCode(result.error().kind), result.error().description(), pending_->request.url},
                    Report::now);
        return;
    }
    commit(result.response().body);
}

void WKWebView::commit(const std::string& body) {
    // Cleared before the delegate is called, so isLoading() is already false in did-commit and the
    // delegate may start a new load from there.
    Pending done = std::move(*pending_);
    pending_.reset();
    if (done.historyTarget) {
        historyIndex_ = *done.historyTarget;
    } else {
        // Drops the pages after the current one. With A, B, C in the list and the view back at B
        // (index 1), loading D cuts the list to A, B and then appends D at index 2. The size never
        // grows here, so the fill value goes unused.
        history_.resize(static_cast<std::size_t>(historyIndex_ + 1), done.request.url);
        history_.push_back(done.request.url);
        ++historyIndex_;
    }
    title_ = pageTitle(body);
    if (auto delegate = navigationDelegate()) {
        delegate->webViewDidCommit(*this, done.navigation);
    }
    // Looked up again because did-commit may have changed or released the delegate.
    if (auto delegate = navigationDelegate()) {
        delegate->webViewDidFinish(*this, done.navigation);
    }
}

void WKWebView::failPending(WKError error, Report report) {
    // Needs a pending navigation; callers check for one first. Moving it out before reporting lets
    // the delegate begin another load from the failure call.
    Pending failed = std::move(*pending_);
    pending_.reset();
    if (!failed.started) {
        return;
    }
    auto tell = [weak = weakSelf(), navigation = failed.navigation, error = std::move(error)] {
        auto self = weak.lock();
        // The delegate is looked up when the report runs, so a delayed one goes to whichever
        // delegate is set by then, or to nobody if the view is gone.
        auto delegate = self ? self->navigationDelegate() : nullptr;
        if (delegate) {
            delegate->webViewDidFailProvisionalNavigation(*self, navigation, error);
        }
    };
    if (report == Report::now) {
        tell();
    } else {
        DispatchQueue::main()->async(std::move(tell));
    }
}

}  // namespace vyn
