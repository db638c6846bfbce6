/*
 * Draws a row of coloured bands whose widths follow the given intervals. The constructor sets up
 * an empty stack that fills the view, and config replaces its contents. Code that places things
 * against barViews() must call config first, because the old bands are discarded there.
 */
#include "Live/TripScore/SubDividedBarView.hpp"

#include "Live/TripScore/BarView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

namespace {

// Band widths are handed to the stack as shares of this total; the stack scales them to its own width.
constexpr CGFloat shareTotal = 100;

}  // namespace

SubDividedBarView::SubDividedBarView() {
    setupView();
}

void SubDividedBarView::setupView() {
    createStackView();
    addCornerRadiusCornerRadius(*this);
    // Clips the bands to the rounded corners; otherwise the square ends of the outer bands would
    // stick out.
    layer()->setMasksToBounds(true);
}

void SubDividedBarView::createStackView() {
    horizontalStackView_ = std::make_shared<UIStackView>();
    horizontalStackView_->setAxis(NSLayoutConstraint::Axis::horizontal);
    // Widths are treated as proportions: intervals of 2 and 3 become shares of 40 and 60, drawn as
    // 80 and 120 points in a bar 200 wide.
    horizontalStackView_->setDistribution(UIStackView::Distribution::fillProportionally);
    horizontalStackView_->setAlignment(UIStackView::top);
    horizontalStackView_->setSpacing(0);
    addSubview(horizontalStackView_);
    setConstraintEqualTo(*horizontalStackView_, *this, 0);
}

void SubDividedBarView::config(const std::vector<BarViewData>& subBars) {
    subDivisions_ = subBars;
    removeAll(*horizontalStackView_);
    const auto widths = BarViewData::bandWidths(subBars, shareTotal);
    // The loop follows the widths, not the entries: when the intervals sum to 0 there are no
    // widths, though subDivisions_ still keeps the entries.
    for (std::size_t index = 0; index < widths.size(); ++index) {
        auto band = std::make_shared<BarView>();
        band->setBackgroundColor(subBars[index].color);
        band->setWidth(widths[index]);
        band->setText(subBars[index].text);
        horizontalStackView_->addArrangedSubview(band);
    }
}

std::vector<std::shared_ptr<UIView>> SubDividedBarView::barViews() const {
    return horizontalStackView_->arrangedSubviews();
}

std::vector<CGRect> SubDividedBarView::barViewsPosition() const {
    std::vector<CGRect> frames;
    for (const auto& view : horizontalStackView_->subviews()) {
        // Frames are set by layout, so they describe the new bands once a layout pass has followed
        // config.
        frames.push_back(view->frame());
    }
    return frames;
}

}  // namespace vyn
