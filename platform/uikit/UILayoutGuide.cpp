/*
 * Computes the built-in guides afresh from their view on each call, while custom guides return the
 * stored frame.
 */
#include "uikit/UILayoutGuide.hpp"

#include "uikit/UIView.hpp"

namespace vyn {

CGRect UILayoutGuide::layoutFrame() const {
    // Without an owner there are no insets to read, whatever the kind.
    if (owningView_ == nullptr) {
        return frame_;
    }
    switch (kind_) {
        case Kind::safeArea:
            return owningView_->safeAreaInsets().inset(owningView_->bounds());
        case Kind::layoutMargins:
            return owningView_->layoutMargins().inset(owningView_->bounds());
        case Kind::custom:
            break;
    }
    return frame_;
}

}  // namespace vyn
