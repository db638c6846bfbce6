#pragma once

#include <memory>
#include <optional>
#include <string>

#include "uikit/UICollectionViewCell.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

class ZOnboardingView;

// One page of the carousel: an onboarding page 32 points in from the sides and 16 down, as tall as its
// content.
class ZPageControlCollectionViewCell : public UICollectionViewCell {
public:
    explicit ZPageControlCollectionViewCell(const CGRect& frame = CGRect::zero());

    virtual void config(std::shared_ptr<UIImage> image, std::optional<std::string> title,
                        std::optional<std::string> subtitle);

    const std::shared_ptr<ZOnboardingView>& onBoardingView() const { return onBoardingView_; }

private:
    void setup();

    std::shared_ptr<ZOnboardingView> onBoardingView_;
};

}  // namespace vyn
