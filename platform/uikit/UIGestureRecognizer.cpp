/*
 * Keeps a gesture's state and location and reports state changes to the registered targets. The
 * two delegate questions are answered with yes by default, and also when no delegate is set or it
 * has gone away.
 */
#include "uikit/UIGestureRecognizer.hpp"

#include "uikit/UIView.hpp"

namespace vyn {

bool UIGestureRecognizerDelegate::gestureRecognizerShouldReceive(UIGestureRecognizer&, const UITouch&) {
    return true;
}

bool UIGestureRecognizerDelegate::gestureRecognizerShouldBegin(UIGestureRecognizer&) {
    return true;
}

UIGestureRecognizer::~UIGestureRecognizer() = default;

void UIGestureRecognizer::addAction(std::function<void(UIGestureRecognizer&)> action) {
    // Recognisers have a single kind of event, so entries are added, sent and removed with the
    // same mask, 1.
    targets_.add(nullptr, {}, std::move(action), 1);
}

void UIGestureRecognizer::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Only a gesture under way is cancelled. The flag is already cleared by then, so actions run
    // by the cancellation see a disabled recogniser.
    if (!enabled && (state_ == State::began || state_ == State::changed)) {
        setState(State::cancelled);
    }
}

CGPoint UIGestureRecognizer::location(const UIView* view) const {
    if (view == nullptr) {
        return locationInWindow_;
    }
    return view->convertFrom(locationInWindow_, nullptr);
}

bool UIGestureRecognizer::shouldReceive(const UITouch& touch) {
    if (!enabled_ || view_ == nullptr) {
        return false;
    }
    // The locked pointer keeps the delegate alive during the call.
    auto delegate = delegate_.lock();
    return delegate == nullptr || delegate->gestureRecognizerShouldReceive(*this, touch);
}

bool UIGestureRecognizer::shouldBegin() {
    auto delegate = delegate_.lock();
    return delegate == nullptr || delegate->gestureRecognizerShouldBegin(*this);
}

void UIGestureRecognizer::setState(State state) {
    // Stored before sending, so actions read the new state. Setting the same state again sends
    // again, which lets a moving gesture report changed repeatedly.
    state_ = state;
    if (state == State::began || state == State::changed || state == State::ended ||
        state == State::cancelled) {
        targets_.send(*this, 1);
    }
}

}  // namespace vyn
