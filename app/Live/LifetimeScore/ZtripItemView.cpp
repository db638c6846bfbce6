/*
 * Lays out two label columns with a vertical separator on the centre line. The constructor makes a
 * column in two steps: makePlaceholder creates the caption, then makeValue hangs the number below
 * it, so the caption has to exist first. The constructor itself sets the horizontal place of the
 * captions.
 */
#include "Live/LifetimeScore/ZtripItemView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

ZtripItemView::ZtripItemView(std::string kms, std::string trips)
    : kmsText_(std::move(kms)), tripsText_(std::move(trips)) {
    kmPlaceholderLabel_ = makePlaceholder("Kms");
    setLeadingConstraint(*kmPlaceholderLabel_, *this, Padding::k56);
    kmDataLabel_ = makeValue(kmsText_, *kmPlaceholderLabel_);

    seperator_ = std::make_shared<ZSeparator>(ZSeparatorType::vertical);
    seperator_->setBackgroundColor(ZColor::phantomgrey02());
    addSubview(seperator_);
    setCenterXConstraint(*seperator_, *this, 0);
    setTopConstraint(*seperator_, *this, Padding::k8);
    setBottomConstraint(*seperator_, *this, Padding::k8);

    tripsPlaceHolderLabel_ = makePlaceholder("Trips");
    setTrailingConstraint(*tripsPlaceHolderLabel_, *this, Padding::k56);
    tripsDataLabel_ = makeValue(tripsText_, *tripsPlaceHolderLabel_);
}

// Sets just the top edge; the caller must add a leading or trailing constraint, or the column has
// no horizontal position.
std::shared_ptr<ZLabel> ZtripItemView::makePlaceholder(const std::string& text) {
    auto label = std::make_shared<ZLabel>(ZFontType::caption, ZColor::phantomgrey06(), ZAlignment::center);
    label->setText(text);
    addSubview(label);
    setTopConstraint(*label, *this, Padding::k8);
    return label;
}

// Centring on the caption lets a long number grow equally to both sides. The label is added before
// it is constrained, since Auto Layout needs a common ancestor.
std::shared_ptr<ZLabel> ZtripItemView::makeValue(const std::string& text, ZLabel& placeholder) {
    auto label = std::make_shared<ZLabel>(ZFontType::button2, ZColor::phantomgrey10());
    label->setText(text);
    addSubview(label);
    setCenterXConstraint(*label, placeholder, 0);
    setBelowView(*label, placeholder, Padding::k2);
    setBottomConstraint(*label, *this, Padding::k8);
    return label;
}

}  // namespace vyn
