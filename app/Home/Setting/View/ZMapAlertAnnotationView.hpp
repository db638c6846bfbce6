#pragma once

#include <memory>
#include <optional>

#include "Home/Setting/View/AlertSeverity.hpp"
#include "Live/TripScore/AlertState.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZImageView;

// The icon of an alert marker: a 24-point disc in the severity's colour with the alert kind's icon, at its
// own size, in the middle. Without a kind or severity the disc has no icon or no colour.
class ZMapAlertAnnotationView : public ZUIView {
public:
    ZMapAlertAnnotationView(std::optional<AlertState> alertState, std::optional<AlertSeverity> severity,
                            const CGRect& frame);
    explicit ZMapAlertAnnotationView(const CGRect& frame);

    const std::shared_ptr<ZUIView>& overlayView() const { return overlayView_; }
    const std::shared_ptr<ZImageView>& alertImageView() const { return alertImageView_; }

private:
    void layout();

    std::shared_ptr<ZUIView> overlayView_;
    std::shared_ptr<ZImageView> alertImageView_;
};

}  // namespace vyn
