/*
 * Builds a fixed-height table row from a coloured band with a text snippet and an arrow snippet
 * over it. The constructor creates, stacks and constrains the three views; config later touches
 * only the main snippet, so the band and the arrow stay as they were built.
 */
#include "Live/TripScore/UserAlertTVC.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"

namespace vyn {

UserAlertTVC::UserAlertTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setShowBottomSeparator(false);
    setBackgroundColor(ZColor::phantomgrey01());
    overlayView_ = std::make_shared<ZUIView>();
    overlayView_->setBackgroundColor(ZColor::firered06());
    mainSnippetView_ =
        std::make_shared<ZSnippetView>(ZSnippetViewType::small, ZFontType::body2, ZFontType::caption);
    mainSnippetView_->setBackgroundColor(ZColor::clear());
    mainSnippetView_->setIcon(ZIcon::location, ZColor::white());
    iconSnippetView_ =
        std::make_shared<ZSnippetView>(ZSnippetViewType::small, ZFontType::body2, ZFontType::caption);
    iconSnippetView_->config("", "", std::nullopt, std::nullopt);
    iconSnippetView_->setIcon(ZIcon::arrowRight, ZColor::white());
    iconSnippetView_->setBackgroundColor(ZColor::clear());
    addSubview(overlayView_);
    addSubview(mainSnippetView_);
    addSubview(iconSnippetView_);
    // The band spans the whole row, so both snippets have to lie above it or its fill would cover
    // them.
    bringSubviewToFront(mainSnippetView_.get());
    bringSubviewToFront(iconSnippetView_.get());
    // This has to follow the addSubview calls, since a constraint between two views needs them to
    // share an ancestor when it becomes active.
    placeViews();
}

// The band and snippets sit on the cell itself, so the band's height is what gives the row its height: the
// band starts at the cell's top and the row is as high as the band.
void UserAlertTVC::placeViews() {
    setLeadingConstraint(*overlayView_, *this, 0);
    setTrailingConstraint(*overlayView_, *this, 0);
    setTopConstraint(*overlayView_, contentView(), 0);
    setBottomConstraint(*overlayView_, contentView(), 0);
    setHeightConstraint(*overlayView_, bandHeight);
    setTrailingConstraint(*iconSnippetView_, *this, 0);
    setTopConstraint(*iconSnippetView_, *overlayView_, ZConstants::Padding::k16);
    setWidthConstraint(*iconSnippetView_, ZConstants::Padding::k40);
    // Only the arrow snippet has a fixed width. The main snippet starts at the cell's leading edge
    // and ends where the arrow snippet begins, so it takes all the remaining width and long texts
    // cannot run under the arrow.
    setAfterView(*iconSnippetView_, *mainSnippetView_, 0);
    setLeadingConstraint(*mainSnippetView_, *this, 0);
    setTopConstraint(*mainSnippetView_, *overlayView_, ZConstants::Padding::k16);
}

void UserAlertTVC::config(const std::string& title, const std::string& subtitle) {
    mainSnippetView_->config("", title, subtitle, "", ZColor::white());
    mainSnippetView_->setTitleColor(ZColor::white());
    mainSnippetView_->setSubTitleColor(ZColor::white());
}

}  // namespace vyn
