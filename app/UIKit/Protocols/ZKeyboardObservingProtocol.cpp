/*
 * Connects an adopter to the keyboard's will-show and will-hide notifications. Each registration
 * carries a weak pointer, which is locked and cast back to the protocol when a notification
 * arrives, and the matching callback is then called. Adding and removing both need the adopter to
 * be an NSObject and do nothing otherwise.
 */
#include "UIKit/Protocols/ZKeyboardObservingProtocol.hpp"

#include <memory>

#include "coregraphics/CGRect.hpp"
#include "uikit/UIKeyboard.hpp"

namespace vyn {

namespace {

// The protocol does not derive from NSObject, so the cast goes across to the adopter's other base.
// The adopter must be owned by a shared_ptr, which rules out calls from its constructor or
// destructor.
std::shared_ptr<NSObject> adopterObject(ZKeyboardObservingProtocol& adopter) {
    auto* object = dynamic_cast<NSObject*>(&adopter);
    return object != nullptr ? object->shared_from_this() : nullptr;
}

// The caller's `strong` keeps the adopter alive while the returned raw pointer is in use.
ZKeyboardObservingProtocol* adopterOf(const std::weak_ptr<NSObject>& weak,
                                      std::shared_ptr<NSObject>& strong) {
    strong = weak.lock();
    return dynamic_cast<ZKeyboardObservingProtocol*>(strong.get());
}

// Null when the user info, the key or a CGRect value is absent. The frame belongs to the
// notification, so use it only during the callback.
const CGRect* endFrame(const Notification& notification) {
    if (!notification.userInfo) {
        return nullptr;
    }
    const auto* value = notification.userInfo->find(UIKeyboardFrameEndUserInfoKey);
    const auto* object = value != nullptr ? value->objectValue() : nullptr;
    return object != nullptr ? object->get<CGRect>() : nullptr;
}

}  // namespace

void ZKeyboardObservingProtocol::addKeyboardObservers(NotificationCenter& center) {
    const auto observer = adopterObject(*this);
    if (observer == nullptr) {
        return;
    }
    std::weak_ptr<NSObject> weak = observer;
    center.addObserver(
        observer,
        [weak](const Notification& notification) {
            const CGRect* frame = endFrame(notification);
            std::shared_ptr<NSObject> strong;
            auto* adopter = frame != nullptr ? adopterOf(weak, strong) : nullptr;
            if (adopter != nullptr) {
                adopter->keyboardWillShow(frame->size);
            }
        },
        UIKeyboardWillShowNotification);
    center.addObserver(
        observer,
        [weak](const Notification&) {
            std::shared_ptr<NSObject> strong;
            if (auto* adopter = adopterOf(weak, strong)) {
                adopter->keyboardWillHide();
            }
        },
        UIKeyboardWillHideNotification);
}

void ZKeyboardObservingProtocol::removeKeyboardObservers(NotificationCenter& center) {
    const auto observer = adopterObject(*this);
    if (observer == nullptr) {
        return;
    }
    // Removal is limited to these two names, so the adopter's registrations for other
    // notifications stay.
    center.removeObserver(observer, UIKeyboardWillHideNotification);
    center.removeObserver(observer, UIKeyboardWillShowNotification);
}

}  // namespace vyn
