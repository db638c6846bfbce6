#pragma once

#include <memory>
#include <vector>

#include "uikit/UIImage.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// Shows an image (or cycles through frames while animating). Takes no touches unless told to. Its
// intrinsic size is the image's size.
class UIImageView : public UIView {
public:
    explicit UIImageView(const CGRect& frame = CGRect::zero());
    // The platform's init(image:): the frame takes the image's size.
    explicit UIImageView(std::shared_ptr<UIImage> image);

    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIImage>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<UIImage> image) { highlightedImage_ = std::move(image); }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

    const std::vector<std::shared_ptr<UIImage>>& animationImages() const { return animationImages_; }
    void setAnimationImages(std::vector<std::shared_ptr<UIImage>> images) {
        animationImages_ = std::move(images);
    }
    double animationDuration() const { return animationDuration_; }
    void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
    void startAnimating() { animating_ = true; }
    void stopAnimating() { animating_ = false; }
    // Animating frames of its own, or showing an animated image.
    bool isAnimating() const;

    CGSize intrinsicContentSize() const override;
    // The highlighted image while highlighted (else the image; an animated one's first frame), placed by the
    // content mode.
    void draw(const CGRect& rect) override;

private:
    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> highlightedImage_;
    bool highlighted_ = false;
    std::vector<std::shared_ptr<UIImage>> animationImages_;
    double animationDuration_ = 0;
    bool animating_ = false;
};

}  // namespace vyn
