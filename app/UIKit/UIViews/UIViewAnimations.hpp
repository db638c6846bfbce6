#pragma once

#include "uikit/UIView.hpp"

namespace vyn {

// Showing, hiding and fading any view through the animation commands (0.35 s, animated unless told
// otherwise). The platform does not animate the hidden flag, so shows and hides take effect at once either
// way; only fades change gradually. Neither pair touches the other's property.
void zShow(UIView& view, bool withAnimation = true);
void zHide(UIView& view, bool withAnimation = true);
void zFadeOut(UIView& view, bool withAnimation = true);
void zFadeIn(UIView& view, bool withAnimation = true);

}  // namespace vyn
