#pragma once

#include "Live/LifetimeScore/ZArcGauge.hpp"

namespace vyn {

// The lifetime tab's inner, lifetime gauge: radius 75, a 4-point band over 278 degrees.
class ZArcLifeTimeProgressBar : public ZArcGauge {
public:
    static constexpr ZArcGaugeGeometry defaultGeometry{4, 131, 49};

    explicit ZArcLifeTimeProgressBar(CGFloat radius = 75) : ZArcGauge(radius, defaultGeometry) {}

    void config(const UIColor& progressArcStartColor, const UIColor& endColor,
                const UIColor& backgroundArcColor, CGFloat arcStrokeWidth = defaultGeometry.arcStrokeWidth) {
        ZArcGauge::config(progressArcStartColor, endColor, backgroundArcColor, arcStrokeWidth);
    }
};

}  // namespace vyn
