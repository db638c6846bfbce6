/*
 * Holds the process-wide engine and the default reactions to changes, which only mark views for
 * layout and compute no frames.
 */
#include "uikit/LayoutEngine.hpp"

#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIView.hpp"
#include "uikit/layout/AutoLayoutEngine.hpp"

namespace vyn {

namespace {

std::unique_ptr<LayoutEngine>& installed() {
    static std::unique_ptr<LayoutEngine> engine = std::make_unique<AutoLayoutEngine>();
    return engine;
}

}  // namespace

LayoutEngine& LayoutEngine::shared() {
    return *installed();
}

void LayoutEngine::install(std::unique_ptr<LayoutEngine> engine) {
    // The pointer is never left null, since shared() dereferences it unchecked. The replaced
    // engine is destroyed here, so references to it must not be kept.
    installed() = engine != nullptr ? std::move(engine) : std::make_unique<AutoLayoutEngine>();
}

void LayoutEngine::constraintDidChange(NSLayoutConstraint& constraint) {
    if (UIView* owner = constraint.owner()) {
        owner->setNeedsLayout();
    }
}

void LayoutEngine::intrinsicContentSizeDidChange(UIView& view) {
    // The superview is marked too, because its layout may depend on this view's size.
    if (UIView* superview = view.superview()) {
        superview->setNeedsLayout();
    }
    view.setNeedsLayout();
}

}  // namespace vyn
