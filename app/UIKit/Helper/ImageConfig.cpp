/*
 * Gives each screen image its own accessor, which ties a member name used in code to an asset name
 * in the resources. The accessors work alike: a function-local static ImageWrapper holds the name,
 * and wrappedValue() does the lookup on each call. The result is nullptr when neither the name nor
 * the wrapper's fallback yields an image, so callers must allow for that. assetNames() repeats the
 * same strings by hand, so a renamed or added asset has to change in both places.
 */
#include "UIKit/Helper/ImageConfig.hpp"

#include "UIKit/Helper/ImageWrapper.hpp"

namespace vyn {

std::shared_ptr<UIImage> ImageConfig::quvLocationBluetoothPermission() {
    // Being static, the wrapper is built once, and the language guards that first construction
    // against concurrent callers. With no second argument, the fallback name is
    // String::defaultValue().
    static const ImageWrapper wrapper("quvLocationBluetoothPermission");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::loginIndiaFlag() {
    static const ImageWrapper wrapper("loginIndiaFlag");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::loginIllustration() {
    static const ImageWrapper wrapper("loginIllustration");
    return wrapper.wrappedValue();
}
// The closed and open eye are separate assets; choosing between them is left to the caller.
std::shared_ptr<UIImage> ImageConfig::loginPasswordEyeClose() {
    static const ImageWrapper wrapper("loginPasswordEyeClose");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::loginPasswordEyeOpen() {
    static const ImageWrapper wrapper("loginPasswordEyeOpen");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::noInternetError() {
    // The asset name has a KL prefix that the member name lacks; dropping it would ask for a
    // different asset.
    static const ImageWrapper wrapper("KLNoInternetError");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::serverError() {
    // Prefixed in the same way, so search the resources for the string, not for the member's name.
    static const ImageWrapper wrapper("KLServerError");
    return wrapper.wrappedValue();
}
// The three onboarding images are numbered by word in their asset names too, so an index can't
// simply be appended to form the name.
std::shared_ptr<UIImage> ImageConfig::onboardingImageFirst() {
    static const ImageWrapper wrapper("onboardingImageFirst");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::onboardingImageSecond() {
    static const ImageWrapper wrapper("onboardingImageSecond");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::onboardingImageThird() {
    static const ImageWrapper wrapper("onboardingImageThird");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::brakeInverse() {
    // The Inverse and Primary sets are distinct assets for the same three subjects, not one image
    // recoloured here.
    static const ImageWrapper wrapper("brakeInverse");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::rapidAccInverse() {
    static const ImageWrapper wrapper("rapidAccInverse");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::speedLimitInverse() {
    static const ImageWrapper wrapper("speedLimitInverse");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::brakesPrimary() {
    // Plural here but singular in "brakeInverse"; the string has to keep the asset's own spelling,
    // so don't align the two.
    static const ImageWrapper wrapper("brakesPrimary");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::rapidAccPrimary() {
    static const ImageWrapper wrapper("rapidAccPrimary");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::speedLimitPrimary() {
    static const ImageWrapper wrapper("speedLimitPrimary");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::dislike() {
    static const ImageWrapper wrapper("dislike");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::like() {
    static const ImageWrapper wrapper("like");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::yo() {
    static const ImageWrapper wrapper("yo");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::locationMarker() {
    static const ImageWrapper wrapper("locationMarker");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::train() {
    // Member and asset names part ways here: train() reads "iconsTrainStation", so renaming the
    // member must leave the string alone.
    static const ImageWrapper wrapper("iconsTrainStation");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::bus() {
    static const ImageWrapper wrapper("iconsBusStand");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::carCancel() {
    static const ImageWrapper wrapper("iconsCarCancel");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::cab() {
    // cab() and carCancel() use two different car assets, so replacing one leaves the other as it
    // was.
    static const ImageWrapper wrapper("iconsCarTypeSedan");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::twoWheeler() {
    // The asset name shares nothing with the member name, so only this line links the two.
    static const ImageWrapper wrapper("iconsBoot");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::walk() {
    static const ImageWrapper wrapper("iconsWalk");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::edit() {
    static const ImageWrapper wrapper("iconsEdit");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::rapidAccMini() {
    // The Mini variants have assets of their own, marked by an "icons" prefix instead of a suffix:
    // "iconsRapidAcc" beside "rapidAccPrimary" and "rapidAccInverse".
    static const ImageWrapper wrapper("iconsRapidAcc");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::speedLimitMini() {
    static const ImageWrapper wrapper("iconsSpeedLimit");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::brakeMini() {
    // Singular again, as in "brakeInverse" and unlike "brakesPrimary".
    static const ImageWrapper wrapper("iconsBrake");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::infoWindowArrow() {
    static const ImageWrapper wrapper("infoWindowArrow");
    return wrapper.wrappedValue();
}
std::shared_ptr<UIImage> ImageConfig::driveSafelyPrimary() {
    // The asset name has no "Primary", and there is no Inverse or Mini counterpart among these
    // accessors.
    static const ImageWrapper wrapper("driveSafely");
    return wrapper.wrappedValue();
}

// The list is built on the first call and then shared by reference. Its entries follow the order
// of the accessors: names[20] is "iconsTrainStation", the asset of train(), the twenty-first
// accessor. Nothing ties the list to the accessors' own strings, so the compiler won't notice a
// name forgotten here.
const std::vector<std::string>& ImageConfig::assetNames() {
    static const std::vector<std::string> names{"quvLocationBluetoothPermission",
                                                "loginIndiaFlag",
                                                "loginIllustration",
                                                "loginPasswordEyeClose",
                                                "loginPasswordEyeOpen",
                                                "KLNoInternetError",
                                                "KLServerError",
                                                "onboardingImageFirst",
                                                "onboardingImageSecond",
                                                "onboardingImageThird",
                                                "brakeInverse",
                                                "rapidAccInverse",
                                                "speedLimitInverse",
                                                "brakesPrimary",
                                                "rapidAccPrimary",
                                                "speedLimitPrimary",
                                                "dislike",
                                                "like",
                                                "yo",
                                                "locationMarker",
                                                "iconsTrainStation",
                                                "iconsBusStand",
                                                "iconsCarCancel",
                                                "iconsCarTypeSedan",
                                                "iconsBoot",
                                                "iconsWalk",
                                                "iconsEdit",
                                                "iconsRapidAcc",
                                                "iconsSpeedLimit",
                                                "iconsBrake",
                                                "infoWindowArrow",
                                                "driveSafely"};
    return names;
}

}  // namespace vyn
