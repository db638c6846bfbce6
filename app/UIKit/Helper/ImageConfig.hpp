#pragma once

#include <memory>
#include <string>
#include <vector>

#include "uikit/UIImage.hpp"

namespace vyn {

// The named images of the screens. Each member stands on a wrapper made once, on its first read; the image
// itself is looked up again on every read.
struct ImageConfig {
    static std::shared_ptr<UIImage> quvLocationBluetoothPermission();
    static std::shared_ptr<UIImage> loginIndiaFlag();
    static std::shared_ptr<UIImage> loginIllustration();
    static std::shared_ptr<UIImage> loginPasswordEyeClose();
    static std::shared_ptr<UIImage> loginPasswordEyeOpen();
    static std::shared_ptr<UIImage> noInternetError();
    static std::shared_ptr<UIImage> serverError();
    static std::shared_ptr<UIImage> onboardingImageFirst();
    static std::shared_ptr<UIImage> onboardingImageSecond();
    static std::shared_ptr<UIImage> onboardingImageThird();
    static std::shared_ptr<UIImage> brakeInverse();
    static std::shared_ptr<UIImage> rapidAccInverse();
    static std::shared_ptr<UIImage> speedLimitInverse();
    static std::shared_ptr<UIImage> brakesPrimary();
    static std::shared_ptr<UIImage> rapidAccPrimary();
    static std::shared_ptr<UIImage> speedLimitPrimary();
    static std::shared_ptr<UIImage> dislike();
    static std::shared_ptr<UIImage> like();
    static std::shared_ptr<UIImage> yo();
    static std::shared_ptr<UIImage> locationMarker();
    static std::shared_ptr<UIImage> train();
    static std::shared_ptr<UIImage> bus();
    static std::shared_ptr<UIImage> carCancel();
    static std::shared_ptr<UIImage> cab();
    static std::shared_ptr<UIImage> twoWheeler();
    static std::shared_ptr<UIImage> walk();
    static std::shared_ptr<UIImage> edit();
    static std::shared_ptr<UIImage> rapidAccMini();
    static std::shared_ptr<UIImage> speedLimitMini();
    static std::shared_ptr<UIImage> brakeMini();
    static std::shared_ptr<UIImage> infoWindowArrow();
    static std::shared_ptr<UIImage> driveSafelyPrimary();

    // Every asset name, in declaration order (the resource bundle carries one image per name).
    static const std::vector<std::string>& assetNames();
};

}  // namespace vyn
