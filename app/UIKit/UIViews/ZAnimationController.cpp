/*
 * Picks the command for the requested kind, moves the view into it and runs it with the animation
 * flag. The command is a temporary that ends with its statement; show, hide and fade-in copy the
 * view's pointer into their block, so the change does not depend on the command.
 */
#include "UIKit/UIViews/ZAnimationController.hpp"

#include "UIKit/UIViews/FadeInCommand.hpp"
#include "UIKit/UIViews/FadeOutCommand.hpp"
#include "UIKit/UIViews/HideCommand.hpp"
#include "UIKit/UIViews/ShowCommand.hpp"

namespace vyn {

void ZAnimationController::execute(std::shared_ptr<UIView> receiver, ZAnimationCommandType command) {
    switch (command.kind) {
        case ZAnimationCommandType::Kind::show:
            ShowCommand(std::move(receiver)).execute(command.animation);
            break;
        case ZAnimationCommandType::Kind::hide:
            HideCommand(std::move(receiver)).execute(command.animation);
            break;
        case ZAnimationCommandType::Kind::fadeOut:
            FadeOutCommand(std::move(receiver)).execute(command.animation);
            break;
        case ZAnimationCommandType::Kind::fadeIn:
            FadeInCommand(std::move(receiver)).execute(command.animation);
            break;
    }
}

}  // namespace vyn
