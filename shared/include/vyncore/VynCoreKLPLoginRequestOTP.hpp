#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"

namespace vyn {

// Why a one-time password is asked for: `unverifiedphone` ("1001"), `otplogin` ("1002"), `forgotpassword`
// ("1003", the only one with `eOTP` true) and `newnumber` ("1005").
class VynCoreKLPLoginRequestOTP final : public VynCoreEnumBase {
    struct Entry {};

public:
    static std::shared_ptr<VynCoreKLPLoginRequestOTP> unverifiedphone();
    static std::shared_ptr<VynCoreKLPLoginRequestOTP> otplogin();
    static std::shared_ptr<VynCoreKLPLoginRequestOTP> forgotpassword();
    static std::shared_ptr<VynCoreKLPLoginRequestOTP> newnumber();
    // Every entry, in declaration order.
    static std::vector<std::shared_ptr<VynCoreKLPLoginRequestOTP>> values();

    // The request code sent to the server.
    std::string value() const;
    bool eOTP() const;

    VynCoreKLPLoginRequestOTP(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreKLPLoginRequestOTP>>& entries();
};

}  // namespace vyn
