/*
 * Holds an alert button's title, style, enabled state and handler. Only the enabled state can
 * change after construction, and the class never runs the handler itself; the alert controller
 * does.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/NSObject.hpp"

namespace vyn {

// One button of an alert and what happens when it is chosen.
class UIAlertAction : public NSObject {
public:
    enum class Style { defaultStyle, cancel, destructive };
    using Handler = std::function<void(UIAlertAction&)>;

    UIAlertAction(std::optional<std::string> title, Style style, Handler handler = nullptr)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

    const std::optional<std::string>& title() const { return title_; }
    Style style() const { return style_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Empty when none was given, so test it before calling: an empty std::function throws.
    const Handler& handler() const { return handler_; }

private:
    std::optional<std::string> title_;
    Style style_;
    bool enabled_ = true;
    Handler handler_;
};

}  // namespace vyn
