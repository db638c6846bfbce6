#pragma once

#include <vector>

#include "OnBoarding/OnBoardingPage.hpp"

namespace vyn {

// What a source of onboarding pages answers.
class OnBoardingDataProtocol {
public:
    virtual ~OnBoardingDataProtocol() = default;
    virtual const std::vector<OnBoardingPage>& onBoardingArray() const = 0;
    virtual long long numberOfItems() const = 0;
    // The index must be a page's.
    virtual const OnBoardingPage& itemAtIndex(long long index) const = 0;
    virtual bool isLastIndex(long long index) const = 0;
};

}  // namespace vyn
