#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/StringFormat.hpp"

namespace vyn {

// The texts the app layer shows. One language: a case's text is its raw value, shown unchanged; "%@"
// placeholders are filled through zLocalized(arguments).
enum class ZLocalizable {
    selfDriveWithDrivola,
    enterMobileNo,
    continueWithEmail,
    mobileNo,
    password,
    continueText,
    passwordCharLimit,
    forgotPassword,
    useOTP,
    enterPassword,
    enterPasswordDescWithParams,
    otp,
    usePassword,
    resendOtp,
    resendOTPTimerWithParams,
    enterOTPDesc,
    emailId,
    enterEmailId,
    willBeConnectedWithParams,
    enterValidMobileNo,
    fullName,
    register_,
    fillDetails,
    fillDetailsDesc,
    newHereMobileWithParams,
    newHereEmailWithParams,
    newHere,
    otpDesc,
    verifyEmailDesc,
    edit,
    otpSentWithParams,
    emailIdExist,
    emailIdExistDescWithParam,
    mobileNoExist,
    mobileNoExistDescWithParam,
    login,
    tryAgain,
    getStarted,
    next,
    locationAccessText,
    grantAccess,
    grantPermission,
    locAccess,
    locPermDesc,
    onboardingTitleFirst,
    onboardingDescFirst,
    onboardingTitleSecond,
    onboardingDescSecond,
    onboardingTitleThird,
    onboardingDescThird,
    retry,
    emptyList,
    tripListEmptyDesc,
    tripAlertEmptyDesc,
    hatchBack,
    sedan,
    suv,
    settings,
    vehicleDetails,
    addresses,
    saveAndExit,
    vehicleBrandAndMake,
    ongoingTrip,
    lastTrip,
    tripScore,
    lifetime,
    pastTrips,
    alertCountParams,
    notYouDriving,
    removeTrip,
    allTrips,
    confirmPickupLoc,
    separatedWithDot,
    genericErrorTitle,
    genericErrorMessage,
    home,
    office,
    loaderText1,
    loaderText2,
    loaderText3,
    loaderText4,
    loaderText5,
    loaderText6,
    loaderText7,
    loaderText8,
    loaderText9,
    defaultLoaderText
};

const std::string& rawValue(ZLocalizable text);
// The case whose text equals `raw` exactly.
std::optional<ZLocalizable> zLocalizableFromRaw(std::string_view raw);

std::string zLocalized(ZLocalizable text);
// The text as a format with the arguments, as String(format:arguments:) with no locale.
std::string zLocalized(ZLocalizable text, const std::vector<FormatArgument>& arguments);
// Case changes by the current locale's rules.
std::string zLocalizedCapitalized(ZLocalizable text);
std::string zLocalizedUppercase(ZLocalizable text);
std::string zLocalizedLowercase(ZLocalizable text);

}  // namespace vyn
