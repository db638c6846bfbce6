/*
 * Lays out text, image and text in a horizontal stack view pinned to the view's edges. The
 * constructor builds the stack and its three children once; after that setData replaces the
 * content and visibility together, and the other setters restyle what is there.
 */
#include "UIKit/CustomView/ZImageTextLabelView/ZImageTextLabelView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

ZImageTextLabelView::ZImageTextLabelView(ZFontType labelFontType) : ZUIView(CGRect::zero()) {
    setup(labelFontType);
}

void ZImageTextLabelView::setup(ZFontType fontType) {
    // The stack comes first because the other three add themselves to it, and their order here is
    // their order on screen.
    createStackView();
    createFormerLabel(fontType);
    createImageView();
    createLaterLabel(fontType);
}

void ZImageTextLabelView::createStackView() {
    horizontalStackView_ = std::make_shared<UIStackView>();
    horizontalStackView_->setAlignment(UIStackView::Alignment::center);
    horizontalStackView_->setSpacing(rawValue(ZConstants::Padding::k4));
    // With fill, the children together take up the full width, so any spare room has to go to one
    // of them.
    horizontalStackView_->setDistribution(UIStackView::Distribution::fill);
    horizontalStackView_->setAxis(UIStackView::Axis::horizontal);
    addSubview(horizontalStackView_);
    // The edges are pinned with no margin, so the row's content determines the view's size where
    // the owner leaves it open.
    setConstraintEqualTo(*horizontalStackView_, *this, 0);
}

void ZImageTextLabelView::createFormerLabel(ZFontType fontType) {
    formerLabel_ = std::make_shared<ZLabel>(fontType);
    horizontalStackView_->addArrangedSubview(formerLabel_);
}

void ZImageTextLabelView::createImageView() {
    imageView_ = std::make_shared<ZImageView>();
    // The image keeps its own width; the texts take any room left.
    imageView_->setContentHuggingPriority(UILayoutPriorityDefaultHigh, Axis::horizontal);
    horizontalStackView_->addArrangedSubview(imageView_);
}

void ZImageTextLabelView::createLaterLabel(ZFontType fontType) {
    laterLabel_ = std::make_shared<ZLabel>(fontType);
    horizontalStackView_->addArrangedSubview(laterLabel_);
}

void ZImageTextLabelView::setData(const std::string& formerText, std::shared_ptr<UIImage> image,
                                  const std::string& laterText, bool isFormerLabelHidden,
                                  bool isLaterLabelHidden) {
    formerLabel_->setText(formerText);
    laterLabel_->setText(laterText);
    // The flags are written on every call, so a text hidden earlier comes back when a later call
    // leaves its flag out. The stack view drops a hidden child along with its gap: at 4 points,
    // hiding the first text leaves just the one gap between image and second text.
    formerLabel_->setHidden(isFormerLabelHidden);
    laterLabel_->setHidden(isLaterLabelHidden);
    imageView_->setImage(std::move(image));
}

void ZImageTextLabelView::setTextColor(const UIColor& color) {
    // Both texts share one colour; the image is not tinted.
    formerLabel_->setTextColor(color);
    laterLabel_->setTextColor(color);
}

void ZImageTextLabelView::setSpacing(CGFloat spacing) {
    // One value serves both gaps, before and after the image.
    horizontalStackView_->setSpacing(spacing);
}

}  // namespace vyn
