#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "coregraphics/CGRect.hpp"
#include "uikit/NSTextContainer.hpp"

namespace vyn {

class NSTextStorage;

// Lays out its text storage's text in its text containers (all of it in each: text does not flow from one
// to the next), with the Pango layout labels are drawn with. Characters without a font attribute are in the
// 12-point system font. Positions are in the container's coordinates. Main thread only.
class NSLayoutManager {
public:
    NSLayoutManager() = default;
    NSLayoutManager(const NSLayoutManager&) = delete;
    NSLayoutManager& operator=(const NSLayoutManager&) = delete;

    // The storage that owns this manager, or nullptr.
    NSTextStorage* textStorage() const { return textStorage_; }
    const std::vector<std::shared_ptr<NSTextContainer>>& textContainers() const { return textContainers_; }
    void addTextContainer(std::shared_ptr<NSTextContainer> container);

    // The part of `container` the laid-out lines take, padding included; zero without text.
    CGRect usedRect(const NSTextContainer& container) const;
    // The UTF-16 index of the character under `point`, or of the nearest one when the point is beside the
    // text; 0 without text.
    std::size_t characterIndex(CGPoint point, const NSTextContainer& container) const;

private:
    friend class NSTextStorage;

    NSTextStorage* textStorage_ = nullptr;
    std::vector<std::shared_ptr<NSTextContainer>> textContainers_;
};

}  // namespace vyn
