/*
 * Composes a marker icon from a coloured disc and a small image, both chosen once in the
 * constructor. An absent kind or severity just skips its step, and the layout is the same either
 * way.
 */
#include "Home/Setting/View/ZMapAlertAnnotationView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/ImageView/ZImageView.hpp"

namespace vyn {
namespace {

// Speeding has no return of its own: it leaves the switch and shares the final one with any value
// outside the enum.
std::shared_ptr<UIImage> icon(AlertState state) {
    switch (state) {
        case AlertState::hardAcceleration:
            return ImageConfig::rapidAccMini();
        case AlertState::hardBraking:
            return ImageConfig::brakeMini();
        case AlertState::overSpeeding:
            break;
    }
    return ImageConfig::speedLimitMini();
}

}  // namespace

ZMapAlertAnnotationView::ZMapAlertAnnotationView(std::optional<AlertState> alertState,
                                                 std::optional<AlertSeverity> severity, const CGRect& frame)
    : ZUIView(frame),
      overlayView_(std::make_shared<ZUIView>()),
      alertImageView_(std::make_shared<ZImageView>()) {
    if (alertState) {
        alertImageView_->setImage(icon(*alertState));
    }
    if (severity) {
        overlayView_->setBackgroundColor(color(*severity));
    }
    layout();
}

// For a bare disc of the same size, with neither image nor colour.
ZMapAlertAnnotationView::ZMapAlertAnnotationView(const CGRect& frame)
    : ZMapAlertAnnotationView(std::nullopt, std::nullopt, frame) {}

void ZMapAlertAnnotationView::layout() {
    const CGFloat disc = rawValue(ZConstants::Padding::k24);
    // Both views join the hierarchy before any constraint is made, since Auto Layout needs a
    // common ancestor for the two views it links.
    overlayView_->addSubview(alertImageView_);
    addSubview(overlayView_);
    setCenterView(*alertImageView_, *overlayView_);
    setWidthConstraint(*overlayView_, disc);
    setHeightConstraint(*overlayView_, disc);
    setCenterView(*overlayView_, *this);
    // The radius of 12 is half of the 24-point side, which makes the square a circle.
    overlayView_->layer()->setCornerRadius(rawValue(ZConstants::Padding::k12));
}

}  // namespace vyn
