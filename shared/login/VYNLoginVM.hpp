#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "login/KLPLoginRequestOTP.hpp"
#include "login/VYNLoginApiVM.hpp"
#include "login/VYNLoginAssociatedIdentity.hpp"
#include "login/VYNLoginPhoneCountryVO.hpp"
#include "login/VYNLoginPhoneExtensionVO.hpp"
#include "login/VYNLoginUserType.hpp"
#include "login/VYNLoginVO.hpp"
#include "login/VYNLoginValidateVO.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"

namespace vyn {

// The login view model: turns the app's arguments into the login server calls, keeps the replies the login
// screens read back, and stores or clears the login session in the key-value store. Made with create() and
// held by std::shared_ptr; a call in flight keeps its view model alive until it has answered. Main thread
// only.
//
// Every server operation returns at once and calls its completion exactly once with the error, or nothing
// on success; the reply's value stays here. Before the completion runs, the reply (or nothing) has been
// kept as the table of each operation says.
class VYNLoginVM : public std::enable_shared_from_this<VYNLoginVM> {
    struct Token {
        explicit Token() = default;
    };

public:
    using Completion = std::function<void(std::optional<VYNError>)>;

    static std::shared_ptr<VYNLoginVM> create();
    explicit VYNLoginVM(Token) {}

    // Keeps the countries reply, or nothing after a failure.
    void fetchPhoneExtension(VYNEnvironment environment, bool isMock, Completion completion);
    // These three keep the validation reply, or nothing after a failure. The e-mail address and the mobile
    // number are validated as given.
    void validateEmail(std::string emailId, VYNEnvironment environment, bool isMock, Completion completion);
    void validateMobileNumber(std::string mobileNumber, VYNEnvironment environment, bool isMock,
                              Completion completion);
    // `type` is the kind of the id the user validated before; `loginId` is the other one: with EMAIL a mobile
    // number (the selected country's prefix is put before it), with PHONE an e-mail address, with INVALID
    // the empty text is validated.
    void validateForSignUp(std::string loginId, VYNLoginAssociatedIdentity type, VYNEnvironment environment,
                           bool isMock, Completion completion);
    // The login id goes as the e-mail address for EMAIL, as the selected country's prefix followed by the
    // id for PHONE, and not at all for INVALID. The reply is dropped.
    void getOTP(std::string loginId, VYNLoginAssociatedIdentity type, KLPLoginRequestOTP requestCode,
                VYNEnvironment environment, bool isMock, Completion completion);
    // As getOTP; the reply goes to userLoggedIn.
    void verifyOTP(std::string otp, std::string loginId, VYNLoginAssociatedIdentity type,
                   KLPLoginRequestOTP requestCode, VYNEnvironment environment, bool isMock,
                   Completion completion);
    // Everything is sent unchanged (the password already in its Base64 form); the reply goes to
    // userLoggedIn.
    void loginWithPassword(std::string password, std::string loginId, VYNLoginAssociatedIdentity type,
                           VYNEnvironment environment, bool isMock, Completion completion);
    void signUp(std::string name, std::string email, std::string phone, std::string password,
                VYNEnvironment environment, bool isMock, Completion completion);
    void validateMerchantUser(std::string merchantId, std::string merchantUserToken,
                              VYNEnvironment environment, bool isMock, Completion completion);

    // Keeps a reply (nothing leaves everything as it was) and, when its user carries "phone_verified" (true
    // or false alike), stores the session: logged in, the token, the user id and the phone's number. When
    // the token or the logged-in mark cannot be stored, the stored session stays as it was and the default
    // error is returned.
    std::optional<VYNError> userLoggedIn(std::optional<VYNLoginVO> reply);
    // Clears the stored session and the merchant user token. Keeps every reply held here, the selected
    // country, the merchant id and every other stored value. When the token or the logged-out mark cannot be
    // stored, the session stays whole (logged in, with its token) and the default error is returned; when
    // only the merchant user token cannot be cleared, the session is cleared and the error returned.
    std::optional<VYNError> logOutUser();

    // The user of the kept login reply, if any.
    std::optional<VYNLoginUserVO> loggedInUser() const;
    // The kept countries, or a new default country while no list is kept. An empty list stays empty.
    std::vector<std::shared_ptr<VYNLoginPhoneCountryVO>> phoneExtensions() const;
    // The country whose prefix goes before a phone number; a new default country at first. The record is
    // shared with the caller, as the app picks one of phoneExtensions().
    const std::shared_ptr<VYNLoginPhoneCountryVO>& selectedPhoneExtension() const {
        return selectedPhoneExtension_;
    }
    // Nothing (a null pointer) leaves the selection as it was.
    void setSelectedPhoneExtension(std::shared_ptr<VYNLoginPhoneCountryVO> country);
    // The kinds of the kept validation reply; INVALID while none is kept.
    VYNLoginUserType userStatus() const;
    VYNLoginAssociatedIdentity associationType() const;

private:
    // The callback a server call gets: does `keep` with the reply, then hands the app only the error. A
    // failure inside `keep` still answers the app, as offline.
    template <typename T, typename Keep>
    VYNCompletion<T> replyHandler(Completion completion, Keep keep);
    // The handler of the four calls that answer with a login reply: the reply goes to userLoggedIn.
    VYNCompletion<VYNLoginVO> loginReplyHandler(Completion completion);
    // The selected country's prefix followed directly by `number`.
    std::string withSelectedPrefix(const std::string& number) const;
    // The login id as {phone, e-mail} by its kind (see getOTP).
    std::pair<std::optional<std::string>, std::optional<std::string>> phoneOrEmail(
        std::string loginId, VYNLoginAssociatedIdentity type) const;

    std::optional<VYNLoginPhoneExtensionVO> phoneExtensionVO_;
    std::optional<VYNLoginValidateVO> validateVO_;
    VYNLoginApiVM loginApiVM_;
    std::optional<VYNLoginVO> loginVO_;
    std::shared_ptr<VYNLoginPhoneCountryVO> selectedPhoneExtension_ =
        std::make_shared<VYNLoginPhoneCountryVO>(VYNLoginPhoneCountryVO::defaultCountry());
};

}  // namespace vyn
