/*
 * Stores the fields of a logged-in user for the app and provides the companion with its JSON
 * serializer. Strings and phone faces are moved into the members, and either phone may be null
 * when there is none.
 */
#include "vyncore/VynCoreVYNLoginUserVO.hpp"

#include "login/exported/LoginSerializer.hpp"

namespace vyn {

VynCoreVYNLoginUserVO::VynCoreVYNLoginUserVO(
    std::optional<std::string> authToken, std::optional<std::string> email, std::optional<std::string> userId,
    std::optional<std::string> avatarUrl, std::shared_ptr<VynCoreVYNLoginUserPhoneVO> phone,
    std::shared_ptr<VynCoreVYNLoginUserPhoneVO> unverifiedPhone, std::optional<bool> phoneVerified)
    : authToken_(std::move(authToken)),
      email_(std::move(email)),
      userId_(std::move(userId)),
      avatarUrl_(std::move(avatarUrl)),
      phone_(std::move(phone)),
      unverifiedPhone_(std::move(unverifiedPhone)),
      phoneVerified_(phoneVerified) {}

std::shared_ptr<VynCoreVYNLoginUserVOCompanion> VynCoreVYNLoginUserVO::companion() {
    return VynCoreVYNLoginUserVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginUserVO>> VynCoreVYNLoginUserVOCompanion::serializer()
    const {
    // Kept in a static so that each call returns the same serializer, which converts through
    // VYNLoginUserVO and its nested phones.
    static const auto instance = makeLoginSerializer<VynCoreVYNLoginUserVO, VYNLoginUserVO>();
    return instance;
}

}  // namespace vyn
