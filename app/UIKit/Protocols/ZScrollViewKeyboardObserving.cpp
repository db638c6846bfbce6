/*
 * Turns keyboard callbacks into bottom insets on the adopter's scroll view.
 */
#include "UIKit/Protocols/ZScrollViewKeyboardObserving.hpp"

namespace vyn {

void ZScrollViewKeyboardObserving::keyboardWillShow(CGSize size) {
    setBottomInsets(size.height);
}

void ZScrollViewKeyboardObserving::keyboardWillHide() {
    setBottomInsets(0);
}

void ZScrollViewKeyboardObserving::setBottomInsets(CGFloat bottom) {
    // The insets are read, changed at one edge and written back, which keeps the others: top 10,
    // bottom 20 becomes top 10, bottom 300 for a 300-point keyboard.
    auto content = keyboardObservingScrollView().contentInset();
    content.bottom = bottom;
    keyboardObservingScrollView().setContentInset(content);
    auto indicators = keyboardObservingScrollView().scrollIndicatorInsets();
    indicators.bottom = bottom;
    keyboardObservingScrollView().setScrollIndicatorInsets(indicators);
}

}  // namespace vyn
