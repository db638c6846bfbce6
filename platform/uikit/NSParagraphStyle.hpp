#pragma once

#include "coregraphics/CGFloat.hpp"
#include "uikit/NSLineBreakMode.hpp"
#include "uikit/NSTextAlignment.hpp"

namespace vyn {

// Line layout of a paragraph of attributed text, stored under NSAttributedString::Keys::paragraphStyle.
// A value type (the platform's mutable and immutable forms are one here).
struct NSParagraphStyle {
    NSTextAlignment alignment = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    CGFloat lineSpacing = 0;
    CGFloat paragraphSpacing = 0;
    CGFloat minimumLineHeight = 0;
    CGFloat maximumLineHeight = 0;
    CGFloat lineHeightMultiple = 0;
    CGFloat firstLineHeadIndent = 0;
    CGFloat headIndent = 0;

    bool operator==(const NSParagraphStyle&) const = default;
};

}  // namespace vyn
