#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/URL.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {

// The running application: its key window, the URLs it was asked to open (recorded, never opened: there
// is no other app on this machine), the network activity indicator, and the layout direction. Tests and the
// host set what the platform would decide. Main thread only.
class UIApplication {
public:
    enum class UserInterfaceLayoutDirection { leftToRight, rightToLeft };
    enum class State { active, inactive, background };

    static inline const std::string openSettingsURLString = "app-settings:";
    static inline const std::string didBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
    static inline const std::string willResignActiveNotification =
        "UIApplicationWillResignActiveNotification";
    static inline const std::string didEnterBackgroundNotification =
        "UIApplicationDidEnterBackgroundNotification";
    static inline const std::string willEnterForegroundNotification =
        "UIApplicationWillEnterForegroundNotification";

    static UIApplication& shared();

    std::shared_ptr<UIWindow> keyWindow() const { return keyWindow_.lock(); }
    void setKeyWindow(const std::shared_ptr<UIWindow>& window) { keyWindow_ = window; }

    // Records the URL and answers the completion with whether it could be opened (canOpenURL), on the next
    // turn of the main run loop.
    void open(const URL& url, const std::map<std::string, std::string>& options = {},
              std::function<void(bool)> completion = nullptr);
    bool canOpenURL(const URL& url) const;
    const std::vector<URL>& openedURLs() const { return openedURLs_; }
    // The schemes some app on the device handles; http, https, tel, mailto, sms, app-settings and
    // itms-apps by default.
    void setOpenableSchemes(std::set<std::string> schemes) { openableSchemes_ = std::move(schemes); }

    bool isNetworkActivityIndicatorVisible() const { return networkActivityIndicatorVisible_; }
    void setNetworkActivityIndicatorVisible(bool visible) { networkActivityIndicatorVisible_ = visible; }
    UserInterfaceLayoutDirection userInterfaceLayoutDirection() const { return layoutDirection_; }
    void setUserInterfaceLayoutDirection(UserInterfaceLayoutDirection direction) {
        layoutDirection_ = direction;
    }
    State applicationState() const { return state_; }
    // Moves the application to `state`, posting the platform's notifications for the change.
    void setApplicationState(State state);

    void resetForTesting();

private:
    std::weak_ptr<UIWindow> keyWindow_;
    std::vector<URL> openedURLs_;
    std::set<std::string> openableSchemes_{"http", "https",        "tel",      "mailto",
                                           "sms",  "app-settings", "itms-apps"};
    bool networkActivityIndicatorVisible_ = false;
    UserInterfaceLayoutDirection layoutDirection_ = UserInterfaceLayoutDirection::leftToRight;
    State state_ = State::active;
};

}  // namespace vyn
