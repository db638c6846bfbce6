/*
 * Carries the optional values of a user as mutable state, each with a getter and a setter. Setters
 * take their argument by value and replace what was held, while getters hand out references to the
 * stored members. The two phones are shared objects, so a change made inside a phone is seen by
 * every holder of it. The companion supplies the serializer for the whole user.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNLoginUserPhoneVO.hpp"

namespace vyn {

class VynCoreVYNLoginUserVOCompanion;

// The user of a login reply. The login screens read `phoneVerified` and `unverifiedPhone`; the session
// itself (token, user id, phone number) is stored by the view model. Fields may hold nothing (nullptr for
// the phones). Compared by identity.
class VynCoreVYNLoginUserVO final : public VynCoreBase {
public:
    // Every argument has a default, so this is also the default constructor. It is not explicit: a
    // lone std::optional<std::string> converts implicitly to a user with that authToken.
    VynCoreVYNLoginUserVO(std::optional<std::string> authToken = std::nullopt,
                          std::optional<std::string> email = std::nullopt,
                          std::optional<std::string> userId = std::nullopt,
                          std::optional<std::string> avatarUrl = std::nullopt,
                          std::shared_ptr<VynCoreVYNLoginUserPhoneVO> phone = nullptr,
                          std::shared_ptr<VynCoreVYNLoginUserPhoneVO> unverifiedPhone = nullptr,
                          std::optional<bool> phoneVerified = std::nullopt);

    // This reference shows later setAuthToken calls and must not outlive the user; copy the value
    // to keep it.
    const std::optional<std::string>& authToken() const { return authToken_; }
    void setAuthToken(std::optional<std::string> value) { authToken_ = std::move(value); }
    const std::optional<std::string>& email() const { return email_; }
    void setEmail(std::optional<std::string> value) { email_ = std::move(value); }
    const std::optional<std::string>& userId() const { return userId_; }
    void setUserId(std::optional<std::string> value) { userId_ = std::move(value); }
    const std::optional<std::string>& avatarUrl() const { return avatarUrl_; }
    void setAvatarUrl(std::optional<std::string> value) { avatarUrl_ = std::move(value); }
    // Const covers only the pointer: even a const user gives out a phone whose number and prefix
    // can be set.
    const std::shared_ptr<VynCoreVYNLoginUserPhoneVO>& phone() const { return phone_; }
    void setPhone(std::shared_ptr<VynCoreVYNLoginUserPhoneVO> value) { phone_ = std::move(value); }
    const std::shared_ptr<VynCoreVYNLoginUserPhoneVO>& unverifiedPhone() const { return unverifiedPhone_; }
    void setUnverifiedPhone(std::shared_ptr<VynCoreVYNLoginUserPhoneVO> value) {
        unverifiedPhone_ = std::move(value);
    }
    // Three states: std::nullopt differs from false. As a condition the optional tests only
    // presence, so one holding false counts as true; read the value itself.
    const std::optional<bool>& phoneVerified() const { return phoneVerified_; }
    void setPhoneVerified(std::optional<bool> value) { phoneVerified_ = value; }

    static std::shared_ptr<VynCoreVYNLoginUserVOCompanion> companion();

private:
    std::optional<std::string> authToken_;
    std::optional<std::string> email_;
    std::optional<std::string> userId_;
    std::optional<std::string> avatarUrl_;
    std::shared_ptr<VynCoreVYNLoginUserPhoneVO> phone_;
    std::shared_ptr<VynCoreVYNLoginUserPhoneVO> unverifiedPhone_;
    std::optional<bool> phoneVerified_;
};

// The class-level singleton of VynCoreVYNLoginUserVO.
class VynCoreVYNLoginUserVOCompanion final : public VynCoreSingleton<VynCoreVYNLoginUserVOCompanion> {
public:
    explicit VynCoreVYNLoginUserVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginUserVO>> serializer() const;
};

}  // namespace vyn
