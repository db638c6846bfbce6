/*
 * Shows a text with a link beside it and opens the reasons sheet when the link is tapped. The
 * constructor just stores the view model; the subviews come with the first config, so label() and
 * button() return null until then. A tap hands the current view model to a new sheet, which takes
 * the trip from it.
 */
#include "Live/TripScore/RemoveTripView.hpp"

#include "Live/TripScore/RemoveTripTypeView.hpp"
#include "Live/TripScore/VYNTripScoreController.hpp"
#include "Live/TripScore/VYNTripScoreVC.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZLinkButton.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"

namespace vyn {

RemoveTripView::RemoveTripView(std::shared_ptr<VYNTripScoreVM> tripViewModel)
    : tripScoreVM_(std::move(tripViewModel)) {}

void RemoveTripView::config(const std::optional<std::string>& title,
                            const std::optional<std::string>& buttonText,
                            std::shared_ptr<VYNTripScoreVM> tripScoreVM) {
    tripScoreVM_ = std::move(tripScoreVM);
    // The separator doubles as the mark that the views exist; without this check a reused row
    // would add a second set of subviews and constraints.
    if (!separator_) {
        setupView();
    }
    label_->setText(title);
    button_->setAttributedText(buttonText, ZLabelColor::accent());
}

void RemoveTripView::setupView() {
    using Padding = ZConstants::Padding;
    separator_ = std::make_shared<ZSeparator>(ZSeparatorType::horizontal);
    addSubview(separator_);
    setTopConstraint(*separator_, *this, 0);
    setLeadingConstraint(*separator_, *this, 0);
    setTrailingConstraint(*separator_, *this, 0);

    label_ = std::make_shared<ZLabel>(ZFontType::caption, ZLabelColor::primary(), ZAlignment::left);
    addSubview(label_);
    setBelowView(*label_, *separator_, Padding::k12);
    setLeadingConstraint(*label_, *this, 0);
    // Together with the pins above, this makes the row's height follow the label; the button adds
    // nothing to that chain.
    setBottomConstraint(*label_, *this, Padding::k16);

    button_ = std::make_shared<ZLinkButton>(ZLinkButtonType::link);
    button_->setBackgroundColor(ZBackgroundColor::clear());
    addSubview(button_);
    // The gap is a minimum: a short title leaves more room, and a long one may come no closer than
    // 16 points to the button.
    setAfterViewGreaterThanEqualToConstraint(*button_, *label_, Padding::k16);
    setCenterYConstraint(*button_, *label_, 0);
    setTrailingConstraint(*button_, *this, Padding::k16);
    button_->addTarget(this, &RemoveTripView::actionButtonTapped, UIControl::Event::touchUpInside);
}

void RemoveTripView::actionButtonTapped() {
    const auto presenter = VYNTripScoreController::instance().lock();
    // The controller is held weakly, so it may be gone by now; the tap then does nothing.
    if (!presenter) {
        return;
    }
    auto sheetContent = std::make_shared<RemoveTripTypeView>();
    // The sheet's tripId stays unset here, which makes it remove the view model's last trip and
    // post the home screen refresh on success.
    sheetContent->tripScoreVM = tripScoreVM_;
    presentViewController(*presenter, ZSheetViewController::create(ZSheetType::normal, sheetContent),
                          UIViewController::ModalPresentationStyle::overFullScreen, true);
}

}  // namespace vyn
