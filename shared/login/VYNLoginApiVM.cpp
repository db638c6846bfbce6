/*
 * Builds the login's server requests and hands back typed replies. Each public method picks an end
 * point through callData, puts its arguments, if it has any, in the query or in a JSON body, and
 * passes the result to send, which runs the call and turns the wire form of the reply into the
 * record the completion expects. The methods are const and the class holds no data, so nothing is
 * remembered between calls; keeping a reply is up to the completion.
 */
#include "login/VYNLoginApiVM.hpp"

#include <utility>

#include "login/JsonForm.hpp"
#include "login/merchant/VYNMerchantLoginVO.hpp"
#include "network/requestsender/VYNApiCall.hpp"

namespace vyn {
namespace {

// Sets only the environment and the end point; query and body keep their defaults, so each method
// adds just what its own call needs before send.
VYNApiCallData callData(VYNEnvironment environment, VYNEndPoint endPoint) {
    VYNApiCallData data;
    data.environment = environment;
    data.endPoint = endPoint;
    return data;
}

// Runs the common call pattern, reading the reply in the record's JSON form.
template <typename Record>
void send(VYNApiCallData data, bool isMock, VYNCompletion<Record> completion) {
    using Form = typename JsonForm<Record>::type;
    // Record is deduced from the completion, so the callback's type alone decides how the reply is
    // parsed: VYNLoginPhoneExtensionVO is read as its nested Json, while a record without a nested
    // Json is read as itself.
    runApiCall<Form>(
        std::move(data), isMock,
        [completion = std::move(completion)](std::optional<Form> reply, std::optional<VYNError> error) {
            // An absent reply stays absent and the error passes through unchanged, so the
            // conversion runs only on a reply that was really read.
            completion(
                reply ? std::optional<Record>(JsonForm<Record>::record(std::move(*reply))) : std::nullopt,
                std::move(error));
        });
}

// A one-time-password body: the request code's text and flag, and the phone or e-mail where given.
template <typename Body>
Body otpBody(KLPLoginRequestOTP requestCode, std::optional<std::string> phone,
             std::optional<std::string> email) {
    // Serves both GetOtpVO and VerifyOtpVO because they name these four fields alike; renaming one
    // in either struct breaks the build here. FORGOTPASSWORD gives "1003" with eotp true, OTPLOGIN
    // gives "1002" with eotp false.
    Body body;
    body.requestCode = std::string(value(requestCode));
    body.eotp = eOTP(requestCode);
    body.phone = std::move(phone);
    body.email = std::move(email);
    return body;
}

}  // namespace

void VYNLoginApiVM::fetchPhonePrefix(VYNEnvironment environment, bool isMock,
                                     VYNCompletion<VYNLoginPhoneExtensionVO> completion) const {
    send(callData(environment, VYNEndPoint::PHONECOUNTRIES), isMock, std::move(completion));
}

void VYNLoginApiVM::validate(std::string loginId, VYNEnvironment environment, bool isMock,
                             VYNCompletion<VYNLoginValidateVO> completion) const {
    auto data = callData(environment, VYNEndPoint::VALIDATE);
    // One key serves e-mail addresses and phone numbers alike, as this call is not told which kind
    // the id is.
    data.query = ParamMap{{"association_id", std::move(loginId)}};
    send(std::move(data), isMock, std::move(completion));
}

void VYNLoginApiVM::getOTP(std::optional<std::string> phone, std::optional<std::string> email,
                           KLPLoginRequestOTP requestCode, VYNEnvironment environment, bool isMock,
                           VYNCompletion<VYNBaseResponse> completion) const {
    auto data = callData(environment, VYNEndPoint::REQUESTOTP);
    data.body = VYNRequestBody::make(otpBody<GetOtpVO>(requestCode, std::move(phone), std::move(email)));
    send(std::move(data), isMock, std::move(completion));
}

void VYNLoginApiVM::verifyOTP(std::string otp, std::optional<std::string> phone,
                              std::optional<std::string> email, KLPLoginRequestOTP requestCode,
                              VYNEnvironment environment, bool isMock,
                              VYNCompletion<VYNLoginVO> completion) const {
    auto body = otpBody<VerifyOtpVO>(requestCode, std::move(phone), std::move(email));
    // Filled in here and not in otpBody, because GetOtpVO has no such field.
    body.otp = std::move(otp);
    auto data = callData(environment, VYNEndPoint::VERIFYOTP);
    data.body = VYNRequestBody::make(body);
    send(std::move(data), isMock, std::move(completion));
}

void VYNLoginApiVM::signUp(std::string name, std::string email, std::string phone, std::string password,
                           VYNEnvironment environment, bool isMock,
                           VYNCompletion<VYNLoginVO> completion) const {
    auto data = callData(environment, VYNEndPoint::SIGNUP);
    data.query = ParamMap{{"name", std::move(name)},
                          {"email", std::move(email)},
                          {"phone", std::move(phone)},
                          {"password", std::move(password)}};
    send(std::move(data), isMock, std::move(completion));
}

void VYNLoginApiVM::loginWithPassword(std::string password, std::string loginId,
                                      VYNLoginAssociatedIdentity type, VYNEnvironment environment,
                                      bool isMock, VYNCompletion<VYNLoginVO> completion) const {
    ParamMap query{{"password", std::move(password)}};
    // The id goes out as given: no dialling prefix is put before a phone number here, whereas
    // VYNLoginVM adds one before it calls getOTP or verifyOTP.
    if (type == VYNLoginAssociatedIdentity::EMAIL) {
        query.set("email", std::move(loginId));
    } else if (type == VYNLoginAssociatedIdentity::PHONE) {
        query.set("phone", std::move(loginId));
    }
    auto data = callData(environment, VYNEndPoint::VERIFYOTP);
    data.query = std::move(query);
    send(std::move(data), isMock, std::move(completion));
}

void VYNLoginApiVM::validateMerchantUser(std::string merchantId, std::string merchantUserToken,
                                         VYNEnvironment environment, bool isMock,
                                         VYNCompletion<VYNLoginVO> completion) const {
    VYNMerchantLoginVO body;
    body.merchantId = std::move(merchantId);
    body.merchantUserToken = std::move(merchantUserToken);
    auto data = callData(environment, VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN);
    data.body = VYNRequestBody::make(body);
    send(std::move(data), isMock, std::move(completion));
}

}  // namespace vyn
