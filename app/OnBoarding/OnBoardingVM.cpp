/*
 * Holds the onboarding pages and derives the button title from the current index. The pages are
 * built once, in the constructor, and their order is the order shown.
 */
#include "OnBoarding/OnBoardingVM.hpp"

#include "Extensions.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

OnBoardingVM::OnBoardingVM(bool onboardingOnly)
    : onboardingOnly_(onboardingOnly),
      onBoardingArray_{
          {ImageConfig::onboardingImageFirst(), zLocalized(ZLocalizable::onboardingTitleFirst),
           zLocalized(ZLocalizable::onboardingDescFirst)},
          {ImageConfig::onboardingImageSecond(), zLocalized(ZLocalizable::onboardingTitleSecond),
           zLocalized(ZLocalizable::onboardingDescSecond)},
          {ImageConfig::onboardingImageThird(), zLocalized(ZLocalizable::onboardingTitleThird),
           zLocalized(ZLocalizable::onboardingDescThird)},
      } {}

long long OnBoardingVM::numberOfItems() const {
    return static_cast<long long>(onBoardingArray_.size());
}

const OnBoardingPage& OnBoardingVM::itemAtIndex(long long index) const {
    // at() throws std::out_of_range for a bad index; a negative one is caught too, as the cast
    // turns it into a huge value.
    return onBoardingArray_.at(static_cast<std::size_t>(index));
}

bool OnBoardingVM::isLastIndex(long long index) const {
    // The qualification is needed: a plain isLastIndex would find this member, which hides the
    // free function.
    return vyn::isLastIndex(onBoardingArray_, index);
}

std::string OnBoardingVM::btnTitle() const {
    // Looked up on each call, so callers must ask again after the index changes: 0 and 1 give the
    // "next" text, 2 the "get started" one.
    return zLocalized(isLastIndex(selectedPage_) ? ZLocalizable::getStarted : ZLocalizable::next);
}

}  // namespace vyn
