/*
 * Runs the login operations and keeps their results. An operation passes its arguments to
 * loginApiVM_ together with a callback from replyHandler, which first keeps the reply in a member
 * or stores the session, and only then gives the app the error. Validation and country replies
 * replace the kept one even when they are absent, while a login reply goes through userLoggedIn,
 * which ignores an absent one. The selected country is shared state: its prefix goes into the
 * phone numbers of later calls.
 */
#include "login/VYNLoginVM.hpp"

#include <exception>
#include <type_traits>
#include <utility>

#include "Log.hpp"
#include "VYNStorage.hpp"

namespace vyn {

std::shared_ptr<VYNLoginVM> VYNLoginVM::create() {
    // Token is private, so outside code cannot name it and has to come through here; that
    // guarantees the shared ownership shared_from_this needs in replyHandler.
    return std::make_shared<VYNLoginVM>(Token{});
}

template <typename T, typename Keep>
VYNCompletion<T> VYNLoginVM::replyHandler(Completion completion, Keep keep) {
    // Capturing self is what keeps the view model alive until the answer comes. The lambda is
    // mutable because keep is called as a non-const object.
    return [self = shared_from_this(), completion = std::move(completion), keep = std::move(keep)](
               std::optional<T> reply, std::optional<VYNError> error) mutable {
        try {
            // A keep that returns nothing cannot fail except by throwing, so there is no result to
            // test; the other branch is for keeps that return an optional error.
            if constexpr (std::is_void_v<std::invoke_result_t<Keep&, VYNLoginVM&, std::optional<T>>>) {
                keep(*self, std::move(reply));
            } else if (auto failed = keep(*self, std::move(reply)); failed && !error) {
                // The call's own error wins; a failure to store is reported only when the call
                // itself succeeded.
                error = std::move(failed);
            }
        } catch (const std::exception& failure) {
            Log::e(std::string("Could not keep the login reply: ") + failure.what());
            // Replaces whatever error was there, so the app is not told of success after a reply
            // that could not be kept.
            error = VYNError::noInternet();
        }
        // Called outside the try block, so an exception from the app's own callback is not
        // mistaken for a failure to keep the reply. An empty completion is allowed.
        if (completion) {
            completion(std::move(error));
        }
    };
}

std::string VYNLoginVM::withSelectedPrefix(const std::string& number) const {
    // The pointer is never null: it starts as the default country and the setter ignores null. A
    // missing prefix counts as empty text. Nothing checks whether the number already has a prefix,
    // so it must come without one: "+91" and "5550100" give "+915550100".
    return selectedPhoneExtension_->prefix.value_or("") + number;
}

void VYNLoginVM::fetchPhoneExtension(VYNEnvironment environment, bool isMock, Completion completion) {
    loginApiVM_.fetchPhonePrefix(
        environment, isMock,
        replyHandler<VYNLoginPhoneExtensionVO>(std::move(completion), [](VYNLoginVM& vm, auto reply) {
            vm.phoneExtensionVO_ = std::move(reply);
        }));
}

void VYNLoginVM::validateEmail(std::string emailId, VYNEnvironment environment, bool isMock,
                               Completion completion) {
    loginApiVM_.validate(
        std::move(emailId), environment, isMock,
        replyHandler<VYNLoginValidateVO>(
            std::move(completion), [](VYNLoginVM& vm, auto reply) { vm.validateVO_ = std::move(reply); }));
}

void VYNLoginVM::validateMobileNumber(std::string mobileNumber, VYNEnvironment environment, bool isMock,
                                      Completion completion) {
    // Shares the e-mail path, so both write the same validateVO_ and the latest answer replaces
    // the earlier one.
    validateEmail(std::move(mobileNumber), environment, isMock, std::move(completion));
}

void VYNLoginVM::validateForSignUp(std::string loginId, VYNLoginAssociatedIdentity type,
                                   VYNEnvironment environment, bool isMock, Completion completion) {
    std::string signUpId;
    if (type == VYNLoginAssociatedIdentity::EMAIL) {
        signUpId = withSelectedPrefix(loginId);
    } else if (type == VYNLoginAssociatedIdentity::PHONE) {
        signUpId = std::move(loginId);
    }
    validateEmail(std::move(signUpId), environment, isMock, std::move(completion));
}

void VYNLoginVM::getOTP(std::string loginId, VYNLoginAssociatedIdentity type, KLPLoginRequestOTP requestCode,
                        VYNEnvironment environment, bool isMock, Completion completion) {
    // The prefix is read now, so choosing another country while the call is in flight does not
    // change this request.
    auto [phone, email] = phoneOrEmail(std::move(loginId), type);
    loginApiVM_.getOTP(std::move(phone), std::move(email), requestCode, environment, isMock,
                       replyHandler<VYNBaseResponse>(std::move(completion), [](VYNLoginVM&, auto) {}));
}

void VYNLoginVM::verifyOTP(std::string otp, std::string loginId, VYNLoginAssociatedIdentity type,
                           KLPLoginRequestOTP requestCode, VYNEnvironment environment, bool isMock,
                           Completion completion) {
    auto [phone, email] = phoneOrEmail(std::move(loginId), type);
    loginApiVM_.verifyOTP(std::move(otp), std::move(phone), std::move(email), requestCode, environment,
                          isMock, loginReplyHandler(std::move(completion)));
}

void VYNLoginVM::loginWithPassword(std::string password, std::string loginId, VYNLoginAssociatedIdentity type,
                                   VYNEnvironment environment, bool isMock, Completion completion) {
    loginApiVM_.loginWithPassword(std::move(password), std::move(loginId), type, environment, isMock,
                                  loginReplyHandler(std::move(completion)));
}

void VYNLoginVM::signUp(std::string name, std::string email, std::string phone, std::string password,
                        VYNEnvironment environment, bool isMock, Completion completion) {
    loginApiVM_.signUp(std::move(name), std::move(email), std::move(phone), std::move(password), environment,
                       isMock, loginReplyHandler(std::move(completion)));
}

void VYNLoginVM::validateMerchantUser(std::string merchantId, std::string merchantUserToken,
                                      VYNEnvironment environment, bool isMock, Completion completion) {
    loginApiVM_.validateMerchantUser(std::move(merchantId), std::move(merchantUserToken), environment, isMock,
                                     loginReplyHandler(std::move(completion)));
}

VYNCompletion<VYNLoginVO> VYNLoginVM::loginReplyHandler(Completion completion) {
    // The error userLoggedIn returns reaches the app through replyHandler, so a login the server
    // accepted can still end in an error when it could not be stored.
    return replyHandler<VYNLoginVO>(
        std::move(completion),
        [](VYNLoginVM& vm, std::optional<VYNLoginVO> reply) { return vm.userLoggedIn(std::move(reply)); });
}

std::pair<std::optional<std::string>, std::optional<std::string>> VYNLoginVM::phoneOrEmail(
    std::string loginId, VYNLoginAssociatedIdentity type) const {
    switch (type) {
        case VYNLoginAssociatedIdentity::EMAIL:
            return {std::nullopt, std::move(loginId)};
        case VYNLoginAssociatedIdentity::PHONE:
            return {withSelectedPrefix(loginId), std::nullopt};
        case VYNLoginAssociatedIdentity::INVALID:
            break;
    }
    return {std::nullopt, std::nullopt};
}

std::optional<VYNError> VYNLoginVM::userLoggedIn(std::optional<VYNLoginVO> reply) {
    // A failed call lands here too. The earlier login reply is kept, and no error is returned
    // because replyHandler already has the call's own.
    if (!reply) {
        return std::nullopt;
    }
    // Replaced before anything is stored, so loggedInUser() gives the new user even if no session
    // is stored or storing fails below.
    loginVO_ = std::move(reply);
    if (!loginVO_->user || !loginVO_->user->phoneVerified) {
        return std::nullopt;
    }
    const VYNLoginUserVO& user = *loginVO_->user;
    VYNStorage storage;
    // The token first: a session is never marked logged in under the token of another one.
    const std::string previousToken = storage.authToken();
    // A missing token is stored as empty text, so the token of an earlier session does not remain.
    if (!storage.setAuthToken(user.authToken.value_or(""))) {
        return VYNError::defaultError();
    }
    storage.setIsLoggedIn(true);
    // The mark is read back to learn whether the write took; if not, the old token is put back to
    // match the unchanged mark.
    if (!storage.isLoggedIn()) {
        Log::e("Could not store the login; the session stays as it was");
        storage.setAuthToken(previousToken);
        return VYNError::defaultError();
    }
    storage.setUserId(user.userId.value_or(""));
    // Written even when the reply has no phone, so a previous user's number does not stay beside
    // the new user id.
    storage.setPhoneNumber(user.phone ? user.phone->number.value_or("") : "");
    return std::nullopt;
}

std::optional<VYNError> VYNLoginVM::logOutUser() {
    VYNStorage storage;
    // The token first: while it cannot be cleared the session stays whole, so it is never logged out with
    // a token that still goes out.
    const std::string previousToken = storage.authToken();
    if (!storage.setAuthToken("")) {
        return VYNError::defaultError();
    }
    storage.setIsLoggedIn(false);
    if (storage.isLoggedIn()) {
        Log::e("Could not store the logout; the session stays as it was");
        storage.setAuthToken(previousToken);
        return VYNError::defaultError();
    }
    // Reached only once the token and the mark are both cleared, so either early return above
    // leaves the user id and number of the session in place.
    storage.setUserId("");
    storage.setPhoneNumber("");
    if (!storage.setMerchantUserToken("")) {
        return VYNError::defaultError();
    }
    return std::nullopt;
}

std::optional<VYNLoginUserVO> VYNLoginVM::loggedInUser() const {
    return loginVO_ ? loginVO_->user : std::nullopt;
}

std::vector<std::shared_ptr<VYNLoginPhoneCountryVO>> VYNLoginVM::phoneExtensions() const {
    // Covers both cases without a list: no reply kept, and a reply that lacked "phone_countries".
    if (phoneExtensionVO_ && phoneExtensionVO_->phoneCountries) {
        return *phoneExtensionVO_->phoneCountries;
    }
    // This is a different object from the one selectedPhoneExtension() holds at first, so compare
    // the two by content, not by pointer.
    return {std::make_shared<VYNLoginPhoneCountryVO>(VYNLoginPhoneCountryVO::defaultCountry())};
}

void VYNLoginVM::setSelectedPhoneExtension(std::shared_ptr<VYNLoginPhoneCountryVO> country) {
    if (!country) {
        return;
    }
    selectedPhoneExtension_ = std::move(country);
}

VYNLoginUserType VYNLoginVM::userStatus() const {
    return validateVO_ ? validateVO_->userStatusType() : VYNLoginUserType::INVALID;
}

VYNLoginAssociatedIdentity VYNLoginVM::associationType() const {
    return validateVO_ ? validateVO_->associationCodeType() : VYNLoginAssociatedIdentity::INVALID;
}

}  // namespace vyn
