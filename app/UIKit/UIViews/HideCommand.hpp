#pragma once

#include <memory>

#include "UIKit/UIViews/AnimationCommand.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// Hides its view; the view lives until the change has run.
class HideCommand : public AnimationCommand {
public:
    explicit HideCommand(std::shared_ptr<UIView> receiver) : view(std::move(receiver)) {}

    void execute(bool withAnimation) const override {
        AnimationCommand::execute(withAnimation, [view = view] { view->setHidden(true); });
    }

    std::shared_ptr<UIView> view;
};

}  // namespace vyn
