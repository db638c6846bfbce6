#pragma once

#include "coregraphics/CGSize.hpp"
#include "foundation/NotificationCenter.hpp"

namespace vyn {

// A screen told when the on-screen keyboard is about to appear (with the size of its final frame) or to go.
// Adopters are reference types (NSObject); the registrations hold them weakly, so a callback arriving after
// the adopter has gone does nothing. Main thread only.
class ZKeyboardObservingProtocol {
public:
    virtual ~ZKeyboardObservingProtocol() = default;

    virtual void keyboardWillShow(CGSize size) = 0;
    virtual void keyboardWillHide() = 0;

    // One more pair of registrations (will-show, then will-hide) on `center`, any sender. A will-show
    // without the keyboard's end frame in its user info is ignored.
    void addKeyboardObservers(NotificationCenter& center);
    // Ends every registration of this adopter for the two notifications on `center`.
    void removeKeyboardObservers(NotificationCenter& center);
};

}  // namespace vyn
