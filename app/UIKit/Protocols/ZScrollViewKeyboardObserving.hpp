#pragma once

#include "UIKit/Protocols/ZKeyboardObservingProtocol.hpp"
#include "uikit/UIScrollView.hpp"

namespace vyn {

// A keyboard-observing screen whose content sits in one scroll view: by default the bottom content and
// indicator insets become the keyboard's height when it shows (replacing, not adding) and 0 when it goes,
// whatever they were before. Top, left and right are never touched.
class ZScrollViewKeyboardObserving : public ZKeyboardObservingProtocol {
public:
    virtual UIScrollView& keyboardObservingScrollView() = 0;

    void keyboardWillShow(CGSize size) override;
    void keyboardWillHide() override;

private:
    void setBottomInsets(CGFloat bottom);
};

}  // namespace vyn
