#pragma once

#include <memory>

#include "UIKit/ErrorView/ZError.hpp"

namespace vyn {

// Adopted by views shown in a bottom sheet: the record the sheet reports when it is closed.
class ZSheetErrorProtocol {
public:
    virtual ~ZSheetErrorProtocol() = default;
    virtual std::shared_ptr<ZError> error() const = 0;
};

}  // namespace vyn
