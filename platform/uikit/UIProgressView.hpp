#pragma once

#include <memory>
#include <optional>

#include "uikit/UIImage.hpp"
#include "uikit/UIImageView.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A bar showing a fraction from 0 to 1. It is made of two subviews, as on the platform: the track
// (subviews()[0]) and the fill (subviews()[1]), whose width follows the progress.
class UIProgressView : public UIView {
public:
    enum class Style { defaultStyle, bar };

    explicit UIProgressView(const CGRect& frame = CGRect::zero());
    // Made with the style's own height: 2 points, 2.5 for the bar.
    explicit UIProgressView(Style style);

    Style progressViewStyle() const { return style_; }
    float progress() const { return progress_; }
    // Clamped to 0...1.
    void setProgress(float progress, bool animated = false);
    std::optional<UIColor> progressTintColor() const { return progressTint_; }
    void setProgressTintColor(std::optional<UIColor> color);
    std::optional<UIColor> trackTintColor() const { return trackTint_; }
    void setTrackTintColor(std::optional<UIColor> color);
    const std::shared_ptr<UIImage>& progressImage() const { return progressImage_; }
    void setProgressImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIImage>& trackImage() const { return trackImage_; }
    void setTrackImage(std::shared_ptr<UIImage> image);

    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    Style style_ = Style::defaultStyle;
    float progress_ = 0;
    std::optional<UIColor> progressTint_;
    std::optional<UIColor> trackTint_;
    std::shared_ptr<UIImage> progressImage_;
    std::shared_ptr<UIImage> trackImage_;
    std::shared_ptr<UIImageView> track_ = std::make_shared<UIImageView>();
    std::shared_ptr<UIImageView> fill_ = std::make_shared<UIImageView>();
};

}  // namespace vyn
