#pragma once

#include <memory>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"
#include "quartzcore/CAShapeLayer.hpp"

namespace vyn {

class ZGradientArcView;
class ZScoreView;

// What distinguishes the two gauge kinds: track width and the track's start and end angles (degrees,
// clockwise from 3 o'clock; the track runs over the top of the dial, open at the bottom).
struct ZArcGaugeGeometry {
    CGFloat arcStrokeWidth;
    CGFloat arcStartAngle;
    CGFloat arcEndAngle;
};

// A square score gauge of side 2 x radius: a grey track open at the bottom, a gradient progress arc laid
// over it from the track's start, and two centred texts. Progress 0 to 100 fills the track; values outside
// are held to that range, so a stray server score can neither wrap the arc nor make it paint without end.
class ZArcGauge : public ZUIView {
public:
    static constexpr int maximumProgress = 100;

    ZArcGauge(CGFloat radius, ZArcGaugeGeometry geometry);

    // The track takes the width; the progress band keeps the width it was built with.
    void config(const UIColor& progressArcStartColor, const UIColor& endColor,
                const UIColor& backgroundArcColor, CGFloat arcStrokeWidth);
    void set(int progress);
    // The angle at which the progress arc ends, the progress held to 0...100.
    CGFloat endAngle(int progress) const;
    void set(const std::string& score, const std::string& totalScore);
    void animateProgress();
    void drawCompleteArcLayer();

    CGFloat radius() const { return radius_; }
    const ZArcGaugeGeometry& geometry() const { return geometry_; }
    const std::shared_ptr<ZScoreView>& scoreView() const { return scoreView_; }
    const std::shared_ptr<CAShapeLayer>& completeArcLayer() const { return completeArcLayer_; }
    const std::shared_ptr<ZGradientArcView>& progressGradientArc() const { return progressGradientArc_; }

    void layoutSubviews() override;

private:
    void setupView();
    void createScoreView();
    void createCompleteArc();
    void createProgressArc();
    CGPath arcPath() const;

    std::shared_ptr<ZScoreView> scoreView_;
    std::shared_ptr<CAShapeLayer> completeArcLayer_;
    std::shared_ptr<ZGradientArcView> progressGradientArc_;
    CGFloat radius_;
    ZArcGaugeGeometry geometry_;
    UIColor completeArcColor_;
};

}  // namespace vyn
