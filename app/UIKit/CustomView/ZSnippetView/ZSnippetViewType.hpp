#pragma once

#include "UIKit/Constants/ZConstants.hpp"
#include "coregraphics/CGSize.hpp"

namespace vyn {

// Layouts of the snippet: the square picture's size and the gap between picture and text column.
enum class ZSnippetViewType { large, small, xsmall, noImage };

CGSize imageSize(ZSnippetViewType type);
// noImage keeps a 16-point gap, so its text starts 16 points in.
ZConstants::Padding paddingAfterImageView(ZSnippetViewType type);

}  // namespace vyn
