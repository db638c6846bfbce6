#pragma once

#include <memory>
#include <string>

#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Fonts/ZIcon.hpp"
#include "uikit/UIColor.hpp"

namespace vyn {

// What the error card shows of one record: texts, the title's colour and which of its two buttons show.
class ZErrorVM {
public:
    virtual ~ZErrorVM() = default;

    virtual std::shared_ptr<ZError> error() const = 0;
    virtual std::string title() const = 0;
    virtual UIColor titleColor() const = 0;
    virtual std::string subTitle() const = 0;
    virtual bool showPrimaryButton() const = 0;
    virtual std::string primaryButtonText() const = 0;
    virtual bool showSecondaryButton() const = 0;
    virtual ZIcon secondaryButtonIcon() const = 0;
    virtual std::string secondaryButtonText() const = 0;
};

}  // namespace vyn
