#pragma once

#include "coregraphics/CGFloat.hpp"
#include "coregraphics/CGSize.hpp"
#include "uikit/NSLineBreakMode.hpp"

namespace vyn {

// The region a layout manager lays text out in: lines wrap at its width less the padding at each end of a
// line, and stop at its height or its line limit. Main thread only.
class NSTextContainer {
public:
    explicit NSTextContainer(CGSize size = {0, 0}) : size_(size) {}

    CGSize size() const { return size_; }
    void setSize(CGSize size) { size_ = size; }
    // Room left empty at both ends of every line.
    CGFloat lineFragmentPadding() const { return lineFragmentPadding_; }
    void setLineFragmentPadding(CGFloat padding) { lineFragmentPadding_ = padding; }
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode) { lineBreakMode_ = mode; }
    // 0 means no limit.
    int maximumNumberOfLines() const { return maximumNumberOfLines_; }
    void setMaximumNumberOfLines(int lines) { maximumNumberOfLines_ = lines; }

private:
    CGSize size_;
    CGFloat lineFragmentPadding_ = 5;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byWordWrapping;
    int maximumNumberOfLines_ = 0;
};

}  // namespace vyn
