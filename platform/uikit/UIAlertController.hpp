#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "uikit/UIAlertAction.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

// An alert or action sheet: a title, a message and actions. Presented like any controller, over its
// presenter (which stays on screen). Choosing an action dismisses the alert, then runs the action's handler.
// Its view dims the screen and draws the platform's alert: a rounded panel in the middle with the title, the
// message and the actions (two side by side, more stacked; cancel and the preferred one in bold, destructive
// ones in red); an action sheet's panels sit at the bottom, the cancel action in a panel of its own.
class UIAlertController : public UIViewController {
public:
    enum class Style { actionSheet, alert };

    UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                      Style preferredStyle);

    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message) { message_ = std::move(message); }
    Style preferredStyle() const { return style_; }
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    void addAction(std::shared_ptr<UIAlertAction> action);
    const std::shared_ptr<UIAlertAction>& preferredAction() const { return preferredAction_; }
    void setPreferredAction(std::shared_ptr<UIAlertAction> action) { preferredAction_ = std::move(action); }

    // The user chooses the first enabled action with this title. False when there is none.
    bool chooseAction(const std::string& title);

    void loadView() override;

private:
    std::optional<std::string> message_;
    Style style_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::shared_ptr<UIAlertAction> preferredAction_;
};

}  // namespace vyn
