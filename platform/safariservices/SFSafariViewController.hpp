#pragma once

#include <optional>

#include "foundation/URL.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

// The in-app browser. The page itself is the system's business: this screen records the URL it was made for,
// its configuration and the looks the app asked for, and draws the browser's frame (the dismiss button and
// the address's host in the top bar, a toolbar at the bottom) around a plain page naming the address, as
// there is no web engine. Main thread only.
class SFSafariViewController : public UIViewController {
public:
    struct Configuration {
        bool entersReaderIfAvailable = false;
        bool barCollapsingEnabled = true;
    };
    enum class DismissButtonStyle { done = 0, close = 1, cancel = 2 };

    explicit SFSafariViewController(URL url) : SFSafariViewController(std::move(url), Configuration()) {}
    SFSafariViewController(URL url, Configuration configuration);
    SFSafariViewController(URL url, bool entersReaderIfAvailable);

    const URL& url() const { return url_; }
    const Configuration& configuration() const { return configuration_; }

    DismissButtonStyle dismissButtonStyle() const { return dismissButtonStyle_; }
    void setDismissButtonStyle(DismissButtonStyle style) { dismissButtonStyle_ = style; }
    const std::optional<UIColor>& preferredBarTintColor() const { return preferredBarTintColor_; }
    void setPreferredBarTintColor(std::optional<UIColor> color) { preferredBarTintColor_ = color; }
    const std::optional<UIColor>& preferredControlTintColor() const { return preferredControlTintColor_; }
    void setPreferredControlTintColor(std::optional<UIColor> color) { preferredControlTintColor_ = color; }

    void loadView() override;

private:
    URL url_;
    Configuration configuration_;
    DismissButtonStyle dismissButtonStyle_ = DismissButtonStyle::done;
    std::optional<UIColor> preferredBarTintColor_;
    std::optional<UIColor> preferredControlTintColor_;
};

}  // namespace vyn
