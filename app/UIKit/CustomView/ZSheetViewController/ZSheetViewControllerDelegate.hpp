#pragma once

#include <memory>

#include "UIKit/ErrorView/ZError.hpp"

namespace vyn {

class ZSheetViewController;

// Hears, after the dismissal, that the user closed a sheet, with the content's record.
class ZSheetViewControllerDelegate {
public:
    virtual ~ZSheetViewControllerDelegate() = default;
    virtual void didTapCloseButton(ZSheetViewController& sheet, const std::shared_ptr<ZError>& error) = 0;
};

}  // namespace vyn
