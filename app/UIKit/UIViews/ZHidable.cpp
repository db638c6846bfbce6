/*
 * Changes a view's hidden flag directly or from an animation block, reaching the view by a
 * cross-cast because the interface has no view base of its own.
 */
#include "UIKit/UIViews/ZHidable.hpp"

#include <memory>

#include "uikit/UIView.hpp"

namespace vyn {

namespace {

constexpr double hideAnimationDuration = 0.25;

}  // namespace

void ZHidable::shouldHide(bool hide, bool with) {
    auto* view = dynamic_cast<UIView*>(this);
    if (view == nullptr) {
        return;
    }
    if (!with) {
        view->setHidden(hide);
        return;
    }
    // The weak pointer is typed as NSObject, hence the cast back to UIView after locking.
    std::weak_ptr<NSObject> weakView = view->weak_from_this();
    UIView::animate(hideAnimationDuration, [weakView, hide] {
        if (auto strongView = std::static_pointer_cast<UIView>(weakView.lock())) {
            strongView->setHidden(hide);
        }
    });
}

}  // namespace vyn
