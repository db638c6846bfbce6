#pragma once

#include <memory>

#include "login/KLPLoginRequestOTP.hpp"
#include "login/VYNLoginAssociatedIdentity.hpp"
#include "login/VYNLoginPhoneExtensionVO.hpp"
#include "login/VYNLoginUserType.hpp"
#include "login/VYNLoginVO.hpp"
#include "login/VYNLoginValidateVO.hpp"
#include "vyncore/VynCoreKLPLoginRequestOTP.hpp"
#include "vyncore/VynCoreVYNLoginAssociatedIdentity.hpp"
#include "vyncore/VynCoreVYNLoginPhoneExtensionVO.hpp"
#include "vyncore/VynCoreVYNLoginUserType.hpp"
#include "vyncore/VynCoreVYNLoginVO.hpp"
#include "vyncore/VynCoreVYNLoginValidateVO.hpp"

namespace vyn {

// Crossings between the login records and enumerations and their exported faces. A record crosses as a
// copy, except a phone country, whose face shows the record itself.
std::shared_ptr<VynCoreVYNLoginUserPhoneVO> faceOf(const VYNLoginUserPhoneVO& phone);
VYNLoginUserPhoneVO internalOf(const VynCoreVYNLoginUserPhoneVO& phone);
std::shared_ptr<VynCoreVYNLoginUserVO> faceOf(const VYNLoginUserVO& user);
VYNLoginUserVO internalOf(const VynCoreVYNLoginUserVO& user);
std::shared_ptr<VynCoreVYNLoginVO> faceOf(const VYNLoginVO& login);
VYNLoginVO internalOf(const VynCoreVYNLoginVO& login);
// A new face over a copy of `country`; the copy back is of the record the face shows.
std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> faceOf(const VYNLoginPhoneCountryVO& country);
VYNLoginPhoneCountryVO internalOf(const VynCoreVYNLoginPhoneCountryVO& country);
std::shared_ptr<VynCoreVYNLoginPhoneExtensionVO> faceOf(const VYNLoginPhoneExtensionVO& extension);
VYNLoginPhoneExtensionVO internalOf(const VynCoreVYNLoginPhoneExtensionVO& extension);
std::shared_ptr<VynCoreVYNLoginValidateVO> faceOf(const VYNLoginValidateVO& validation);
VYNLoginValidateVO internalOf(const VynCoreVYNLoginValidateVO& validation);

std::shared_ptr<VynCoreVYNLoginUserType> faceOf(VYNLoginUserType type);
VYNLoginUserType internalOf(const VynCoreVYNLoginUserType& type);
std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> faceOf(VYNLoginAssociatedIdentity identity);
VYNLoginAssociatedIdentity internalOf(const VynCoreVYNLoginAssociatedIdentity& identity);
KLPLoginRequestOTP internalOf(const VynCoreKLPLoginRequestOTP& requestCode);

}  // namespace vyn
