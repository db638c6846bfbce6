#pragma once

#include "coregraphics/CGPoint.hpp"

namespace vyn {

// The pacing of an animation: a cubic Bézier from (0, 0) to (1, 1) through two control points. A value type.
struct CAMediaTimingFunction {
    enum class Name { linear, easeIn, easeOut, easeInEaseOut, defaultTiming };

    CGPoint controlPoint1{0, 0};
    CGPoint controlPoint2{1, 1};

    static CAMediaTimingFunction named(Name name);

    bool operator==(const CAMediaTimingFunction&) const = default;
};

inline CAMediaTimingFunction CAMediaTimingFunction::named(Name name) {
    switch (name) {
        case Name::linear:
            return {{0, 0}, {1, 1}};
        case Name::easeIn:
            return {{0.42, 0}, {1, 1}};
        case Name::easeOut:
            return {{0, 0}, {0.58, 1}};
        case Name::easeInEaseOut:
            return {{0.42, 0}, {0.58, 1}};
        case Name::defaultTiming:
            return {{0.25, 0.1}, {0.25, 1}};
    }
    return {};
}

}  // namespace vyn
