#pragma once

#include <memory>

#include "coregraphics/CGFloat.hpp"
#include "quartzcore/CALayer.hpp"

namespace vyn {

// A layer that casts the shadow of a surface raised `elevation` points: no shadow at 0, a softer and
// farther one the higher it is. The elevation sets the layer's shadow (opacity, radius, offset), which the
// renderer draws from the layer's rounded bounds, outside them, with or without a background. A view makes it
// its layer through makeLayer. Main thread only.
class MDCShadowLayer : public CALayer {
public:
    static std::shared_ptr<MDCShadowLayer> make() { return std::make_shared<MDCShadowLayer>(); }

    CGFloat elevation() const { return elevation_; }
    // Negative elevations count as 0.
    void setElevation(CGFloat elevation);
    // The surface's shadow follows its bounds, whether or not it has a background of its own.
    bool castsShadowFromBounds() const override { return true; }

private:
    CGFloat elevation_ = 0;
};

}  // namespace vyn
