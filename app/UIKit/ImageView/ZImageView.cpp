/*
 * Both the named constructor and setImage choose aspect fit before handing the image to the base
 * class. Only the constructor sizes the frame from its image, so a later image of another size is
 * scaled into the existing frame.
 */
#include "UIKit/ImageView/ZImageView.hpp"

#include "UIKit/Helper/UIImageExtensions.hpp"

namespace vyn {

namespace {

CGRect frameFor(const std::shared_ptr<UIImage>& image) {
    return image ? CGRect(CGPoint{0, 0}, image->size()) : CGRect::zero();
}

}  // namespace

ZImageView::ZImageView() : UIImageView(CGRect::zero()) {}

ZImageView::ZImageView(const std::string& imageName) : UIImageView(CGRect::zero()) {
    auto image = getImage(imageName);
    setFrame(frameFor(image));
    setContentMode(ContentMode::scaleAspectFit);
    UIImageView::setImage(std::move(image));
}

void ZImageView::setImage(std::shared_ptr<UIImage> image) {
    setContentMode(ContentMode::scaleAspectFit);
    UIImageView::setImage(std::move(image));
}

}  // namespace vyn
