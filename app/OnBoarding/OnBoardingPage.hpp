#pragma once

#include <memory>
#include <string>

#include "uikit/UIImage.hpp"

namespace vyn {

// One onboarding page: its picture (none when the bundle lacks it), title and subtitle.
struct OnBoardingPage {
    std::shared_ptr<UIImage> image;
    std::string title;
    std::string subTitle;
};

}  // namespace vyn
