#pragma once

#include <memory>
#include <optional>

#include "quartzcore/CALayer.hpp"

namespace vyn {

// A layer that draws its sublayers `instanceCount` times, each copy shifted by the instance transform and
// its animations started `instanceDelay` seconds after the previous copy's.
class CAReplicatorLayer : public CALayer {
public:
    static std::shared_ptr<CAReplicatorLayer> make() { return std::make_shared<CAReplicatorLayer>(); }

    int instanceCount() const { return instanceCount_; }
    void setInstanceCount(int count) { instanceCount_ = count; }
    double instanceDelay() const { return instanceDelay_; }
    void setInstanceDelay(double delay) { instanceDelay_ = delay; }
    CATransform3D instanceTransform() const { return instanceTransform_; }
    void setInstanceTransform(const CATransform3D& transform) { instanceTransform_ = transform; }
    std::optional<CGColor> instanceColor() const { return instanceColor_; }
    void setInstanceColor(std::optional<CGColor> color) { instanceColor_ = color; }

private:
    int instanceCount_ = 1;
    double instanceDelay_ = 0;
    CATransform3D instanceTransform_;
    std::optional<CGColor> instanceColor_;
};

}  // namespace vyn
