#pragma once

#include <memory>
#include <string>

#include "foundation/Data.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIImageView.hpp"

namespace vyn {

// The animated GIF `name` of the resource bundle, decoded on a global queue and set on the main queue; a
// failed load clears the image. The view is held until its image is set; overlapping loads each set theirs.
void loadGif(UIImageView& imageView, const std::string& name);
// The GIF decoded now; nothing (reported through ZLog.e) when the bundle or file is missing or unreadable.
std::shared_ptr<UIImage> gif(const std::string& name);
std::shared_ptr<UIImage> gifImageWithData(const Data& data);

}  // namespace vyn
