#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIScrollView.hpp"

namespace vyn {

// A table header of one image that, while the table is pulled down past its top, stays glued to the top of
// the visible area and grows by the pull, so that no gap opens above it. The owner forwards every scroll of
// the table to scrollViewDidScroll.
class StretchyHeaderView : public ZUIView {
public:
    // The image is the placeholder shown when the URL text is absent or no URL.
    StretchyHeaderView(std::shared_ptr<UIImage> headerImage, std::optional<std::string> imageURLString);

    void scrollViewDidScroll(UIScrollView& scrollView);
    void config(std::shared_ptr<UIImage> image, std::optional<std::string> imageUrl);

    const std::shared_ptr<ZImageView>& imageView() const { return imageView_; }

private:
    void setupView(std::shared_ptr<UIImage> headerImage, const std::optional<std::string>& imageURLString);

    std::shared_ptr<ZImageView> imageView_;
};

}  // namespace vyn
