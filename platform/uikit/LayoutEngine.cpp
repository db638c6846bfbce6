#include "uikit/LayoutEngine.hpp"

#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

namespace {

// Frames stay as code set them; layoutSubviews overrides place what they own.
class FrameLayoutEngine final : public LayoutEngine {
public:
    void layoutIfNeeded(UIView& view) override {
        updateConstraints(view);
        layout(view);
    }

    CGSize fittingSize(UIView& view, CGSize targetSize, UILayoutPriority, UILayoutPriority) override {
        layoutIfNeeded(view);
        const CGSize intrinsic = view.intrinsicContentSize();
        const CGSize current = view.bounds().size;
        (void)targetSize;
        return {intrinsic.width != UIView::noIntrinsicMetric ? intrinsic.width : current.width,
                intrinsic.height != UIView::noIntrinsicMetric ? intrinsic.height : current.height};
    }

private:
    static void updateConstraints(UIView& view) {
        // Children first, as the platform updates constraints bottom-up.
        const auto subviews = view.subviews();
        for (const auto& subview : subviews) {
            updateConstraints(*subview);
        }
        view.updateConstraintsIfNeeded();
    }

    static void layout(UIView& view) {
        if (view.needsLayout()) {
            view.performLayoutSubviews();
        }
        // A copy: layoutSubviews of a child may add or remove its siblings.
        const auto subviews = view.subviews();
        for (const auto& subview : subviews) {
            layout(*subview);
        }
    }
};

std::unique_ptr<LayoutEngine>& installed() {
    static std::unique_ptr<LayoutEngine> engine = std::make_unique<FrameLayoutEngine>();
    return engine;
}

}  // namespace

LayoutEngine& LayoutEngine::shared() {
    return *installed();
}

void LayoutEngine::install(std::unique_ptr<LayoutEngine> engine) {
    installed() = engine != nullptr ? std::move(engine) : std::make_unique<FrameLayoutEngine>();
}

void LayoutEngine::constraintDidChange(NSLayoutConstraint& constraint) {
    if (UIView* owner = constraint.owner()) {
        owner->setNeedsLayout();
    }
}

void LayoutEngine::intrinsicContentSizeDidChange(UIView& view) {
    if (UIView* superview = view.superview()) {
        superview->setNeedsLayout();
    }
    view.setNeedsLayout();
}

}  // namespace vyn
