#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

class ZImageView;
class ZLabel;

// An introduction page: the picture at its own size, centred at the top, a one-line centred title 48 points
// below it and a centred subtitle of any length under the title, 12 points above the bottom. The owner
// gives the width; the height follows the content. Main thread only.
class ZOnboardingView : public ZUIView {
public:
    explicit ZOnboardingView(const CGRect& frame = CGRect::zero());

    // No image leaves a picture of no size; no text an empty label of no height.
    virtual void config(std::shared_ptr<UIImage> image, std::optional<std::string> title,
                        std::optional<std::string> subtitle);

private:
    void setup();
    void createImageView();
    void createTitleLabel();
    void createSubTitleLabel();

    std::shared_ptr<ZImageView> imageView_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subTitleLabel_;
};

}  // namespace vyn
