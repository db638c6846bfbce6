/*
 * Draws a caption inside a band whose size comes from intrinsicContentSize rather than from
 * constraints of its own. A new width therefore takes effect by invalidating that size, which
 * makes the layout ask for it again.
 */
#include "Live/TripScore/BarView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

namespace {

constexpr CGFloat bandHeight = 24;

}  // namespace

BarView::BarView() : UIView(CGRect::zero()) {
    setupView();
}

void BarView::setupView() {
    createLabel();
}

void BarView::createLabel() {
    label_ = std::make_shared<ZLabel>(ZFontType::overline, ZLabelColor::inverse(), ZAlignment::center);
    addSubview(label_);
    setConstraintEqualTo(*label_, *this, ZConstants::Padding::k4);
}

// An unchanged width returns early and so causes no new layout pass.
void BarView::setWidth(CGFloat width) {
    if (width_ == width) {
        return;
    }
    width_ = width;
    invalidateIntrinsicContentSize();
}

void BarView::setText(const std::optional<std::string>& text) {
    label_->setText(text);
}

CGSize BarView::intrinsicContentSize() const {
    return {width_, bandHeight};
}

}  // namespace vyn
