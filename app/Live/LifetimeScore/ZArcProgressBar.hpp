#pragma once

#include "Live/LifetimeScore/ZArcGauge.hpp"

namespace vyn {

// The lifetime tab's outer, weekly gauge: radius 90, a 16-point band over 270 degrees.
class ZArcProgressBar : public ZArcGauge {
public:
    static constexpr ZArcGaugeGeometry defaultGeometry{16, 135, 45};

    explicit ZArcProgressBar(CGFloat radius = 90) : ZArcGauge(radius, defaultGeometry) {}

    void config(const UIColor& progressArcStartColor, const UIColor& endColor,
                const UIColor& backgroundArcColor, CGFloat arcStrokeWidth = defaultGeometry.arcStrokeWidth) {
        ZArcGauge::config(progressArcStartColor, endColor, backgroundArcColor, arcStrokeWidth);
    }
};

}  // namespace vyn
