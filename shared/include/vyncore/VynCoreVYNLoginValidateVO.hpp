#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNLoginAssociatedIdentity.hpp"
#include "vyncore/VynCoreVYNLoginUserType.hpp"

namespace vyn {

class VynCoreVYNLoginValidateVOCompanion;

// The reply of a login-id validation: the server's two codes, either of which may hold nothing, and the
// kinds worked out from them on every read (`invalid` for nothing or an unknown code). Compared by identity.
class VynCoreVYNLoginValidateVO final : public VynCoreBase {
public:
    explicit VynCoreVYNLoginValidateVO(std::optional<std::int32_t> userStatus = std::nullopt,
                                       std::optional<std::int32_t> associationCode = std::nullopt)
        : userStatus_(userStatus), associationCode_(associationCode) {}

    const std::optional<std::int32_t>& userStatus() const { return userStatus_; }
    void setUserStatus(std::optional<std::int32_t> value) { userStatus_ = value; }
    const std::optional<std::int32_t>& associationCode() const { return associationCode_; }
    void setAssociationCode(std::optional<std::int32_t> value) { associationCode_ = value; }

    std::shared_ptr<VynCoreVYNLoginUserType> userStatusType() const;
    std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> associationCodeType() const;

    static std::shared_ptr<VynCoreVYNLoginValidateVOCompanion> companion();

private:
    std::optional<std::int32_t> userStatus_;
    std::optional<std::int32_t> associationCode_;
};

// The class-level singleton of VynCoreVYNLoginValidateVO.
class VynCoreVYNLoginValidateVOCompanion final : public VynCoreSingleton<VynCoreVYNLoginValidateVOCompanion> {
public:
    explicit VynCoreVYNLoginValidateVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginValidateVO>> serializer() const;
};

}  // namespace vyn
