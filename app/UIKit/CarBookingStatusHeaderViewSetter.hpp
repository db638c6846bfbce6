#pragma once

#include <optional>
#include <string>

#include "foundation/NSAttributedString.hpp"
#include "uikit/UIColor.hpp"

namespace vyn {

// What a view model gives the header block of a form screen.
class CarBookingStatusHeaderViewSetter {
public:
    virtual ~CarBookingStatusHeaderViewSetter() = default;

    virtual std::optional<std::string> headerText() const = 0;
    virtual std::optional<std::string> subHeaderText() const = 0;
    // Replaces the plain sub-header when present.
    virtual std::optional<NSAttributedString> subHeaderAttributedText() const = 0;
    virtual UIColor headerLabelColor() const = 0;
    virtual UIColor subHeaderLabelColor() const = 0;
    virtual UIColor headerBackgroundColor() const = 0;
};

}  // namespace vyn
