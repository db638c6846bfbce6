#pragma once

#include <memory>

#include "UIKit/CarBookingStatusHeaderViewSetter.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

// The two texts that open a form screen: a header line starting one bar height plus the top safe area
// (read once, when built) below the block's top, so a block pinned to the top leaves room for the screen's
// bar, and a wrapping sub-header 8 below it, 16 above the block's bottom. Its height follows its texts.
class CarBookingStatusHeaderView : public ZUIView {
public:
    explicit CarBookingStatusHeaderView(ZConstants::Padding sidePadding = ZConstants::Padding::k16);

    const std::shared_ptr<ZLabel>& subHeaderLabel() const { return subHeaderLabel_; }
    void setSubHeaderLabel(std::shared_ptr<ZLabel> label) { subHeaderLabel_ = std::move(label); }

    // Texts and colours; absent texts clear what was shown.
    virtual void config(const CarBookingStatusHeaderViewSetter& viewModel);

private:
    void setupView(ZConstants::Padding sidePadding);
    void createHeaderLabel(ZConstants::Padding sidePadding);
    void createSubHeaderLabel();

    std::shared_ptr<ZLabel> headerLabel_;
    std::shared_ptr<ZLabel> subHeaderLabel_;
};

}  // namespace vyn
