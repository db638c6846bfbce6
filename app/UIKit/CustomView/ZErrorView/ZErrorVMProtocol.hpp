#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/ErrorView/ZError.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

// What the full-screen error state shows of one error record; the record's action is its retry.
class ZErrorVMProtocol {
public:
    virtual ~ZErrorVMProtocol() = default;

    virtual std::shared_ptr<ZError> error() const = 0;
    virtual void setError(std::shared_ptr<ZError> error) = 0;
    virtual std::string title() const = 0;
    virtual std::string subTitle() const = 0;
    // The picture, shown when no image address is given.
    virtual std::shared_ptr<UIImage> image() const = 0;
    virtual std::optional<std::string> imageUrl() const = 0;
    virtual std::string actionText() const = 0;
    virtual bool showAction() const = 0;
};

}  // namespace vyn
