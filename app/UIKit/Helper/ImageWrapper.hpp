#pragma once

#include <memory>
#include <string>

#include "UIKit/String/StringExtensions.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

// A read-only image property's storage: the asset name and a fallback asset name, looked up on every read.
struct ImageWrapper {
    explicit ImageWrapper(std::string name, std::string defaultImageName = String::defaultValue())
        : name(std::move(name)), defaultImage(std::move(defaultImageName)) {}

    std::string name;
    std::string defaultImage;

    // The named image, else the fallback's, else nullptr.
    std::shared_ptr<UIImage> wrappedValue() const;
};

}  // namespace vyn
