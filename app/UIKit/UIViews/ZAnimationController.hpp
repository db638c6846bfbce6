#pragma once

#include <memory>

#include "UIKit/UIViews/ZAnimationCommandType.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// Turns a command type into its command bound to the view and runs it.
struct ZAnimationController {
    static void execute(std::shared_ptr<UIView> receiver, ZAnimationCommandType command);
};

}  // namespace vyn
