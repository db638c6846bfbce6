#pragma once

#include <string>

#include "foundation/NSObject.hpp"
#include "uikit/UITouch.hpp"

namespace vyn {

// An object in the chain that touches and editing travel along: a view passes what it does not handle to
// its next responder (its view controller or superview). One responder at a time is the first responder,
// the one that receives typed text. Main thread only.
class UIResponder : public NSObject {
public:
    ~UIResponder() override;

    virtual UIResponder* next() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    // Becomes first responder when allowed and the current one resigns; true when it is afterwards.
    virtual bool becomeFirstResponder();
    virtual bool canResignFirstResponder() const { return true; }
    virtual bool resignFirstResponder();
    bool isFirstResponder() const { return current() == this; }
    // The current first responder, or nullptr.
    static UIResponder* current();
    // True while becomeFirstResponder makes the previous first responder resign: the focus moves on
    // rather than going away (a text field then leaves the keyboard up).
    static bool isHandingOver();

    // Touch handling; the default passes the touches on to the next responder.
    virtual void touchesBegan(const UITouches& touches, const UIEvent* event);
    virtual void touchesMoved(const UITouches& touches, const UIEvent* event);
    virtual void touchesEnded(const UITouches& touches, const UIEvent* event);
    virtual void touchesCancelled(const UITouches& touches, const UIEvent* event);

    // Whether an editing action ("copy:", "paste:", "select:" ...) is offered; the default asks the next
    // responder, false at the end of the chain.
    virtual bool canPerformAction(const std::string& action, const NSObject* sender) const;

protected:
    // Makes or clears the first responder without asking anyone; for subclasses that ran their own checks.
    static void setCurrent(UIResponder* responder);
};

}  // namespace vyn
