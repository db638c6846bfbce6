/*
 * Converts login records and enumerations to the faces the app sees, and back. User, phone and
 * validation data are copied field by field, with a null pointer on the face side standing for an
 * absent optional. Countries inside a phone extension go on sharing their record with the face,
 * while a lone country is copied. Enumerations cross by ordinal, which ties their numbering to the
 * order of the face entries.
 */
#include "login/exported/LoginFaces.hpp"

namespace vyn {
namespace {

std::shared_ptr<VynCoreVYNLoginUserPhoneVO> faceOrNull(const std::optional<VYNLoginUserPhoneVO>& phone) {
    return phone ? faceOf(*phone) : nullptr;
}

// The inverse of faceOrNull, so a phone that is missing stays missing after a round trip.
std::optional<VYNLoginUserPhoneVO> internalOrNothing(
    const std::shared_ptr<VynCoreVYNLoginUserPhoneVO>& phone) {
    return phone ? std::optional(internalOf(*phone)) : std::nullopt;
}

}  // namespace

std::shared_ptr<VynCoreVYNLoginUserPhoneVO> faceOf(const VYNLoginUserPhoneVO& phone) {
    return std::make_shared<VynCoreVYNLoginUserPhoneVO>(phone.number, phone.prefix);
}

VYNLoginUserPhoneVO internalOf(const VynCoreVYNLoginUserPhoneVO& phone) {
    return VYNLoginUserPhoneVO{phone.number(), phone.prefix()};
}

std::shared_ptr<VynCoreVYNLoginUserVO> faceOf(const VYNLoginUserVO& user) {
    // The constructor takes four optional strings in a row, so swapping two of them here would
    // still compile and mix up the fields.
    return std::make_shared<VynCoreVYNLoginUserVO>(user.authToken, user.email, user.userId, user.avatarUrl,
                                                   faceOrNull(user.phone), faceOrNull(user.unverifiedPhone),
                                                   user.phoneVerified);
}

VYNLoginUserVO internalOf(const VynCoreVYNLoginUserVO& user) {
    return VYNLoginUserVO{user.authToken(),
                          user.email(),
                          user.userId(),
                          user.avatarUrl(),
                          internalOrNothing(user.phone()),
                          internalOrNothing(user.unverifiedPhone()),
                          user.phoneVerified()};
}

std::shared_ptr<VynCoreVYNLoginVO> faceOf(const VYNLoginVO& login) {
    return std::make_shared<VynCoreVYNLoginVO>(login.status, login.user ? faceOf(*login.user) : nullptr);
}

VYNLoginVO internalOf(const VynCoreVYNLoginVO& login) {
    return VYNLoginVO{login.status(), login.user() ? std::optional(internalOf(*login.user())) : std::nullopt};
}

std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> faceOf(const VYNLoginPhoneCountryVO& country) {
    // The inner make_shared copies the record, so setters called on the new face leave the
    // argument untouched.
    return std::make_shared<VynCoreVYNLoginPhoneCountryVO>(std::make_shared<VYNLoginPhoneCountryVO>(country));
}

VYNLoginPhoneCountryVO internalOf(const VynCoreVYNLoginPhoneCountryVO& country) {
    return *country.record();
}

std::shared_ptr<VynCoreVYNLoginPhoneExtensionVO> faceOf(const VYNLoginPhoneExtensionVO& extension) {
    if (!extension.phoneCountries) {
        return std::make_shared<VynCoreVYNLoginPhoneExtensionVO>();
    }
    VynCoreVYNLoginPhoneExtensionVO::Countries countries;
    for (const auto& country : *extension.phoneCountries) {
        // Passes on the pointer instead of copying the record, so an edit through this face
        // changes the extension's own country.
        countries.push_back(std::make_shared<VynCoreVYNLoginPhoneCountryVO>(country));
    }
    return std::make_shared<VynCoreVYNLoginPhoneExtensionVO>(std::move(countries));
}

VYNLoginPhoneExtensionVO internalOf(const VynCoreVYNLoginPhoneExtensionVO& extension) {
    VYNLoginPhoneExtensionVO record;
    if (extension.phoneCountries()) {
        // Created before the loop so that an empty list comes back as empty and not as absent.
        // Null faces are dropped: three faces with a null in the middle give two records.
        record.phoneCountries.emplace();
        for (const auto& country : *extension.phoneCountries()) {
            if (country) {
                record.phoneCountries->push_back(country->record());
            }
        }
    }
    return record;
}

std::shared_ptr<VynCoreVYNLoginValidateVO> faceOf(const VYNLoginValidateVO& validation) {
    return std::make_shared<VynCoreVYNLoginValidateVO>(validation.userStatus, validation.associationCode);
}

VYNLoginValidateVO internalOf(const VynCoreVYNLoginValidateVO& validation) {
    return VYNLoginValidateVO{validation.userStatus(), validation.associationCode()};
}

std::shared_ptr<VynCoreVYNLoginUserType> faceOf(VYNLoginUserType type) {
    // The pointer is copied out of the vector that values() returns by value. An ordinal without
    // an entry makes at() throw std::out_of_range.
    return VynCoreVYNLoginUserType::values().at(static_cast<std::size_t>(ordinal(type)));
}

VYNLoginUserType internalOf(const VynCoreVYNLoginUserType& type) {
    // Correct only while the enumerators are numbered from 0 in the order of the face entries:
    // ordinal 2 becomes the enumerator whose number is 2.
    return static_cast<VYNLoginUserType>(type.ordinal());
}

std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> faceOf(VYNLoginAssociatedIdentity identity) {
    return VynCoreVYNLoginAssociatedIdentity::values().at(static_cast<std::size_t>(ordinal(identity)));
}

VYNLoginAssociatedIdentity internalOf(const VynCoreVYNLoginAssociatedIdentity& identity) {
    return static_cast<VYNLoginAssociatedIdentity>(identity.ordinal());
}

KLPLoginRequestOTP internalOf(const VynCoreKLPLoginRequestOTP& requestCode) {
    return static_cast<KLPLoginRequestOTP>(requestCode.ordinal());
}

}  // namespace vyn
