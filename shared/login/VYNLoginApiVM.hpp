#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"
#include "login/KLPLoginRequestOTP.hpp"
#include "login/VYNLoginAssociatedIdentity.hpp"
#include "login/VYNLoginPhoneExtensionVO.hpp"
#include "login/VYNLoginVO.hpp"
#include "login/VYNLoginValidateVO.hpp"
#include "network/bodyParams/VYNBaseBodyParam.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "network/requestsender/VYNCompletion.hpp"
#include "network/response/VYNBaseResponse.hpp"

namespace vyn {

// The seven server calls of the login. Each one builds its request on the calling (main) thread and returns
// at once; its completion runs exactly once, later on the main thread, or before the call returns in mock
// mode. Only the merchant validation has a canned reply: every other call answers the default error in mock
// mode and sends nothing. No argument is checked or changed; what goes to the server is the caller's choice.
//
// The password and the login id travel as query parameters, as the server expects. None of them, nor any
// token, is logged, and the "KLP_API_RESPONSE" notification carries the password, the login id
// ("association_id", "email", "phone") and "auth_token" redacted.
class VYNLoginApiVM {
public:
    // GET "/v4/phone_countries" with only the common query parameters.
    void fetchPhonePrefix(VYNEnvironment environment, bool isMock,
                          VYNCompletion<VYNLoginPhoneExtensionVO> completion) const;

    // GET "/v4/users/validate" with "association_id" first in the query.
    void validate(std::string loginId, VYNEnvironment environment, bool isMock,
                  VYNCompletion<VYNLoginValidateVO> completion) const;

    // POST "/v4/users/send_otp_sms" with a GetOtpVO body; an absent phone or e-mail is left out of it.
    void getOTP(std::optional<std::string> phone, std::optional<std::string> email,
                KLPLoginRequestOTP requestCode, VYNEnvironment environment, bool isMock,
                VYNCompletion<VYNBaseResponse> completion) const;

    // POST "/v4/users/verify_otp" with a VerifyOtpVO body.
    void verifyOTP(std::string otp, std::optional<std::string> phone, std::optional<std::string> email,
                   KLPLoginRequestOTP requestCode, VYNEnvironment environment, bool isMock,
                   VYNCompletion<VYNLoginVO> completion) const;

    // GET "/v4/users/signup" without a body: "name", "email", "phone" and "password" in the query, always.
    void signUp(std::string name, std::string email, std::string phone, std::string password,
                VYNEnvironment environment, bool isMock, VYNCompletion<VYNLoginVO> completion) const;

    // POST "/v4/users/verify_otp" without a body: "password", then "email" or "phone" by the identity kind
    // (neither for INVALID), in the query.
    void loginWithPassword(std::string password, std::string loginId, VYNLoginAssociatedIdentity type,
                           VYNEnvironment environment, bool isMock,
                           VYNCompletion<VYNLoginVO> completion) const;

    // POST "/v4/users/login/validate_merchant_user_token" with a VYNMerchantLoginVO body.
    void validateMerchantUser(std::string merchantId, std::string merchantUserToken,
                              VYNEnvironment environment, bool isMock,
                              VYNCompletion<VYNLoginVO> completion) const;

    // {"body": "", "request_code", "eotp", "phone"?, "email"?}.
    struct GetOtpVO : VYNBaseBodyParam {
        std::string requestCode;
        bool eotp = false;
        std::optional<std::string> phone;
        std::optional<std::string> email;

        static constexpr auto jsonFields() {
            return std::tuple_cat(
                VYNBaseBodyParam::jsonFields(),
                std::tuple{jsonRequired("request_code", &GetOtpVO::requestCode),
                           jsonRequired("eotp", &GetOtpVO::eotp), jsonOptional("phone", &GetOtpVO::phone),
                           jsonOptional("email", &GetOtpVO::email)});
        }
    };

    // {"body": "", "request_code", "eotp", "otp", "phone"?, "email"?}.
    struct VerifyOtpVO : VYNBaseBodyParam {
        std::string requestCode;
        bool eotp = false;
        std::string otp;
        std::optional<std::string> phone;
        std::optional<std::string> email;

        static constexpr auto jsonFields() {
            return std::tuple_cat(
                VYNBaseBodyParam::jsonFields(),
                std::tuple{jsonRequired("request_code", &VerifyOtpVO::requestCode),
                           jsonRequired("eotp", &VerifyOtpVO::eotp), jsonRequired("otp", &VerifyOtpVO::otp),
                           jsonOptional("phone", &VerifyOtpVO::phone),
                           jsonOptional("email", &VerifyOtpVO::email)});
        }
    };
};

}  // namespace vyn
