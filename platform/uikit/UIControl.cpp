/*
 * Turns touches into control events and tracks three flags, enabled, selected and highlighted,
 * that make up the control's state. A flag setter does nothing when the value is unchanged;
 * otherwise it stores the value and then calls stateDidChange, the hook through which subclasses
 * refresh their look. Touch handlers set the highlight before they send, so an action that asks
 * the control already sees the new state. Alignment setters request layout instead of calling the
 * hook.
 */
#include "uikit/UIControl.hpp"

namespace vyn {

void UIControl::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    stateDidChange();
}

void UIControl::setSelected(bool selected) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) {
        return;
    }
    highlighted_ = highlighted;
    stateDidChange();
}

// Builds the mask afresh from the flags, so it can't drift from them. The disabled bit comes from
// the inverse of enabled_: a control that is disabled and selected gives 2 | 4 = 6, a value with
// no enumerator of its own.
UIControl::State UIControl::state() const {
    auto bits = static_cast<std::uint32_t>(State::normal);
    if (highlighted_) {
        bits |= static_cast<std::uint32_t>(State::highlighted);
    }
    if (!enabled_) {
        bits |= static_cast<std::uint32_t>(State::disabled);
    }
    if (selected_) {
        bits |= static_cast<std::uint32_t>(State::selected);
    }
    return static_cast<State>(bits);
}

void UIControl::setContentHorizontalAlignment(ContentHorizontalAlignment alignment) {
    horizontalAlignment_ = alignment;
    setNeedsLayout();
}

void UIControl::setContentVerticalAlignment(ContentVerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    setNeedsLayout();
}

void UIControl::addAction(std::function<void(UIControl&)> action, Event events) {
    targets_.add(nullptr, {}, std::move(action), static_cast<std::uint32_t>(events));
}

void UIControl::removeTarget(const void* target, Event events) {
    targets_.remove(target, static_cast<std::uint32_t>(events));
}

void UIControl::sendActions(Event events) {
    if (!enabled_) {
        return;
    }
    targets_.send(*this, static_cast<std::uint32_t>(events));
}

void UIControl::touchesBegan(const UITouches&, const UIEvent*) {
    if (!enabled_) {
        return;
    }
    setHighlighted(true);
    sendActions(Event::touchDown);
}

void UIControl::touchesMoved(const UITouches& touches, const UIEvent*) {
    // The empty check must come before front() below.
    if (!enabled_ || touches.empty()) {
        return;
    }
    const bool inside = pointInside(touches.front()->location(this), nullptr);
    setHighlighted(inside);
    sendActions(inside ? Event::touchDragInside : Event::touchDragOutside);
}

void UIControl::touchesEnded(const UITouches& touches, const UIEvent*) {
    if (!enabled_) {
        return;
    }
    // A release without touches counts as outside, so the control still gets its touchUpOutside.
    const bool inside = !touches.empty() && pointInside(touches.front()->location(this), nullptr);
    setHighlighted(false);
    // A release inside sends both bits in one call.
    sendActions(inside ? Event::touchUpInside | Event::primaryActionTriggered : Event::touchUpOutside);
}

void UIControl::touchesCancelled(const UITouches&, const UIEvent*) {
    // Runs even when disabled, so a control that was disabled during a touch loses its highlight;
    // sendActions then drops the event by itself.
    setHighlighted(false);
    sendActions(Event::touchCancel);
}

void UIControl::stateDidChange() {}

}  // namespace vyn
