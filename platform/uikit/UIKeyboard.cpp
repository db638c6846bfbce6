/*
 * Keeps one visible flag and one height for the whole process and announces their changes as
 * notifications. show and hide change the state first and then post the will and did notifications
 * directly after each other, so the new state is already in place at the first of them.
 */
#include "uikit/UIKeyboard.hpp"

#include <cstdint>

#include "foundation/NotificationCenter.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {

namespace {

constexpr double kAnimationDuration = 0.25;
constexpr std::int64_t kAnimationCurve = 7;

struct KeyboardState {
    bool visible = false;
    CGFloat height = UIKeyboard::defaultHeight;
};

KeyboardState& state() {
    static KeyboardState instance;
    return instance;
}

CGRect frameFor(CGFloat height, bool onScreen) {
    const CGRect screen = UIScreen::main().bounds();
    // A hidden keyboard keeps its size but starts at the bottom edge: on a screen 800 points high,
    // a height of 336 puts the top at 464 when shown and at 800 when hidden.
    return CGRect(0, onScreen ? screen.maxY() - height : screen.maxY(), screen.width(), height);
}

void post(const std::string& name, CGRect begin, CGRect end) {
    NotificationValue::Dictionary info{
        {UIKeyboardFrameBeginUserInfoKey, AnyValue(begin)},
        {UIKeyboardFrameEndUserInfoKey, AnyValue(end)},
        {UIKeyboardAnimationDurationUserInfoKey, kAnimationDuration},
        {UIKeyboardAnimationCurveUserInfoKey, kAnimationCurve},
    };
    NotificationCenter::defaultCenter().post(name, nullptr, std::move(info));
}

}  // namespace

bool UIKeyboard::isVisible() {
    return state().visible;
}

CGRect UIKeyboard::frame() {
    return frameFor(state().height, true);
}

void UIKeyboard::show(CGFloat height) {
    KeyboardState& s = state();
    if (s.visible && s.height == height) {
        return;
    }
    // Taken before the state changes, so that a resize begins at the old frame and a first show
    // begins below the screen.
    const CGRect begin = frameFor(s.height, s.visible);
    s.visible = true;
    s.height = height;
    post(UIKeyboardWillShowNotification, begin, frame());
    post(UIKeyboardDidShowNotification, begin, frame());
}

void UIKeyboard::hide() {
    KeyboardState& s = state();
    if (!s.visible) {
        return;
    }
    // The height is kept, so frame() goes on giving the place where the keyboard last stood.
    s.visible = false;
    post(UIKeyboardWillHideNotification, frameFor(s.height, true), frameFor(s.height, false));
    post(UIKeyboardDidHideNotification, frameFor(s.height, true), frameFor(s.height, false));
}

void UIKeyboard::resetForTesting() {
    state() = KeyboardState();
}

}  // namespace vyn
