/*
 * Passes the app's login calls on to an internal view model and translates only at the boundary.
 * Environments and enumerations become internal values before a call, and an error comes back
 * through the completion as a face, or as null when there is none. The login state is kept in vm_
 * and not here, so each getter asks it afresh and makes or looks up a face for the answer.
 */
#include "vyncore/VynCoreVYNLoginVM.hpp"

#include "login/VYNLoginVM.hpp"
#include "login/exported/LoginFaces.hpp"
#include "network/exported/NetworkFaces.hpp"

namespace vyn {
namespace {

// The app's completion as the view model calls it: the error crosses as its face.
VYNLoginVM::Completion reporting(VynCoreVYNLoginVM::Completion completion) {
    // Owns the app's completion and captures nothing else, so it stays valid however long the view
    // model keeps it.
    return [completion = std::move(completion)](std::optional<VYNError> error) {
        // The app may pass an empty completion. Calling an empty std::function would throw, so the
        // result is dropped instead.
        if (completion) {
            completion(error ? faceOf(*error) : nullptr);
        }
    };
}

}  // namespace

// The methods below use vm_ without a null check, so it has to be set here.
VynCoreVYNLoginVM::VynCoreVYNLoginVM() : vm_(VYNLoginVM::create()) {}

void VynCoreVYNLoginVM::fetchPhoneExtensionCarEnvironment(const VynCoreVYNEnvironment& carEnvironment,
                                                          bool isMock, Completion completionHandler) {
    // The completion is moved into the wrapper, so it must not be used again after this call. The
    // same holds for the other requests.
    vm_->fetchPhoneExtension(internalOf(carEnvironment), isMock, reporting(std::move(completionHandler)));
}

void VynCoreVYNLoginVM::validateEmailEmailId(const std::string& emailId,
                                             const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                             Completion completionHandler) {
    vm_->validateEmail(emailId, internalOf(carEnvironment), isMock, reporting(std::move(completionHandler)));
}

void VynCoreVYNLoginVM::validateMobileNumberMobileNumber(const std::string& mobileNumber,
                                                         const VynCoreVYNEnvironment& carEnvironment,
                                                         bool isMock, Completion completionHandler) {
    vm_->validateMobileNumber(mobileNumber, internalOf(carEnvironment), isMock,
                              reporting(std::move(completionHandler)));
}

void VynCoreVYNLoginVM::validateForSignUpLoginId(const std::string& loginId,
                                                 const VynCoreVYNLoginAssociatedIdentity& type,
                                                 const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                                 Completion completionHandler) {
    // The two internalOf calls resolve to different overloads by argument type, one for the
    // identity and one for the environment.
    vm_->validateForSignUp(loginId, internalOf(type), internalOf(carEnvironment), isMock,
                           reporting(std::move(completionHandler)));
}

void VynCoreVYNLoginVM::getOTPLoginId(const std::string& loginId,
                                      const VynCoreVYNLoginAssociatedIdentity& type,
                                      const VynCoreKLPLoginRequestOTP& requestCode,
                                      const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                      Completion completionHandler) {
    vm_->getOTP(loginId, internalOf(type), internalOf(requestCode), internalOf(carEnvironment), isMock,
                reporting(std::move(completionHandler)));
}

void VynCoreVYNLoginVM::verifyOTPOtp(const std::string& otp, const std::string& loginId,
                                     const VynCoreVYNLoginAssociatedIdentity& type,
                                     const VynCoreKLPLoginRequestOTP& requestCode,
                                     const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                     Completion completionHandler) {
    // The otp comes before the login id, the reverse of what getOTP might suggest. Both are
    // strings, so a swap would compile.
    vm_->verifyOTP(otp, loginId, internalOf(type), internalOf(requestCode), internalOf(carEnvironment),
                   isMock, reporting(std::move(completionHandler)));
}

void VynCoreVYNLoginVM::loginWithPasswordPassword(const std::string& password, const std::string& loginId,
                                                  const VynCoreVYNLoginAssociatedIdentity& type,
                                                  const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                                  Completion completionHandler) {
    // Here too the password precedes the login id, and the compiler cannot tell them apart.
    vm_->loginWithPassword(password, loginId, internalOf(type), internalOf(carEnvironment), isMock,
                           reporting(std::move(completionHandler)));
}

void VynCoreVYNLoginVM::signUpName(const std::string& name, const std::string& email,
                                   const std::string& phone, const std::string& password,
                                   const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                   Completion completionHandler) {
    // Four strings in a row are matched by position alone, so keep this order in step with
    // VYNLoginVM::signUp.
    vm_->signUp(name, email, phone, password, internalOf(carEnvironment), isMock,
                reporting(std::move(completionHandler)));
}

void VynCoreVYNLoginVM::validateMerchantUserMerchantId(const std::string& merchantId,
                                                       const std::string& merchantUserToken,
                                                       const VynCoreVYNEnvironment& carEnvironment,
                                                       bool isMock, Completion completionHandler) {
    vm_->validateMerchantUser(merchantId, merchantUserToken, internalOf(carEnvironment), isMock,
                              reporting(std::move(completionHandler)));
}

std::shared_ptr<VynCoreVYNError> VynCoreVYNLoginVM::logOutUser() {
    // Unlike the requests above, this one returns its error directly instead of through a
    // completion, with null meaning that none was reported.
    const auto error = vm_->logOutUser();
    return error ? faceOf(*error) : nullptr;
}

std::shared_ptr<VynCoreVYNLoginUserVO> VynCoreVYNLoginVM::loggedInUser() const {
    const auto user = vm_->loggedInUser();
    // The face is a copy, so it does not follow later changes of the user. Null means that the
    // view model has no user to give.
    return user ? faceOf(*user) : nullptr;
}

std::vector<std::shared_ptr<VynCoreVYNLoginPhoneCountryVO>> VynCoreVYNLoginVM::phoneExtensions() const {
    std::vector<std::shared_ptr<VynCoreVYNLoginPhoneCountryVO>> faces;
    for (auto& country : vm_->phoneExtensions()) {
        // Each call makes new faces, but they hold the listed records themselves and not copies. A
        // setter on a face therefore changes the record, and faces from two calls compare equal if
        // they show the same record.
        faces.push_back(std::make_shared<VynCoreVYNLoginPhoneCountryVO>(std::move(country)));
    }
    return faces;
}

std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> VynCoreVYNLoginVM::selectedPhoneExtension() const {
    // The result is never null: the face puts an empty record in place of a missing one.
    return std::make_shared<VynCoreVYNLoginPhoneCountryVO>(vm_->selectedPhoneExtension());
}

void VynCoreVYNLoginVM::setSelectedPhoneExtension(
    const std::shared_ptr<VynCoreVYNLoginPhoneCountryVO>& country) {
    // Null is ignored and leaves the current selection as it was, so this call cannot clear it.
    if (country) {
        // Hands over the face's own record, so later edits through that face also reach the record
        // given to the view model.
        vm_->setSelectedPhoneExtension(country->record());
    }
}

std::shared_ptr<VynCoreVYNLoginUserType> VynCoreVYNLoginVM::userStatus() const {
    // Looks up the shared entry for the current status, so no new face is made and repeated reads
    // of one status give the same object.
    return faceOf(vm_->userStatus());
}

std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> VynCoreVYNLoginVM::associationType() const {
    return faceOf(vm_->associationType());
}

}  // namespace vyn
