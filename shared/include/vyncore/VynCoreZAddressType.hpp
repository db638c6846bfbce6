#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreZAddressTypeCompanion;

// The kind of a saved place. One shared object per entry, so a label read from a reply is the very object
// `home()` returns.
class VynCoreZAddressType final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreZAddressType> home();
    static std::shared_ptr<VynCoreZAddressType> work();
    // Every entry, in declaration order: home, work.
    static std::vector<std::shared_ptr<VynCoreZAddressType>> values();
    static std::shared_ptr<VynCoreZAddressTypeCompanion> companion();

    VynCoreZAddressType(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreZAddressType>>& entries();
};

// The class-level singleton of VynCoreZAddressType.
class VynCoreZAddressTypeCompanion final : public VynCoreSingleton<VynCoreZAddressTypeCompanion> {
public:
    explicit VynCoreZAddressTypeCompanion(Token) {}

    // Reads and writes one entry by its serial name; a text that names no entry does not read.
    std::shared_ptr<VynCoreJsonSerializer<VynCoreZAddressType>> serializer() const;
};

}  // namespace vyn
