#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "login/VYNLoginPhoneCountryVO.hpp"

namespace vyn {

// The reply of the phone-countries call: the countries in the server's order, or nothing when the reply
// has no list. An entry that is not an object makes the whole reply unreadable. The countries are shared,
// not copied, with whoever reads them (the country the user picks is one of these records).
struct VYNLoginPhoneExtensionVO {
    std::optional<std::vector<std::shared_ptr<VYNLoginPhoneCountryVO>>> phoneCountries;

    struct Json {
        std::optional<std::vector<VYNLoginPhoneCountryVO::Json>> phoneCountries;

        static Json of(const VYNLoginPhoneExtensionVO& record);
        VYNLoginPhoneExtensionVO record() const;

        static constexpr auto jsonFields() {
            return std::tuple{jsonOptional("phone_countries", &Json::phoneCountries)};
        }
    };
};

}  // namespace vyn
