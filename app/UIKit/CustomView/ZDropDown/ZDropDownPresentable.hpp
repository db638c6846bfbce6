#pragma once

#include <memory>

#include "uikit/UIView.hpp"

namespace vyn {

// Adopted by screens (ZBaseViewController subclasses that are also the list's data source and delegate)
// that open a drop-down list from one of their controls.
class ZDropDownPresentable {
public:
    virtual ~ZDropDownPresentable() = default;
    // Presents the list over the full screen with a cross-dissolve; nothing when the adopter is not such a
    // screen.
    virtual void presentDropDown(const std::shared_ptr<UIView>& sender);
};

}  // namespace vyn
