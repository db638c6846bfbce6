#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNErrorCompanion;

// A failed call's error: the server's error body, or the shared general (`defaultError`) and offline
// (`noInternet`, code "-1009") errors. Delivered as the second argument of every completion. Compared by
// identity; `description` is "Error [ErrorCode:- ... Title :- ... Status :- ... Message :- ...]".
class VynCoreVYNError final : public VynCoreBase {
public:
    VynCoreVYNError(std::optional<std::int32_t> status = std::nullopt,
                    std::optional<std::string> msg = std::nullopt,
                    std::optional<std::string> errorCode = std::nullopt,
                    std::optional<std::string> title = std::nullopt);

    const std::optional<std::int32_t>& status() const { return status_; }
    void setStatus(std::optional<std::int32_t> status) { status_ = status; }
    const std::optional<std::string>& msg() const { return msg_; }
    void setMsg(std::optional<std::string> msg) { msg_ = std::move(msg); }
    const std::optional<std::string>& errorCode() const { return errorCode_; }
    void setErrorCode(std::optional<std::string> errorCode) { errorCode_ = std::move(errorCode); }
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }

    std::string description() const override;

    static std::shared_ptr<VynCoreVYNErrorCompanion> companion();

private:
    std::optional<std::int32_t> status_;
    std::optional<std::string> msg_;
    std::optional<std::string> errorCode_;
    std::optional<std::string> title_;
};

// The class-level singleton of VynCoreVYNError.
class VynCoreVYNErrorCompanion final : public VynCoreSingleton<VynCoreVYNErrorCompanion> {
public:
    // "Oops!" / "Something went wrong. Please try again later."
    std::shared_ptr<VynCoreVYNError> defaultError() const;
    // "You're Offline", code "-1009".
    std::shared_ptr<VynCoreVYNError> noInternet() const;

    explicit VynCoreVYNErrorCompanion(Token);

private:
    std::shared_ptr<VynCoreVYNError> default_;
    std::shared_ptr<VynCoreVYNError> noInternet_;
};

}  // namespace vyn
