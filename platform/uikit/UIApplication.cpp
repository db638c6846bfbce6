/*
 * Tracks the application's state and the URLs it is asked to open, in one shared instance made on
 * first use. A change of state goes through setApplicationState, which posts its notifications in
 * a fixed order and drops or readmits the drawing caches when the background is entered or left.
 */
#include "uikit/UIApplication.hpp"

#include "coregraphics/PixelBufferPool.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "foundation/NotificationCenter.hpp"
#include "quartzcore/KeptDrawingCache.hpp"
#include "quartzcore/MaskGroupCache.hpp"
#include "quartzcore/ShadowMaskCache.hpp"
#include "uikit/layout/TextLayoutCache.hpp"

namespace vyn {

namespace {

// What drawing keeps for the next frame is worth nothing while no frame is drawn: an app in the background
// gives it back, as the platform does, and bitmaps let go meanwhile are not kept either.
void keepDrawingCaches(bool keep) {
    if (!keep) {
        TextLayoutCache::shared().clear();
        ShadowMaskCache::shared().clear();
        MaskGroupCache::shared().clear();
        KeptDrawingCache::shared().clear();
    }
    PixelBufferPool::shared().setKeeping(keep);
}

}  // namespace

UIApplication& UIApplication::shared() {
    static UIApplication application;
    return application;
}

void UIApplication::open(const URL& url, const std::map<std::string, std::string>&,
                         std::function<void(bool)> completion) {
    openedURLs_.push_back(url);
    if (completion) {
        // The answer is worked out when open is called, so changing the schemes before the
        // completion runs does not alter it.
        DispatchQueue::main()->async(
            [completion = std::move(completion), opened = canOpenURL(url)] { completion(opened); });
    }
}

bool UIApplication::canOpenURL(const URL& url) const {
    const auto scheme = url.scheme();
    return scheme && openableSchemes_.contains(*scheme);
}

void UIApplication::setApplicationState(State state) {
    if (state == state_) {
        return;
    }
    NotificationCenter& center = NotificationCenter::defaultCenter();
    const State old = state_;
    // Set before the first post, so observers that read the state see the new one. Active to
    // background posts willResignActive, then didEnterBackground; background to active posts
    // willEnterForeground, then didBecomeActive.
    state_ = state;
    if (old == State::active) {
        center.post(willResignActiveNotification);
    }
    if (state == State::background) {
        keepDrawingCaches(false);
        center.post(didEnterBackgroundNotification);
    }
    if (old == State::background) {
        keepDrawingCaches(true);
        center.post(willEnterForegroundNotification);
    }
    if (state == State::active) {
        center.post(didBecomeActiveNotification);
    }
}

void UIApplication::resetForTesting() {
    *this = UIApplication();
    // The assignment posts nothing and bypasses setApplicationState, so the pool must be told here
    // to keep bitmaps again.
    keepDrawingCaches(true);
}

}  // namespace vyn
