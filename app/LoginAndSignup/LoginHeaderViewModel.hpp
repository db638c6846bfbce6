#pragma once

#include <optional>
#include <string>

#include "UIKit/CarBookingStatusHeaderViewSetter.hpp"

namespace vyn {

// What every login page's header shares: a primary title over a secondary line on white; no line unless a
// page gives one.
class LoginHeaderViewModel : public CarBookingStatusHeaderViewSetter {
public:
    std::optional<std::string> subHeaderText() const override { return std::nullopt; }
    std::optional<NSAttributedString> subHeaderAttributedText() const override { return std::nullopt; }
    UIColor headerLabelColor() const override;
    UIColor subHeaderLabelColor() const override;
    UIColor headerBackgroundColor() const override;
};

}  // namespace vyn
