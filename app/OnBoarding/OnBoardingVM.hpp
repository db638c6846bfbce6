#pragma once

#include <string>
#include <vector>

#include "OnBoarding/OnBoardingDataProtocol.hpp"

namespace vyn {

// The three onboarding pages and the page counted as current (0 at first). Main thread only.
class OnBoardingVM : public OnBoardingDataProtocol {
public:
    explicit OnBoardingVM(bool onboardingOnly);

    // The flow was opened only to show the pages again.
    bool onboardingOnly() const { return onboardingOnly_; }
    void setOnboardingOnly(bool onboardingOnly) { onboardingOnly_ = onboardingOnly; }

    const std::vector<OnBoardingPage>& onBoardingArray() const override { return onBoardingArray_; }
    long long numberOfItems() const override;
    const OnBoardingPage& itemAtIndex(long long index) const override;
    bool isLastIndex(long long index) const override;

    long long selectedIndex() const { return selectedPage_; }
    // Stored unchecked.
    void setSelectedIndex(long long index) { selectedPage_ = index; }
    // "Get Started" on the last page, "Next" before it.
    std::string btnTitle() const;

private:
    long long selectedPage_ = 0;
    bool onboardingOnly_ = false;
    std::vector<OnBoardingPage> onBoardingArray_;
};

}  // namespace vyn
