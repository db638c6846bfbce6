#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "quartzcore/CALayer.hpp"

namespace vyn {

// A layer filled with a colour gradient between two points given in unit coordinates of its bounds, from
// top centre to bottom centre by default. Without locations the colours are spread evenly.
class CAGradientLayer : public CALayer {
public:
    enum class GradientType { axial, radial, conic };

    static std::shared_ptr<CAGradientLayer> make() { return std::make_shared<CAGradientLayer>(); }

    const std::vector<CGColor>& colors() const { return colors_; }
    void setColors(std::vector<CGColor> colors) { colors_ = std::move(colors); }
    const std::optional<std::vector<double>>& locations() const { return locations_; }
    void setLocations(std::optional<std::vector<double>> locations) { locations_ = std::move(locations); }
    CGPoint startPoint() const { return startPoint_; }
    void setStartPoint(CGPoint point) { startPoint_ = point; }
    CGPoint endPoint() const { return endPoint_; }
    void setEndPoint(CGPoint point) { endPoint_ = point; }
    GradientType type() const { return type_; }
    void setType(GradientType type) { type_ = type; }

private:
    std::vector<CGColor> colors_;
    std::optional<std::vector<double>> locations_;
    CGPoint startPoint_{0.5, 0};
    CGPoint endPoint_{0.5, 1};
    GradientType type_ = GradientType::axial;
};

}  // namespace vyn
