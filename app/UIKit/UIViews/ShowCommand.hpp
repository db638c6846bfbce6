#pragma once

#include <memory>

#include "UIKit/UIViews/AnimationCommand.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// Unhides its view; the view lives until the change has run.
class ShowCommand : public AnimationCommand {
public:
    explicit ShowCommand(std::shared_ptr<UIView> receiver) : view(std::move(receiver)) {}

    void execute(bool withAnimation) const override {
        AnimationCommand::execute(withAnimation, [view = view] { view->setHidden(false); });
    }

    std::shared_ptr<UIView> view;
};

}  // namespace vyn
