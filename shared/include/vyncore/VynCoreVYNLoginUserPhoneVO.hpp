#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNLoginUserPhoneVOCompanion;

// A phone number of the login reply: `number` as the server sends it and its dialling `prefix` ("+91").
// Fields may hold nothing. Compared by identity.
class VynCoreVYNLoginUserPhoneVO final : public VynCoreBase {
public:
    explicit VynCoreVYNLoginUserPhoneVO(std::optional<std::string> number = std::nullopt,
                                        std::optional<std::string> prefix = std::nullopt)
        : number_(std::move(number)), prefix_(std::move(prefix)) {}

    const std::optional<std::string>& number() const { return number_; }
    void setNumber(std::optional<std::string> number) { number_ = std::move(number); }
    const std::optional<std::string>& prefix() const { return prefix_; }
    void setPrefix(std::optional<std::string> prefix) { prefix_ = std::move(prefix); }

    static std::shared_ptr<VynCoreVYNLoginUserPhoneVOCompanion> companion();

private:
    std::optional<std::string> number_;
    std::optional<std::string> prefix_;
};

// The class-level singleton of VynCoreVYNLoginUserPhoneVO.
class VynCoreVYNLoginUserPhoneVOCompanion final
    : public VynCoreSingleton<VynCoreVYNLoginUserPhoneVOCompanion> {
public:
    explicit VynCoreVYNLoginUserPhoneVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginUserPhoneVO>> serializer() const;
};

}  // namespace vyn
