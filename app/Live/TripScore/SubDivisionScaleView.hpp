#pragma once

#include <memory>
#include <vector>

#include "Live/TripScore/BarViewData.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class NSLayoutConstraint;
class SubDividedBarView;
class ZIconLabel;
class ZLabel;

// The score scale: a pointer glyph that springs to the score on a fixed 0-100 scale, the banded bar under it
// and the band bounds under the bar. Right-to-left layouts mirror the pointer's place.
class SubDivisionScaleView : public ZUIView {
public:
    SubDivisionScaleView();

    // Replaces the bands and their bound labels.
    void config(const std::vector<BarViewData>& data);
    // Sets the score and runs the layout pass (and so the spring) at once.
    void setPointer(int score);
    void setPointer(const UIColor& color);
    int score() const { return score_; }
    CGFloat scaleRatio() const;
    CGFloat getUpdatedPointerPosition() const;
    // The pointer's x: its centre at the score's share of `width`, mirrored for right-to-left layouts.
    static CGFloat pointerPosition(int score, CGFloat width, CGFloat pointerWidth, bool leftToRight);

    const std::shared_ptr<ZIconLabel>& iconLabel() const { return iconLabel_; }
    const std::shared_ptr<SubDividedBarView>& subDivisionBar() const { return subDivisionBar_; }
    const std::vector<std::shared_ptr<ZLabel>>& intervalLabels() const { return intervalLabels_; }

    void layoutSubviews() override;

private:
    void createPointer();
    void createBar();
    void rebuildIntervalLabels(const std::vector<BarViewData>& data);
    void placeIntervalLabel(ZLabel& label, std::size_t index, std::size_t count);

    std::shared_ptr<ZIconLabel> iconLabel_;
    std::shared_ptr<SubDividedBarView> subDivisionBar_;
    std::vector<std::shared_ptr<ZLabel>> intervalLabels_;
    std::shared_ptr<NSLayoutConstraint> pointerLeft_;
    int score_ = 0;
};

}  // namespace vyn
