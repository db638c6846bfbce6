#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreKLPLoginRequestOTP.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNLoginAssociatedIdentity.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"
#include "vyncore/VynCoreVYNLoginUserType.hpp"
#include "vyncore/VynCoreVYNLoginUserVO.hpp"

namespace vyn {

class VYNLoginVM;

// The login view model, the app layer's one door into the account logic: the merchant-user validation and
// the logout of the SDK entry, and every server call of the login screens. Each instance keeps its own
// replies (read back through the properties); the login session lives in the key-value store and is shared.
// Main thread only.
//
// Every server operation returns at once and calls its completion exactly once, later on the main thread
// (before returning in mock mode), with the error or nullptr on success. Only the merchant validation has a
// canned reply: every other operation answers the general error in mock mode and sends nothing. A call in
// flight keeps the view model's state alive until it has answered. Arguments are sent as given: the password
// is expected in its Base64 form, and a mobile number for validateMobileNumberMobileNumber with its prefix.
class VynCoreVYNLoginVM final : public VynCoreBase {
public:
    using Completion = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    VynCoreVYNLoginVM();

    // Keeps the countries, or nothing after a failure (phoneExtensions then reads the default country).
    void fetchPhoneExtensionCarEnvironment(const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                           Completion completionHandler);
    // These three keep the validation reply, or nothing after a failure (userStatus and associationType then
    // read invalid).
    void validateEmailEmailId(const std::string& emailId, const VynCoreVYNEnvironment& carEnvironment,
                              bool isMock, Completion completionHandler);
    void validateMobileNumberMobileNumber(const std::string& mobileNumber,
                                          const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                          Completion completionHandler);
    // `type` is the kind of the id validated before and `loginId` the other one: with email it is a mobile
    // number and the selected country's prefix is put before it; with phone an e-mail address, sent as
    // given; with invalid the empty text is validated.
    void validateForSignUpLoginId(const std::string& loginId, const VynCoreVYNLoginAssociatedIdentity& type,
                                  const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                  Completion completionHandler);
    // The login id goes as the e-mail address for email, as the selected country's prefix followed by the id
    // for phone, not at all for invalid. Nothing is kept.
    void getOTPLoginId(const std::string& loginId, const VynCoreVYNLoginAssociatedIdentity& type,
                       const VynCoreKLPLoginRequestOTP& requestCode,
                       const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                       Completion completionHandler);
    // These four keep a login reply (a failure keeps the one before) and store the login session when its
    // user carries a phone-verified mark. verifyOTPOtp sends the login id as getOTPLoginId does.
    void verifyOTPOtp(const std::string& otp, const std::string& loginId,
                      const VynCoreVYNLoginAssociatedIdentity& type,
                      const VynCoreKLPLoginRequestOTP& requestCode,
                      const VynCoreVYNEnvironment& carEnvironment, bool isMock, Completion completionHandler);
    void loginWithPasswordPassword(const std::string& password, const std::string& loginId,
                                   const VynCoreVYNLoginAssociatedIdentity& type,
                                   const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                   Completion completionHandler);
    void signUpName(const std::string& name, const std::string& email, const std::string& phone,
                    const std::string& password, const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                    Completion completionHandler);
    void validateMerchantUserMerchantId(const std::string& merchantId, const std::string& merchantUserToken,
                                        const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                        Completion completionHandler);
    // Clears the stored session and the merchant user token at once. Keeps the merchant id, every other
    // stored value and everything this view model holds (loggedInUser still reads the last user). Returns
    // nullptr, or the default error when the credential store could not be written: the session then stays
    // whole (still logged in, with its token), unless only the merchant user token could not be cleared.
    std::shared_ptr<VynCoreVYNError> logOutUser();

    // The user of the last login reply; nullptr when there is none or it has no user.
    std::shared_ptr<VynCoreVYNLoginUserVO> loggedInUser() const;
    // The fetched countries, or one new default country while none are kept.
    std::vector<std::shared_ptr<VynCoreVYNLoginPhoneCountryVO>> phoneExtensions() const;
    // The country whose prefix goes before a phone number; the default country at first.
    std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> selectedPhoneExtension() const;
    // Selects `country` itself (changes made through it later are seen here); nullptr changes nothing.
    void setSelectedPhoneExtension(const std::shared_ptr<VynCoreVYNLoginPhoneCountryVO>& country);
    std::shared_ptr<VynCoreVYNLoginUserType> userStatus() const;
    std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> associationType() const;

private:
    std::shared_ptr<VYNLoginVM> vm_;
};

}  // namespace vyn
