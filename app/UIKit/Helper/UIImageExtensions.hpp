#pragma once

#include <memory>
#include <optional>
#include <string>

#include "coregraphics/CGRect.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIImageView.hpp"

namespace vyn {

// UIImage.getImage(name:): the named image of the "VYNBundle.bundle" the host application carries (its
// main bundle itself when it has none, or it cannot be opened); nullptr when the name is found nowhere.
std::shared_ptr<UIImage> getImage(const std::string& name);

// The layer drawn into an image of its frame's size at the screen's scale; nullptr for an empty frame.
std::shared_ptr<UIImage> getImageFrom(const CAGradientLayer& gradientLayer);

// UIImage(color:size:): one flat colour; the bitmap alone at scale 1, so its point size is `size` times the
// screen's scale. Nothing when no bitmap can be drawn.
std::shared_ptr<UIImage> imageWithColor(const UIColor& color, CGSize size = {1, 1});

// The pixels of `rect` (in the bitmap's pixels) as a new upright image at scale 1; nothing when the image has
// no bitmap or the cut is empty.
std::shared_ptr<UIImage> crop(const UIImage& image, const CGRect& rect);

// A text that parses as a URL is written to standard output and the image stays as it is (no view loads
// an image from the network); otherwise the placeholder (possibly none) becomes the image.
void setImageWith(UIImageView& imageView, const std::optional<std::string>& url,
                  std::shared_ptr<UIImage> placeholder);

}  // namespace vyn
