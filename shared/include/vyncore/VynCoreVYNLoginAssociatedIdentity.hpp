#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNLoginAssociatedIdentityCompanion;

// What kind of identifier a login id is: `invalid` (-1: no usable kind), `phone` (1) or `email` (2). The
// login screens hand it back to the view model, where it decides how a login id is sent.
class VynCoreVYNLoginAssociatedIdentity final : public VynCoreEnumBase {
    struct Entry {};

public:
    static std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> invalid();
    static std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> phone();
    static std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> email();
    // Every entry, in declaration order.
    static std::vector<std::shared_ptr<VynCoreVYNLoginAssociatedIdentity>> values();
    static std::shared_ptr<VynCoreVYNLoginAssociatedIdentityCompanion> companion();

    // The server's code.
    std::int32_t value() const;

    VynCoreVYNLoginAssociatedIdentity(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNLoginAssociatedIdentity>>& entries();
};

// The class-level singleton of VynCoreVYNLoginAssociatedIdentity.
class VynCoreVYNLoginAssociatedIdentityCompanion final
    : public VynCoreSingleton<VynCoreVYNLoginAssociatedIdentityCompanion> {
public:
    explicit VynCoreVYNLoginAssociatedIdentityCompanion(Token) {}

    // The entry whose code is `value`; `invalid` when none is.
    std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> fromIntValue(std::int32_t value) const;
};

}  // namespace vyn
