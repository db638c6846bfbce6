/*
 * Runs a change directly, or hands it to the platform's view animation with the shared duration.
 */
#include "UIKit/UIViews/AnimationCommand.hpp"

#include "uikit/UIView.hpp"

namespace vyn {

void AnimationCommand::execute(bool animation, const std::function<void()>& block) {
    if (!animation) {
        block();
        return;
    }
    UIView::animate(animationDuration, block);
}

}  // namespace vyn
