#include "uikit/UIAlertController.hpp"

namespace vyn {

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
                                     Style preferredStyle)
    : message_(std::move(message)), style_(preferredStyle) {
    setTitle(title.value_or(""));
    setModalPresentationStyle(ModalPresentationStyle::custom);
}

void UIAlertController::addAction(std::shared_ptr<UIAlertAction> action) {
    if (action != nullptr) {
        actions_.push_back(std::move(action));
    }
}

bool UIAlertController::chooseAction(const std::string& title) {
    for (const auto& action : actions_) {
        if (action->title() == title && action->isEnabled()) {
            const auto keep = std::static_pointer_cast<UIAlertController>(shared_from_this());
            dismiss(false);
            if (action->handler()) {
                action->handler()(*action);
            }
            return true;
        }
    }
    return false;
}

}  // namespace vyn
