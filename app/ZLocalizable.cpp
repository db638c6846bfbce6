/*
 * Turns a text case into the string to show, and a string back into its case. All of it rests on
 * one table whose order is that of the enum, so a case's number is its index. The lookups return
 * the table's own strings, while the display functions return new ones, filled with arguments or
 * changed in letter case where asked.
 */
#include "ZLocalizable.hpp"

#include <array>
#include <cstddef>

#include "foundation/Locale.hpp"
#include "foundation/TextCase.hpp"

namespace vyn {

namespace {

// Entry i belongs to the i-th enum case: `otp` is number 11 and finds "OTP", `defaultLoaderText`
// is number 86 and finds the last entry. A case added, removed or moved in the enum needs the same
// change here, and the size 87 must follow. With too few entries the array still compiles and ends
// in empty strings. Neighbouring literals without a comma between them join into one entry, as the
// long texts do on purpose; a comma lost elsewhere would shift every later text by one.
const std::array<std::string, 87>& texts() {
    static const std::array<std::string, 87> table{
        "Self Drive with Drivola",
        "Enter Mobile Number",
        "Continue with Email ID",
        "Mobile Number",
        "Password",
        "Continue",
        "Min 6 characters",
        "Forgot Password",
        "Use OTP",
        "Enter Password",
        "Associated with %@ %@",
        "OTP",
        "Use Password",
        "Resend OTP",
        "Resend OTP in %@",
        "Enter 6-digit OTP",
        "Email ID",
        "Enter Email ID",
        "It’ll be connected with %@ %@",
        "Enter a valid mobile number",
        "Full Name (As Per Driving License)",
        "Register",
        "Fill In A Few More Details",
        "One last step to create a new account",
        "The mobile number %@ is not registered with Drivola. Lets create a new account.",
        "The email id %@ is not registered with Drivola. Lets create a new account.",
        "New here? Welcome!",
        "We’ll send an OTP for verification",
        "We’ll verify if the email is registered with Drivola",
        "edit",
        "Otp was sent to %@ %@",
        "Email id already exist!",
        "The email id %@ is already registered with Drivola. Login using password.",
        "Mobile number already exist!",
        "The mobile number %@ is already registered with Drivola. Login using otp.",
        "Login",
        "Try Again",
        "Get Started",
        "Next",
        "Allow us to find your location automatically. Click here to turn on location services.",
        "GRANT ACCESS",
        "GRANT PERMISSION",
        "Activity & Location Access",
        "This helps us send location based safety alerts, generate a driver score for you and unlock "
        "rewards. \n\n This app only collects data to identify when you start/end driving and while you're "
        "driving. It does so automatically in background without the user to do it manually. \n\n Select: ✅ "
        "Allow all the time",
        "What is Driver Score?",
        "Better driving keeps our roads safe. Driver score tells you how well you are driving.",
        "How to get a High Driver Score? ",
        "Avoid hard acceleration, harsh braking, overspeeding, and using half clutch.",
        "How will you be notified?",
        "You will see all the trip harsh events in your app and in weekly summaries sent once a week.",
        "Retry",
        "It’s Quite Empty Here",
        "Once you complete a trip, your trip will appear here.",
        "Your alerts will appear here ",
        "Hatchback",
        "Sedan",
        "SUV",
        "Settings",
        "Vehicle Details",
        "Addresses",
        "Save & Exit",
        "Vehicle Brand and Make",
        "• ONGOING TRIP",
        "LAST TRIP",
        "Trip score",
        "Lifetime",
        "Past trips",
        "%@ Alerts",
        "Not you driving?",
        "Remove the trip",
        "All Trips",
        "Confirm Pick Up Location",
        "%@ • %@",
        "Oops!",
        "Please try again after sometime.",
        "Home",
        "Office",
        "Select cities have Home Delivery available for your door-step convenience. Look for cars that are "
        "marked with Home Delivery",
        "All cars come with GPS tracking devices installed for your safety.",
        "Once you make the booking, the app will provide you step-by-step directions to find your car.",
        "Facing any challenges before and during the trip? Our support team will just be a click away on "
        "chat. email and phone!",
        "You can cancel and re-schedule your trips at any time. Do check for the policies.",
        "Don't forget to fill the start and end checklists for quicker refunds on security deposits.",
        "Running late?  Just Extend the Trip with a few clicks on the app",
        "Don't forget to verify your documents before you pick up the car! Check the app to upload licenses "
        "and IDs.",
        "Drivola ensures that you are always covered",
        "Loading data, please wait..."};
    return table;
}

}  // namespace

const std::string& rawValue(ZLocalizable text) {
    // The index is not checked, so `text` must be a declared case. The reference stays valid
    // because the table is static.
    return texts()[static_cast<std::size_t>(text)];
}

std::optional<ZLocalizable> zLocalizableFromRaw(std::string_view raw) {
    // A linear search with exact comparison, including case and blanks: "Your alerts will appear
    // here " is found only with its trailing space. The texts are all different, so each case gets
    // itself back from its own text.
    const auto& table = texts();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == raw) {
            return static_cast<ZLocalizable>(i);
        }
    }
    return std::nullopt;
}

std::string zLocalized(ZLocalizable text) {
    // Placeholders are left as they stand: `alertCountParams` comes back as "%@ Alerts" until the
    // overload with arguments is used.
    return rawValue(text);
}

std::string zLocalized(ZLocalizable text, const std::vector<FormatArgument>& arguments) {
    // The arguments have to match the placeholders of the text in number and order;
    // `separatedWithDot` takes two, `resendOTPTimerWithParams` one.
    return formatString(rawValue(text), arguments);
}

std::string zLocalizedCapitalized(ZLocalizable text) {
    // The locale is read on every call, so a change of locale shows in the next text asked for.
    // Placeholders are not filled on this path.
    return TextCase::capitalized(rawValue(text), Locale::current());
}
std::string zLocalizedUppercase(ZLocalizable text) {
    return TextCase::uppercased(rawValue(text), Locale::current());
}
std::string zLocalizedLowercase(ZLocalizable text) {
    return TextCase::lowercased(rawValue(text), Locale::current());
}

}  // namespace vyn
