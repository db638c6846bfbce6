#pragma once

#include <memory>

#include "UIKit/ErrorView/ZError.hpp"

namespace vyn {

class RUKErrorView;

// Hears the error card's button taps, with the card's record.
class RUKErrorViewDelegate {
public:
    virtual ~RUKErrorViewDelegate() = default;
    virtual void didTapSecondaryActionButton(RUKErrorView& view, const std::shared_ptr<ZError>& error) = 0;
    virtual void didTapPrimaryActionButton(RUKErrorView& view, const std::shared_ptr<ZError>& error) = 0;
};

}  // namespace vyn
