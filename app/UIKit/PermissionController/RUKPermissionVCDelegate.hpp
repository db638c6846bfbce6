#pragma once

#include "UIKit/PermissionController/PermissionType.hpp"

namespace vyn {

class RUKPermissionVC;

// Hears what became of a permission screen; held weakly.
class RUKPermissionVCDelegate {
public:
    virtual ~RUKPermissionVCDelegate() = default;

    // Never called by the screen itself.
    virtual void rukPermissionVC(RUKPermissionVC& screen, PermissionType didAcceptPermission) = 0;
    // The screen was closed through its close item.
    virtual void rukPermissionVCDidIgnore(RUKPermissionVC& screen, PermissionType didIgnorePermission) = 0;
};

}  // namespace vyn
