#pragma once

#include <string>

#include "coregraphics/CGRect.hpp"

namespace vyn {

inline const std::string UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline const std::string UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline const std::string UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline const std::string UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
// User-info keys: the frames hold a CGRect (boxed), the duration a double, the curve an integer.
inline const std::string UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline const std::string UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline const std::string UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";
inline const std::string UIKeyboardAnimationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";

// The on-screen keyboard: it rises when a text field or view becomes first responder and goes when the
// last one resigns, posting the platform's will/did show and hide notifications on the default centre
// with the frames in screen coordinates. Tests and the host can also show and hide it themselves.
class UIKeyboard {
public:
    // The height of the keyboard when no other height is given.
    static constexpr CGFloat defaultHeight = 336;

    static bool isVisible();
    // The frame where it is (or would be) shown, at the bottom of the main screen.
    static CGRect frame();
    // Shows the keyboard at `height`; showing it again at another height posts the notifications again.
    static void show(CGFloat height = defaultHeight);
    static void hide();
    static void resetForTesting();
};

}  // namespace vyn
