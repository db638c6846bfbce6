/*
 * Picks one canned reply by endpoint, building a whole VYNMockData for each call.
 */
#include "network/mock/VYNMockType.hpp"

#include "network/mock/VYNMockData.hpp"

namespace vyn {

std::string VYNMockType::json() const {
    switch (endPoint_) {
        case VYNEndPoint::TRIPS:
            return VYNMockData().tripListJson;
        case VYNEndPoint::TRIPALERTS:
            return VYNMockData().tripAlertsListJson;
        case VYNEndPoint::HOME:
            return VYNMockData().homeData;
        case VYNEndPoint::GET_SETTINGS:
            return VYNMockData().settings;
        case VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN:
            return VYNMockData().validateMerchantUserToken;
        // An endpoint without a case of its own ends here and gets an empty text, with no error
        // raised.
        default:
            return {};
    }
}

}  // namespace vyn
