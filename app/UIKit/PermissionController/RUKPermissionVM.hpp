#pragma once

#include <functional>
#include <memory>
#include <string>

#include "UIKit/PermissionController/PermissionType.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

// What the permission screen shows and the location step its button leads to. Main thread only.
class RUKPermissionVM {
public:
    explicit RUKPermissionVM(PermissionType permissionType);

    PermissionType type() const { return permissionType_; }
    // The location step: asks for "when in use" while undecided; asks a "when in use" user for "always" (or
    // opens the app's settings page once the phone no longer asks); otherwise takes a logged-in user on to
    // the home screen.
    std::function<void()> action() const;
    std::string permissionButtonTitle() const;
    std::string title() const;
    std::shared_ptr<UIImage> imageName() const;
    std::string subtitle() const;

private:
    static void locationStep();

    PermissionType permissionType_;
};

}  // namespace vyn
