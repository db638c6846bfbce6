#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNLoginUserTypeCompanion;

// Whether the server knows an account for a login id: `invalid` (-1: no usable answer), `theNew` (1: no
// account) or `existing` (2).
class VynCoreVYNLoginUserType final : public VynCoreEnumBase {
    struct Entry {};

public:
    static std::shared_ptr<VynCoreVYNLoginUserType> invalid();
    static std::shared_ptr<VynCoreVYNLoginUserType> theNew();
    static std::shared_ptr<VynCoreVYNLoginUserType> existing();
    // Every entry, in declaration order.
    static std::vector<std::shared_ptr<VynCoreVYNLoginUserType>> values();
    static std::shared_ptr<VynCoreVYNLoginUserTypeCompanion> companion();

    // The server's code.
    std::int32_t value() const;

    VynCoreVYNLoginUserType(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNLoginUserType>>& entries();
};

// The class-level singleton of VynCoreVYNLoginUserType.
class VynCoreVYNLoginUserTypeCompanion final : public VynCoreSingleton<VynCoreVYNLoginUserTypeCompanion> {
public:
    explicit VynCoreVYNLoginUserTypeCompanion(Token) {}

    // The entry whose code is `value`; `invalid` when none is.
    std::shared_ptr<VynCoreVYNLoginUserType> fromIntValue(std::int32_t value) const;
};

}  // namespace vyn
