#pragma once

#include "uikit/IndexPath.hpp"

namespace vyn {

class ZDropDownViewController;

// Hears the row the user chose, or a tap outside the list; the picker dismisses itself right after.
class ZDropDownVCDelegate {
public:
    virtual ~ZDropDownVCDelegate() = default;
    virtual void zDropDownViewController(ZDropDownViewController& dropDown,
                                         const IndexPath& didSelectItemAtIndex) = 0;
    virtual void zDropDownViewControllerDidTapOutside(ZDropDownViewController& dropDown) = 0;
};

}  // namespace vyn
