#pragma once

#include <memory>

#include "UIKit/UIViews/AnimationCommand.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// Makes fully opaque its view; the view lives until the change has run.
class FadeInCommand : public AnimationCommand {
public:
    explicit FadeInCommand(std::shared_ptr<UIView> receiver) : view(std::move(receiver)) {}

    void execute(bool withAnimation) const override {
        AnimationCommand::execute(withAnimation, [view = view] { view->setAlpha(1.0); });
    }

    std::shared_ptr<UIView> view;
};

}  // namespace vyn
