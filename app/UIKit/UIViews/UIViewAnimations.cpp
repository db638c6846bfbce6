#include "UIKit/UIViews/UIViewAnimations.hpp"

#include <memory>

#include "UIKit/UIViews/ZAnimationController.hpp"

namespace vyn {

namespace {

// The command holds the view until its change has run; a view not owned by a shared_ptr is borrowed.
std::shared_ptr<UIView> receiverOf(UIView& view) {
    if (auto owned = std::static_pointer_cast<UIView>(view.weak_from_this().lock())) {
        return owned;
    }
    return std::shared_ptr<UIView>(std::shared_ptr<UIView>(), &view);
}

}  // namespace

void zShow(UIView& view, bool withAnimation) {
    ZAnimationController::execute(receiverOf(view), ZAnimationCommandType::show(withAnimation));
}
void zHide(UIView& view, bool withAnimation) {
    ZAnimationController::execute(receiverOf(view), ZAnimationCommandType::hide(withAnimation));
}
void zFadeOut(UIView& view, bool withAnimation) {
    ZAnimationController::execute(receiverOf(view), ZAnimationCommandType::fadeOut(withAnimation));
}
void zFadeIn(UIView& view, bool withAnimation) {
    ZAnimationController::execute(receiverOf(view), ZAnimationCommandType::fadeIn(withAnimation));
}

}  // namespace vyn
