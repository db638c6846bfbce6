/*
 * Builds toasts for the screen that adopts the protocol and places them in its root view. The
 * overloads with content share one order: stop if there is no root view, make the toast and hand
 * it to setToast, fill it, add it pinned to both sides, then fix its bottom edge. The plain
 * showToast and hideToast work on whatever toast() returns, so an adopter that overrides the toast
 * accessors also decides which toast they reach.
 */
#include "UIKit/CustomView/ZToastView/ZToastProtocol.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZImageTextLabelView/ZImageTextLabelView.hpp"
#include "UIKit/CustomView/ZToastView/ZToastView.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

// The cast goes sideways from this protocol to the controller the same object also is; for an
// adopter that is no UIViewController it gives null, and the shows with content then return before
// making a toast.
UIView* ZToastProtocol::rootView() {
    auto* screen = dynamic_cast<UIViewController*>(this);
    return screen != nullptr ? screen->view().get() : nullptr;
}

UIView* ZToastProtocol::anchorInRoot(const std::shared_ptr<UIView>& anchor) {
    UIView* root = rootView();
    return anchor != nullptr && root != nullptr && anchor->isDescendant(root) ? anchor.get() : nullptr;
}

// Callers must have checked rootView() first, as it is dereferenced here. The toast joins the root
// before the constraints are made, because constraints between two views need a common ancestor.
void ZToastProtocol::addPinnedToSides(const std::shared_ptr<ZToastView>& toast) {
    UIView& root = *rootView();
    root.addSubview(toast);
    setSameLeadingTrailingConstraints(*toast, root, 0);
}

void ZToastProtocol::showToast(const NSMutableAttributedString& message,
                               const std::shared_ptr<UIView>& bottom) {
    if (rootView() == nullptr) {
        return;
    }
    auto toast = std::make_shared<ZToastView>(ZToastViewType::normal);
    setToast(toast);
    toast->toastLabel()->setAttributedText(message);
    addPinnedToSides(toast);
    if (UIView* anchor = anchorInRoot(bottom)) {
        setBottomConstraint(*toast, *anchor, ZConstants::Padding::k12);
    } else {
        setBottomConstraintWithSafeArea(*toast, *rootView(), 0);
    }
    // The toast is fully placed before it animates; this call reads it back through toast().
    showToast();
}

void ZToastProtocol::showToast(const std::string& formerText, std::shared_ptr<UIImage> image,
                               const std::string& laterText) {
    if (rootView() == nullptr) {
        return;
    }
    auto toast = std::make_shared<ZToastView>(ZToastViewType::custom);
    setToast(toast);
    toast->imgLblView()->setData(formerText, std::move(image), laterText, false, false);
    toast->imgLblView()->setTextColor(ZLabelColor::inverse());
    addPinnedToSides(toast);
    setBottomConstraintWithSafeArea(*toast, *rootView(), ZConstants::Padding::k16);
    showToast();
}

void ZToastProtocol::showToast(const std::string& text, const std::optional<UIColor>& textColor,
                               const std::optional<UIColor>& bgColor, const std::shared_ptr<UIView>& above) {
    if (rootView() == nullptr) {
        return;
    }
    auto toast = std::make_shared<ZToastView>(ZToastViewType::primary);
    setToast(toast);
    toast->setColor(textColor, bgColor);
    toast->label()->setText(text);
    addPinnedToSides(toast);
    // Without an anchor the bar would hang above the screen's top edge; it sits on the safe-area bottom.
    if (UIView* anchor = anchorInRoot(above)) {
        // No showToast() follows in this overload, so the bar appears without the fade and rise,
        // though hideToast still animates it out.
        setAboveView(*toast, *anchor, 0);
    } else {
        setBottomConstraintWithSafeArea(*toast, *rootView(), 0);
    }
}

void ZToastProtocol::showToast() {
    if (const auto current = toast()) {
        current->show();
    }
}

void ZToastProtocol::hideToast() {
    if (const auto current = toast()) {
        current->hide();
    }
}

}  // namespace vyn
