/*
 * Puts a glyph label and a text label into one stack view that fills the whole view. The type
 * picks axis and distribution, the position picks which label is added first, and the later
 * setters only pass values to the three children made in the constructor.
 */
#include "UIKit/CustomView/ZIconTextLabelView/ZIconTextLabelView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

ZIconTextLabelView::ZIconTextLabelView(ZIconTextLabelViewType type, ZFontType labelFontType,
                                       ZIconPosition position)
    : ZUIView(CGRect::zero()) {
    setup(type, labelFontType, position);
}

void ZIconTextLabelView::setup(ZIconTextLabelViewType type, ZFontType labelFontType, ZIconPosition position) {
    createStackView(type, labelFontType, position);
}

void ZIconTextLabelView::createStackView(ZIconTextLabelViewType type, ZFontType labelFontType,
                                         ZIconPosition position) {
    stackView_ = std::make_shared<UIStackView>();
    stackView_->setAlignment(UIStackView::Alignment::center);
    stackView_->setSpacing(rawValue(ZConstants::Padding::k4));
    if (type == ZIconTextLabelViewType::horizontal) {
        // Fill stretches one child along the row, and the hugging priorities decide which. The
        // vertical case uses equal spacing instead, which leaves both heights alone and puts spare
        // room between them.
        stackView_->setDistribution(UIStackView::Distribution::fill);
        stackView_->setAxis(UIStackView::Axis::horizontal);
    } else {
        stackView_->setDistribution(UIStackView::Distribution::equalSpacing);
        stackView_->setAxis(UIStackView::Axis::vertical);
    }
    addSubview(stackView_);
    setConstraintEqualTo(*stackView_, *this, 0);
    // A stack view shows its children in the order they were added, so the order of these calls is
    // what places the glyph. The stack must exist by now, as both calls add to it.
    if (position == ZIconPosition::leading) {
        createIconLabel();
        createTextLabel(labelFontType);
    } else {
        createTextLabel(labelFontType);
        createIconLabel();
    }
}

void ZIconTextLabelView::createIconLabel() {
    iconLabel_ = std::make_shared<ZIconLabel>(CGRect::zero());
    // Higher than the usual default for views, so the glyph resists stretching and the text label
    // takes the spare room.
    iconLabel_->setContentHuggingPriority(UILayoutPriorityDefaultHigh, Axis::horizontal);
    iconLabel_->setContentHuggingPriority(UILayoutPriorityDefaultHigh, Axis::vertical);
    stackView_->addArrangedSubview(iconLabel_);
}

void ZIconTextLabelView::createTextLabel(ZFontType labelFontType) {
    textLabel_ = std::make_shared<ZLabel>(labelFontType);
    stackView_->addArrangedSubview(textLabel_);
}

void ZIconTextLabelView::setData(ZIcon icon, CGFloat iconSize, const std::string& text) {
    iconLabel_->setIconText(icon, iconSize);
    textLabel_->setText(text);
}

void ZIconTextLabelView::setIconColor(const UIColor& color) {
    iconLabel_->setIconColor(color);
}

void ZIconTextLabelView::setTextColor(const UIColor& color) {
    textLabel_->setTextColor(color);
}

void ZIconTextLabelView::setSpacing(CGFloat spacing) {
    // Replaces the 4 points set at construction.
    stackView_->setSpacing(spacing);
}

void ZIconTextLabelView::setInset(const UIEdgeInsets& inset) {
    stackView_->setLayoutMargins(inset);
    // A stack view ignores its margins when placing children unless this is on. The stack still
    // fills the view; with a left inset of 8 only its content moves in by 8.
    stackView_->setLayoutMarginsRelativeArrangement(true);
}

CGSize ZIconTextLabelView::intrinsicContentSize() const {
    // This is the stack's frame from its last layout, not a size worked out from the current glyph
    // and text, so it is zero until the stack has been laid out.
    return stackView_ != nullptr ? stackView_->frame().size : CGSize{};
}

}  // namespace vyn
