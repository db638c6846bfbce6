#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"

namespace vyn {

// One country whose mobile numbers the login accepts. `phoneRegex` comes from the server: whoever checks a
// number against it does so under the regular-expression time limit of the platform's predicate, so a
// pattern that does not compile or runs too long is simply no match.
struct VYNLoginPhoneCountryVO {
    std::optional<std::string> country;
    // The dialling prefix with its plus sign ("+91").
    std::optional<std::string> prefix;
    std::optional<std::string> phoneRegex;
    bool isDefault = false;
    std::optional<std::string> flagUrl;

    // India, "+91", ten digits, marked default, an empty flag address; a new record on every call.
    static VYNLoginPhoneCountryVO defaultCountry();

    // The JSON form: "is_default" missing or null reads as false, and false is not written.
    struct Json {
        std::optional<std::string> country;
        std::optional<std::string> prefix;
        std::optional<std::string> phoneRegex;
        std::optional<bool> isDefault;
        std::optional<std::string> flagUrl;

        static Json of(const VYNLoginPhoneCountryVO& record);
        VYNLoginPhoneCountryVO record() const;

        static constexpr auto jsonFields() {
            return std::tuple{
                jsonOptional("country", &Json::country), jsonOptional("phone_prefix", &Json::prefix),
                jsonOptional("phone_regex", &Json::phoneRegex), jsonOptional("is_default", &Json::isDefault),
                jsonOptional("flag_url", &Json::flagUrl)};
        }
    };
};

}  // namespace vyn
