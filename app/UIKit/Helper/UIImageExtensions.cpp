/*
 * Looks up named images and makes new ones by drawing or by cutting bitmaps. The two drawing
 * functions work on the current image context: each begins one, draws only if it exists, and ends
 * it whether or not drawing happened, so begin and end stay paired. The image makers report
 * failure as a null pointer, which callers have to expect.
 */
#include "UIKit/Helper/UIImageExtensions.hpp"

#include <iostream>

#include "UIKit/Helper/BundleExtensions.hpp"
#include "VYNApp.hpp"
#include "foundation/URL.hpp"
#include "uikit/UIGraphics.hpp"

namespace vyn {

namespace {

std::shared_ptr<Bundle> imageBundle() {
    if (VYNApp::isSDKFlow) {
        auto path = Bundle::main()->path("VYNBundle", "bundle");
        return path ? Bundle::make(std::filesystem::path(*path)) : nullptr;
    }
    return getResourceBundle();
}

}  // namespace

std::shared_ptr<UIImage> getImage(const std::string& name) {
    return UIImage::named(name, imageBundle());
}

std::shared_ptr<UIImage> getImageFrom(const CAGradientLayer& gradientLayer) {
    // Passing false keeps transparency, and 0 selects the screen's scale.
    UIGraphicsBeginImageContextWithOptions(gradientLayer.frame().size, false, 0);
    std::shared_ptr<UIImage> image;
    if (auto context = UIGraphicsGetCurrentContext()) {
        gradientLayer.render(*context);
        image = UIGraphicsGetImageFromCurrentImageContext();
    }
    UIGraphicsEndImageContext();
    return image;
}

std::shared_ptr<UIImage> imageWithColor(const UIColor& color, CGSize size) {
    UIGraphicsBeginImageContextWithOptions(size, false, 0);
    std::shared_ptr<UIImage> drawn;
    if (auto context = UIGraphicsGetCurrentContext()) {
        context->setFillColor(color.cgColor());
        context->fill(CGRect(CGPoint{}, size));
        drawn = UIGraphicsGetImageFromCurrentImageContext();
    }
    UIGraphicsEndImageContext();
    auto bitmap = drawn ? drawn->cgImage() : std::nullopt;
    if (!bitmap) {
        return nullptr;
    }
    // On a screen of scale 2, a size of 10 by 10 is drawn as 20 by 20 pixels and, wrapped at scale
    // 1, reports 20 by 20 points.
    return UIImage::make(*bitmap, 1);
}

std::shared_ptr<UIImage> crop(const UIImage& image, const CGRect& rect) {
    auto bitmap = image.cgImage();
    if (!bitmap) {
        return nullptr;
    }
    // The rectangle is not scaled here: for an image of scale 2, the point area (5, 5, 10, 10)
    // must be passed as (10, 10, 20, 20).
    auto cut = bitmap->cropping(rect);
    if (!cut) {
        return nullptr;
    }
    return UIImage::make(*cut, 1, UIImage::Orientation::up);
}

void setImageWith(UIImageView& imageView, const std::optional<std::string>& url,
                  std::shared_ptr<UIImage> placeholder) {
    if (url) {
        if (auto parsed = URL::make(*url)) {
            std::cout << parsed->absoluteString() << std::endl;
            return;
        }
    }
    imageView.setImage(std::move(placeholder));
}

}  // namespace vyn
