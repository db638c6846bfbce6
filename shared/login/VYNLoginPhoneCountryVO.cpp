/*
 * Supplies the built-in country and converts a country record to and from its JSON form.
 */
#include "login/VYNLoginPhoneCountryVO.hpp"

namespace vyn {

VYNLoginPhoneCountryVO VYNLoginPhoneCountryVO::defaultCountry() {
    // Values are matched to fields by position; swapping two text fields in the struct would still
    // compile but misplace them.
    return VYNLoginPhoneCountryVO{"India", "+91", "^[0-9]{10}$", true, ""};
}

VYNLoginPhoneCountryVO::Json VYNLoginPhoneCountryVO::Json::of(const VYNLoginPhoneCountryVO& record) {
    return Json{record.country, record.prefix, record.phoneRegex,
                record.isDefault ? std::optional<bool>(true) : std::nullopt, record.flagUrl};
}

VYNLoginPhoneCountryVO VYNLoginPhoneCountryVO::Json::record() const {
    return VYNLoginPhoneCountryVO{country, prefix, phoneRegex, isDefault.value_or(false), flagUrl};
}

}  // namespace vyn
