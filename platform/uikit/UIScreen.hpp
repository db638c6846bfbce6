#pragma once

#include "coregraphics/CGRect.hpp"

namespace vyn {

// The device's screen: an iPhone of 375 x 812 points at two pixels per point unless a test or the host
// says otherwise. Main thread only.
class UIScreen {
public:
    static UIScreen& main();

    CGRect bounds() const { return bounds_; }
    CGFloat scale() const { return scale_; }
    CGFloat nativeScale() const { return scale_; }

    void setBounds(const CGRect& bounds) { bounds_ = bounds; }
    void setScale(CGFloat scale) { scale_ = scale; }
    void resetForTesting();

private:
    CGRect bounds_{0, 0, 375, 812};
    CGFloat scale_ = 2;
};

}  // namespace vyn
