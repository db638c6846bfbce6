#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class VYNTripScoreVM;
class ZLabel;
class ZLinkButton;
class ZSeparator;

// The removal row under the alert cards: a hairline, "Not you driving?" and the underlined link that opens
// the reasons sheet for the view model's last trip. Built by the first config; later ones replace texts
// and view model.
class RemoveTripView : public ZUIView {
public:
    explicit RemoveTripView(std::shared_ptr<VYNTripScoreVM> tripViewModel);

    void config(const std::optional<std::string>& title, const std::optional<std::string>& buttonText,
                std::shared_ptr<VYNTripScoreVM> tripScoreVM);
    // Presents the reasons sheet from the trip-score tab.
    void actionButtonTapped();

    const std::shared_ptr<ZLabel>& label() const { return label_; }
    const std::shared_ptr<ZLinkButton>& button() const { return button_; }
    const std::shared_ptr<VYNTripScoreVM>& tripScoreVM() const { return tripScoreVM_; }

private:
    void setupView();

    std::shared_ptr<ZSeparator> separator_;
    std::shared_ptr<ZLabel> label_;
    std::shared_ptr<ZLinkButton> button_;
    std::shared_ptr<VYNTripScoreVM> tripScoreVM_;
};

}  // namespace vyn
