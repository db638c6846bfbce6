#pragma once

#include "uikit/UIColor.hpp"
#include "uikit/UINavigationBar.hpp"

namespace vyn {

// Empty background and shadow images, translucent: the bar paints neither background nor hairline.
void clearNavigationBar(UINavigationBar& bar);
void makeTransparent(UINavigationBar& bar, const UIColor& tint = UIColor::white());
// Opaque, with the background colour and the text colour as tint and title colour; the shadow image stays.
void setColors(UINavigationBar& bar, const UIColor& background, const UIColor& text);

}  // namespace vyn
