#pragma once

#include <memory>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;

// A legend entry for any marker colour and title: an 8-point dot and the title, whose text starts 4 points
// in from the dot's leading edge. Built by the first config; later ones only recolour and retitle. No
// screen uses it.
class VYNInsightsLegendView : public ZUIView {
public:
    explicit VYNInsightsLegendView(const CGRect& frame = CGRect::zero());

    // The title is the label's plain text: the label's font and colour, without the style's kern and line
    // height.
    void config(const UIColor& markerColour, const std::string& titleLabelText);

    // nullptr until the first config.
    const std::shared_ptr<ZUIView>& circleView() const { return circleView_; }
    const std::shared_ptr<ZLabel>& legendItemNameLabel() const { return legendItemNameLabel_; }

private:
    void build();

    std::shared_ptr<ZUIView> circleView_;
    std::shared_ptr<ZLabel> legendItemNameLabel_;
};

}  // namespace vyn
