#pragma once

#include <memory>

#include "UIKit/CustomView/ZErrorView/ZErrorVMProtocol.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

class ZErrorView;

// Adopted by screens (view controllers) that cover their content with the full-screen error state. The
// defaults put one error view over the whole root view, just below the given bar in the subview order so
// the bar stays visible, and take it away again. Main thread only.
class ZErrorPresenterProtocol {
public:
    virtual ~ZErrorPresenterProtocol() = default;

    // The error view currently or last shown; it stays set after hideZError.
    virtual std::shared_ptr<ZErrorView> errorView() const { return errorView_; }
    virtual void setErrorView(std::shared_ptr<ZErrorView> view) { errorView_ = std::move(view); }

    // Hides any error view first; the illustration starts below the bar's stored height constraint.
    virtual void showZError(std::shared_ptr<ZErrorVMProtocol> viewModel, UIView& belowNavBar);
    virtual void hideZError();

private:
    std::shared_ptr<ZErrorView> errorView_;
};

}  // namespace vyn
