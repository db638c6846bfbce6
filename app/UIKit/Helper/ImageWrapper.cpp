/*
 * Looks up an image by name and tries the fallback name only if the first gives nothing.
 */
#include "UIKit/Helper/ImageWrapper.hpp"

#include "UIKit/Helper/UIImageExtensions.hpp"

namespace vyn {

std::shared_ptr<UIImage> ImageWrapper::wrappedValue() const {
    if (auto image = getImage(name)) {
        return image;
    }
    return getImage(defaultImage);
}

}  // namespace vyn
