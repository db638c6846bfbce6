#pragma once

#include <memory>
#include <optional>
#include <string>

#include "uikit/UICollectionViewCell.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

class ZHeroIllustrationView;

// One onboarding page of the strip: a square picture 12 points in from the illustration's sides, the title
// 32 points below it and the subtitle, 32 points in from the cell's sides, as tall as its content.
class ZOnBoardingCVC : public UICollectionViewCell {
public:
    explicit ZOnBoardingCVC(const CGRect& frame = CGRect::zero());

    virtual void config(std::shared_ptr<UIImage> image, std::optional<std::string> title,
                        std::optional<std::string> subtitle);

    const std::shared_ptr<ZHeroIllustrationView>& onBoardingView() const { return onBoardingView_; }

private:
    void setup();

    std::shared_ptr<ZHeroIllustrationView> onBoardingView_;
};

}  // namespace vyn
