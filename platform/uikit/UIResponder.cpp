/*
 * Tracks the one first responder in a file-level pointer and passes touches and action queries up
 * the next() chain. Taking focus first asks the current holder to resign, and a refusal leaves the
 * focus where it was. The chain ends where next() gives nullptr: touches are dropped there and
 * actions answer false.
 */
#include "uikit/UIResponder.hpp"

namespace vyn {

namespace {
UIResponder* firstResponder = nullptr;
bool handingOver = false;
}  // namespace

UIResponder::~UIResponder() {
    // The pointer owns nothing, so a dying first responder must clear it or current() would
    // dangle.
    if (firstResponder == this) {
        firstResponder = nullptr;
    }
}

UIResponder* UIResponder::current() {
    return firstResponder;
}

bool UIResponder::isHandingOver() {
    return handingOver;
}

void UIResponder::setCurrent(UIResponder* responder) {
    firstResponder = responder;
}

bool UIResponder::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!canBecomeFirstResponder()) {
        return false;
    }
    if (firstResponder != nullptr) {
        // Raised just around the resign call, so an override can ask isHandingOver(). It is
        // lowered before the result is checked, so a refusal doesn't leave it set.
        handingOver = true;
        const bool resigned = firstResponder->resignFirstResponder();
        handingOver = false;
        if (!resigned) {
            return false;
        }
    }
    firstResponder = this;
    return true;
}

bool UIResponder::resignFirstResponder() {
    if (!isFirstResponder()) {
        // Resigning without holding the focus counts as success and leaves the real holder alone.
        return true;
    }
    if (!canResignFirstResponder()) {
        return false;
    }
    firstResponder = nullptr;
    return true;
}

void UIResponder::touchesBegan(const UITouches& touches, const UIEvent* event) {
    if (UIResponder* n = next()) {
        n->touchesBegan(touches, event);
    }
}

void UIResponder::touchesMoved(const UITouches& touches, const UIEvent* event) {
    if (UIResponder* n = next()) {
        n->touchesMoved(touches, event);
    }
}

void UIResponder::touchesEnded(const UITouches& touches, const UIEvent* event) {
    if (UIResponder* n = next()) {
        n->touchesEnded(touches, event);
    }
}

void UIResponder::touchesCancelled(const UITouches& touches, const UIEvent* event) {
    if (UIResponder* n = next()) {
        n->touchesCancelled(touches, event);
    }
}

bool UIResponder::canPerformAction(const std::string& action, const NSObject* sender) const {
    const UIResponder* n = next();
    return n != nullptr && n->canPerformAction(action, sender);
}

}  // namespace vyn
