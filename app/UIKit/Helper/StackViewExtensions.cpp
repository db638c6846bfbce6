/*
 * Puts gaps and separators into stack views and takes arranged views out again. A gap in front of
 * a view is a tagged spacer found by its position just before that view, so nothing is stored
 * between calls, while a gap behind a view is the stack's own custom spacing. Taking out a spacer
 * or emptying a stack ends in removeFromStack, which checks that the view is really arranged
 * before detaching it.
 */
#include "UIKit/Helper/StackViewExtensions.hpp"

#include <algorithm>
#include <memory>
#include <optional>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"

namespace vyn {

namespace {

// Compares addresses, so it finds this very object; a view that is merely a subview, not arranged,
// gives nullopt.
std::optional<std::size_t> arrangedIndex(const UIStackView& stack, const UIView& view) {
    const auto& arranged = stack.arrangedSubviews();
    auto found =
        std::find_if(arranged.begin(), arranged.end(), [&](const auto& item) { return item.get() == &view; });
    if (found == arranged.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - arranged.begin());
}

void sizeSpacer(const UIStackView& stack, UIView& spacer, CGFloat spacing) {
    if (stack.axis() == UIView::Axis::horizontal) {
        setWidthConstraint(spacer, spacing);
    } else {
        setHeightConstraint(spacer, spacing);
    }
}

// The spacer standing directly in front of the view, if any.
std::shared_ptr<UIView> spacerBefore(const UIStackView& stack, const UIView& view) {
    auto index = arrangedIndex(stack, view);
    // Index 0 has nothing in front, and stopping here keeps the unsigned `*index - 1` from
    // wrapping around.
    if (!index || *index == 0) {
        return nullptr;
    }
    const auto& previous = stack.arrangedSubviews()[*index - 1];
    return previous->accessibilityIdentifier() == spacerIdentifier ? previous : nullptr;
}

}  // namespace

void addSpacingBefore(UIStackView& stack, CGFloat spacing, UIView& view) {
    if (auto spacer = spacerBefore(stack, view)) {
        sizeSpacer(stack, *spacer, spacing);
        return;
    }
    auto spacer = std::make_shared<UIView>(CGRect::zero());
    spacer->setAccessibilityIdentifier(spacerIdentifier);
    sizeSpacer(stack, *spacer, spacing);
    // Inserting at the view's own index pushes it back by one: with A, B and B at index 1, the
    // order becomes A, spacer, B.
    if (auto index = arrangedIndex(stack, view)) {
        stack.insertArrangedSubview(spacer, *index);
    }
}

void addSpacingAfter(UIStackView& stack, CGFloat spacing, const UIView& view) {
    stack.setCustomSpacing(spacing, &view);
}

void removeSpacingBefore(UIStackView& stack, const UIView& view) {
    if (auto spacer = spacerBefore(stack, view)) {
        removeFromStack(*spacer);
    }
}

void removeSpacingAfter(UIStackView& stack, const UIView& view) {
    stack.setCustomSpacing(0, &view);
}

void addVerticalSeparators(UIStackView& stack, ZConstants::Padding topPadding,
                           ZConstants::Padding bottomPadding) {
    // From the end, so the positions of the views not yet handled stay put.
    for (std::size_t k = stack.arrangedSubviews().size(); k-- > 1;) {
        auto separator = std::make_shared<ZSeparator>(ZSeparatorType::vertical);
        // With A, B, C, k = 2 puts a separator before C and k = 1 one before B; a stack of zero or
        // one view gets none.
        stack.insertArrangedSubview(separator, k);
        // The constraints tie the separator to the stack, so it has to be in the stack's view tree
        // first.
        setTopConstraint(*separator, stack, topPadding);
        setBottomConstraint(*separator, stack, bottomPadding);
    }
}

void removeAll(UIStackView& stack) {
    // A copy, because removeFromStack shortens the stack's own list during the loop.
    auto arranged = stack.arrangedSubviews();
    for (const auto& view : arranged) {
        removeFromStack(*view);
    }
}

void removeFromStack(UIView& view) {
    auto* stack = dynamic_cast<UIStackView*>(view.superview());
    if (stack == nullptr || !arrangedIndex(*stack, view)) {
        return;
    }
    // Keep the view alive while it leaves its owners.
    auto keep = std::static_pointer_cast<UIView>(view.shared_from_this());
    // Leaving the arranged views does not end being a subview, so both removals are needed.
    stack->removeArrangedSubview(&view);
    view.removeFromSuperview();
    zHide(view);
}

}  // namespace vyn
