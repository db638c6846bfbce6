#pragma once

#include <string>
#include <tuple>

#include "json/JsonField.hpp"
#include "network/bodyParams/VYNBaseBodyParam.hpp"

namespace vyn {

// The body of the merchant-user validation: {"body": "", "merchant_id", "merchant_user_token"}, every key
// always written, empty texts included.
struct VYNMerchantLoginVO : VYNBaseBodyParam {
    std::string merchantId;
    std::string merchantUserToken;

    static constexpr auto jsonFields() {
        return std::tuple_cat(
            VYNBaseBodyParam::jsonFields(),
            std::tuple{jsonRequired("merchant_id", &VYNMerchantLoginVO::merchantId),
                       jsonRequired("merchant_user_token", &VYNMerchantLoginVO::merchantUserToken)});
    }
};

}  // namespace vyn
