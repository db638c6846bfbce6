#pragma once

#include <string>

#include "quartzcore/CAAnimation.hpp"

namespace vyn {

// An animation of one layer property, named by its key path ("opacity", "transform.scale.xy", ...).
class CAPropertyAnimation : public CAAnimation {
public:
    std::string keyPath;
    // The animated values are added to the property's own value.
    bool isAdditive = false;
    bool isCumulative = false;

protected:
    CAPropertyAnimation() = default;
    explicit CAPropertyAnimation(std::string path) : keyPath(std::move(path)) {}
};

}  // namespace vyn
