/*
 * Answers geometry questions about a storage's text in a container by building a fresh Pango
 * layout for each call. Both queries go through layOut, then convert between the layout's
 * coordinates, which exclude the line padding, and the container's. They use the container passed
 * in and do not check that it was added here.
 */
#include "uikit/NSLayoutManager.hpp"

#include <optional>

#include "uikit/NSTextStorage.hpp"
#include "uikit/UIFont.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

namespace {

// Gives nullopt for a manager without a storage as well as for empty text, so callers need one
// check for both.
std::optional<PangoTextLayout> layOut(const NSTextStorage* storage, const NSTextContainer& container) {
    if (storage == nullptr || storage->empty()) {
        return std::nullopt;
    }
    PangoTextLayout::Options options;
    // Padding comes off both ends: a width of 200 with padding 5 leaves 190. The clamp keeps a
    // container narrower than its padding from giving a negative width.
    options.maxWidth = std::max<CGFloat>(container.size().width - 2 * container.lineFragmentPadding(), 0);
    options.maxHeight = std::max<CGFloat>(container.size().height, 0);
    options.numberOfLines = container.maximumNumberOfLines();
    options.lineBreakMode = container.lineBreakMode();
    return std::optional<PangoTextLayout>(std::in_place, *storage, UIFont::systemFont(12), options);
}

}  // namespace

void NSLayoutManager::addTextContainer(std::shared_ptr<NSTextContainer> container) {
    if (container != nullptr) {
        textContainers_.push_back(std::move(container));
    }
}

CGRect NSLayoutManager::usedRect(const NSTextContainer& container) const {
    const auto layout = layOut(textStorage_, container);
    if (!layout) {
        return CGRect::zero();
    }
    const CGRect used = layout->usedRect();
    return CGRect(used.minX(), used.minY(), used.size.width + 2 * container.lineFragmentPadding(),
                  used.size.height);
}

std::size_t NSLayoutManager::characterIndex(CGPoint point, const NSTextContainer& container) const {
    const auto layout = layOut(textStorage_, container);
    if (!layout) {
        return 0;
    }
    // Shifts the point into the layout's space, so a point inside the leading padding gets a
    // negative x.
    return layout->characterIndex({point.x - container.lineFragmentPadding(), point.y});
}

}  // namespace vyn
