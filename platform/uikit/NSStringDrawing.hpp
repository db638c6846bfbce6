#pragma once

#include "coregraphics/CGRect.hpp"
#include "foundation/NSAttributedString.hpp"
#include "uikit/NSStringDrawingContext.hpp"
#include "uikit/NSStringDrawingOptions.hpp"

namespace vyn {

// The rectangle `text` takes when laid out in `size` (the platform's boundingRect(with:options:context:)),
// measured as labels are. A width of 0 or more than any text needs means no wrapping. Characters without a
// font attribute are in the 12-point system font. With usesLineFragmentOrigin the rectangle starts at
// (0, 0); without it the text is one line and the rectangle starts at minus the first font's ascender, as
// from a baseline. The size is rounded up to the screen's pixel grid. `context`, when given, gets the
// rectangle as its total bounds.
CGRect boundingRect(const NSAttributedString& text, CGSize size, NSStringDrawingOptions options,
                    NSStringDrawingContext* context);

}  // namespace vyn
