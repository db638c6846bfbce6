#pragma once

#include <memory>

#include "UIKit/Color/ZGradientType.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// Ready-made gradient layers in the palette's colours.
class ZGradient {
public:
    ZGradient() = delete;

    // A new left-to-right layer through the type's colours, evenly spread; its frame is the caller's to set.
    static std::shared_ptr<CAGradientLayer> getGradientLayer(ZGradientType type);
};

// ZGradientApplyer's defaults: each adds a new gradient sized to the view's current bounds as the lowest
// sublayer; nothing resizes or removes it later.
void addGradient(UIView& view, ZGradientType type);
void addGradient(UIView& view, const UIColor& startColor, const UIColor& endColor);

}  // namespace vyn
