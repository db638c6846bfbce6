/*
 * Builds gradient layers and slips them beneath a view's other sublayers. A named type is turned
 * into a colour list and a horizontal layer, while a caller's own pair of colours gets a layer
 * made on the spot; both end in the same insertion helper.
 */
#include "UIKit/Color/ZGradient.hpp"

#include <vector>

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

namespace {

// Colours are listed from start to end. Shimmer begins and ends on the same grey, so its stops run
// 199, 245, 199.
std::vector<CGColor> colorArray(ZGradientType type) {
    switch (type) {
        case ZGradientType::grey:
            return {ZColor::phantomgrey10().cgColor(), ZColor::black().cgColor()};
        case ZGradientType::shimmer:
            return {ZColor::phantomgrey03().cgColor(), ZColor::phantomgrey01().cgColor(),
                    ZColor::phantomgrey03().cgColor()};
        case ZGradientType::warning:
            return {ZColor::sunriseyellow08().cgColor(), ZColor::sunriseyellow06().cgColor()};
    }
    // Reached only by a value outside the enum.
    return {};
}

void insertLowest(UIView& view, const std::shared_ptr<CAGradientLayer>& layer) {
    layer->setFrame(view.bounds());
    view.layer()->insertSublayer(layer, 0);
}

}  // namespace

std::shared_ptr<CAGradientLayer> ZGradient::getGradientLayer(ZGradientType type) {
    auto layer = CAGradientLayer::make();
    layer->setStartPoint({0, 0.5});
    layer->setEndPoint({1, 0.5});
    layer->setColors(colorArray(type));
    return layer;
}

void addGradient(UIView& view, ZGradientType type) {
    insertLowest(view, ZGradient::getGradientLayer(type));
}

// No start or end point is set here, so the layer keeps Core Animation's vertical default, unlike
// the named gradients.
void addGradient(UIView& view, const UIColor& startColor, const UIColor& endColor) {
    auto layer = CAGradientLayer::make();
    layer->setColors({startColor.cgColor(), endColor.cgColor()});
    layer->setLocations(std::vector<double>{0, 1});
    insertLowest(view, layer);
}

}  // namespace vyn
