#pragma once

#include <functional>

#include "UIKit/Fonts/ZAlignment.hpp"
#include "uikit/UIButton.hpp"

namespace vyn {

// Operations on every button.

// A fixed black drop shadow, 2 points soft, 1 point right and down, drawn outside the bounds.
void addShadow(UIButton& button);
// No shadow, and the layer clipped to its bounds.
void removeShadow(UIButton& button);
// Runs `block`, which makes a selection change, at once or inside a 0.25 s cross-dissolve of the button.
void setSelected(UIButton& button, bool isAnimation, const std::function<void()>& block);
void setAlignment(UIButton& button, ZAlignment alignment);

}  // namespace vyn
