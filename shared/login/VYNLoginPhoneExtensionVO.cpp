/*
 * Converts the country list between shared records and plain JSON values, keeping its order.
 */
#include "login/VYNLoginPhoneExtensionVO.hpp"

namespace vyn {

VYNLoginPhoneExtensionVO::Json VYNLoginPhoneExtensionVO::Json::of(const VYNLoginPhoneExtensionVO& record) {
    Json json;
    if (record.phoneCountries) {
        // An engaged but empty list is created first, so an empty list stays distinct from a
        // missing one.
        json.phoneCountries.emplace();
        for (const auto& country : *record.phoneCountries) {
            // Null pointers are skipped: three entries with one null write two countries.
            if (country) {
                json.phoneCountries->push_back(VYNLoginPhoneCountryVO::Json::of(*country));
            }
        }
    }
    return json;
}

VYNLoginPhoneExtensionVO VYNLoginPhoneExtensionVO::Json::record() const {
    VYNLoginPhoneExtensionVO extension;
    if (phoneCountries) {
        extension.phoneCountries.emplace();
        for (const auto& country : *phoneCountries) {
            extension.phoneCountries->push_back(std::make_shared<VYNLoginPhoneCountryVO>(country.record()));
        }
    }
    return extension;
}

}  // namespace vyn
