#pragma once

#include "uikit/UIGestureRecognizer.hpp"

namespace vyn {

// Recognises taps: it goes straight to `ended` when a tap lands on its view.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;

    int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps) { tapsRequired_ = taps; }
    int numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(int touches) { touchesRequired_ = touches; }

private:
    int tapsRequired_ = 1;
    int touchesRequired_ = 1;
};

}  // namespace vyn
