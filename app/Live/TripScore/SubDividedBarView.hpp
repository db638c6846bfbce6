#pragma once

#include <memory>
#include <vector>

#include "Live/TripScore/BarViewData.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

// The banded bar of the score scale: one band per entry, each as wide as its share of the summed intervals,
// with 4-point corners. A sum of 0 (or no entry) leaves the bar empty.
class SubDividedBarView : public ZUIView {
public:
    SubDividedBarView();

    const std::shared_ptr<UIStackView>& horizontalStackView() const { return horizontalStackView_; }
    const std::vector<BarViewData>& subDivisions() const { return subDivisions_; }
    // The band views, in order.
    std::vector<std::shared_ptr<UIView>> barViews() const;
    // The frame of every band view, in order.
    std::vector<CGRect> barViewsPosition() const;

    // Replaces every band.
    void config(const std::vector<BarViewData>& subBars);

private:
    void setupView();
    void createStackView();

    std::shared_ptr<UIStackView> horizontalStackView_;
    std::vector<BarViewData> subDivisions_;
};

}  // namespace vyn
