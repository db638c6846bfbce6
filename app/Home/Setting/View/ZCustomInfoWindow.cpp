/*
 * Builds a fixed bubble with two centred lines of text and an arrow beneath it. The texts are
 * stored before the views are made, because the label steps read them from the members. Everything
 * happens in the constructor, and the bubble is the anchor that the arrow and the second line are
 * laid out against.
 */
#include "Home/Setting/View/ZCustomInfoWindow.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {
namespace {

// How far the bubble reaches over the top of the arrow.
constexpr CGFloat kArrowOverlap = 17;

}  // namespace

ZCustomInfoWindow::ZCustomInfoWindow(const CGRect& frame, std::string title, std::string subtitle)
    : ZUIView(frame), title_(std::move(title)), subtitle_(std::move(subtitle)) {
    setupViews();
}

// Both labels still exist in this form, with empty texts, so the accessors return real views.
ZCustomInfoWindow::ZCustomInfoWindow(const CGRect& frame) : ZCustomInfoWindow(frame, "", "") {}

void ZCustomInfoWindow::setupViews() {
    setBackgroundColor(ZColor::clear());
    addCornerRadiusCornerRadius(*this);
    // The bubble comes first because the arrow and the labels are attached to it, and the title
    // precedes the subtitle, which is placed below it.
    createContentView();
    createArrow();
    createTitleLabel();
    createSubtitleLabel();
    // The arrow was added after the bubble and would be drawn over it where they overlap; this
    // puts the bubble back on top.
    bringSubviewToFront(mainContentView_.get());
}

void ZCustomInfoWindow::createContentView() {
    mainContentView_ = std::make_shared<ZUIView>();
    mainContentView_->setBackgroundColor(ZColor::phantomgrey10().withAlphaComponent(0.94));
    addSubview(mainContentView_);
    setLeadingConstraint(*mainContentView_, *this);
    setTrailingConstraint(*mainContentView_, *this);
    setTopConstraint(*mainContentView_, *this);
    // The height is fixed, so longer texts do not make the bubble grow.
    setHeightConstraint(*mainContentView_, rawValue(ZConstants::Padding::k56));
}

void ZCustomInfoWindow::createTitleLabel() {
    titleLabel_ = std::make_shared<ZLabel>(ZFontType::body2, ZColor::white(), ZAlignment::center);
    titleLabel_->setText(title_);
    mainContentView_->addSubview(titleLabel_);
    setLeadingConstraint(*titleLabel_, *this, ZConstants::Padding::k12);
    setTrailingConstraint(*titleLabel_, *this, ZConstants::Padding::k12);
    setTopConstraint(*titleLabel_, *this, ZConstants::Padding::k8);
}

void ZCustomInfoWindow::createSubtitleLabel() {
    subtitleLabel_ =
        std::make_shared<ZLabel>(ZFontType::caption, ZColor::phantomgrey04(), ZAlignment::center);
    subtitleLabel_->setText(subtitle_);
    mainContentView_->addSubview(subtitleLabel_);
    setLeadingConstraint(*subtitleLabel_, *this, ZConstants::Padding::k12);
    setTrailingConstraint(*subtitleLabel_, *this, ZConstants::Padding::k12);
    setBelowView(*subtitleLabel_, *titleLabel_, ZConstants::Padding::k2);
    // Of the bubble's 56 points, 8 above the title, 2 between the lines and 12 below leave 34 for
    // the two texts.
    setBottomConstraint(*subtitleLabel_, *mainContentView_, ZConstants::Padding::k12);
}

void ZCustomInfoWindow::createArrow() {
    infoWindowArrowImageView_ = std::make_shared<ZImageView>();
    infoWindowArrowImageView_->setImage(ImageConfig::infoWindowArrow());
    addSubview(infoWindowArrowImageView_);
    // The negative distance pulls the arrow up under the bubble: its top lies at 56 - 17 = 39
    // points.
    setBelowView(*infoWindowArrowImageView_, *mainContentView_, -kArrowOverlap);
    setCenterXConstraint(*infoWindowArrowImageView_, *mainContentView_);
}

}  // namespace vyn
