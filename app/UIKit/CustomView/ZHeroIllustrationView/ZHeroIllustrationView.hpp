#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

class ZImageView;
class ZLabel;

// The kit's illustration block: a picture of a fixed width-to-height ratio on top, inset from the sides by
// `imageSidePading`, then a centred title `titleTopPadding` below it and a centred subtitle 8 points
// under the title. The owner gives the width; the height follows the content. A missing picture still
// keeps its area, so the texts never move up. Main thread only.
class ZHeroIllustrationView : public ZUIView {
public:
    explicit ZHeroIllustrationView(ZConstants::Padding titleTopPadding = ZConstants::Padding::k48,
                                   ZConstants::IllustrationRatio ratio = ZConstants::IllustrationRatio::hero,
                                   ZConstants::Padding imageSidePading = ZConstants::Padding::k0);

    const std::shared_ptr<ZImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& subTitleLabel() const { return subTitleLabel_; }

    // No image clears the picture.
    virtual void config(std::shared_ptr<UIImage> image, std::optional<std::string> title,
                        std::optional<std::string> subtitle);
    // An absent or unparsable address clears the picture; a valid one keeps it (nothing is fetched).
    virtual void config(const std::optional<std::string>& imageUrl, std::optional<std::string> title,
                        std::optional<std::string> subtitle);

private:
    void setupView(ZConstants::Padding titleTopPadding, ZConstants::IllustrationRatio ratio,
                   ZConstants::Padding imageSidePading);
    void createImageView(ZConstants::IllustrationRatio ratio, ZConstants::Padding imageSidePading);
    void createTitleLabel(ZConstants::Padding titleTopPadding);
    void createSubTitleLabel();
    void setTexts(std::optional<std::string> title, std::optional<std::string> subtitle);

    std::shared_ptr<ZImageView> imageView_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> subTitleLabel_;
};

}  // namespace vyn
