#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreEnumBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreVYNVehicleTypeCompanion;

// The kind of the user's car. One shared object per entry, so a vehicle type read from a reply is the very
// object `sedan()` returns.
class VynCoreVYNVehicleType final : public VynCoreEnumBase {
    struct Entry {
        explicit Entry() = default;
    };

public:
    static std::shared_ptr<VynCoreVYNVehicleType> suv();
    static std::shared_ptr<VynCoreVYNVehicleType> hatchback();
    static std::shared_ptr<VynCoreVYNVehicleType> sedan();
    // Every entry, in declaration order: suv, hatchback, sedan.
    static std::vector<std::shared_ptr<VynCoreVYNVehicleType>> values();
    static std::shared_ptr<VynCoreVYNVehicleTypeCompanion> companion();

    VynCoreVYNVehicleType(Entry, std::string name, std::int32_t ordinal)
        : VynCoreEnumBase(std::move(name), ordinal) {}

private:
    static const std::vector<std::shared_ptr<VynCoreVYNVehicleType>>& entries();
};

// The class-level singleton of VynCoreVYNVehicleType.
class VynCoreVYNVehicleTypeCompanion final : public VynCoreSingleton<VynCoreVYNVehicleTypeCompanion> {
public:
    explicit VynCoreVYNVehicleTypeCompanion(Token) {}

    // Reads and writes one entry by its serial name; a text that names no entry does not read.
    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNVehicleType>> serializer() const;
};

}  // namespace vyn
