#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNLoginUserVO.hpp"

namespace vyn {

class VynCoreVYNLoginVOCompanion;

// A login reply: the server's `status` and the logged-in `user`, either of which may hold nothing.
// Compared by identity.
class VynCoreVYNLoginVO final : public VynCoreBase {
public:
    explicit VynCoreVYNLoginVO(std::optional<std::int32_t> status = std::nullopt,
                               std::shared_ptr<VynCoreVYNLoginUserVO> user = nullptr)
        : status_(status), user_(std::move(user)) {}

    const std::optional<std::int32_t>& status() const { return status_; }
    void setStatus(std::optional<std::int32_t> status) { status_ = status; }
    const std::shared_ptr<VynCoreVYNLoginUserVO>& user() const { return user_; }
    void setUser(std::shared_ptr<VynCoreVYNLoginUserVO> user) { user_ = std::move(user); }

    static std::shared_ptr<VynCoreVYNLoginVOCompanion> companion();

private:
    std::optional<std::int32_t> status_;
    std::shared_ptr<VynCoreVYNLoginUserVO> user_;
};

// The class-level singleton of VynCoreVYNLoginVO.
class VynCoreVYNLoginVOCompanion final : public VynCoreSingleton<VynCoreVYNLoginVOCompanion> {
public:
    explicit VynCoreVYNLoginVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginVO>> serializer() const;
};

}  // namespace vyn
