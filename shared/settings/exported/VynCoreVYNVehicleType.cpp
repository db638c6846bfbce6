/*
 * Gives callers outside the module one shared object for each kind of car. entries() builds the
 * list, and the named accessors and values() draw from it, so they hand out the same objects.
 */
#include "vyncore/VynCoreVYNVehicleType.hpp"

#include "ModuleValues.hpp"
#include "face/EnumFaceEntries.hpp"
#include "face/FaceSerializer.hpp"
#include "settings/VYNVehicleType.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNVehicleType>>& VynCoreVYNVehicleType::entries() {
    // A function-local static is built once, on the first call, even when threads race for it.
    // Later calls return the same vector.
    static const auto all = makeEnumFaceEntries<VynCoreVYNVehicleType>(
        vyn::values<VYNVehicleType>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNVehicleType>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

// Indexes by ordinal, as do the two accessors below, which holds only while entries() is in
// ordinal order.
std::shared_ptr<VynCoreVYNVehicleType> VynCoreVYNVehicleType::suv() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNVehicleType::SUV))];
}

std::shared_ptr<VynCoreVYNVehicleType> VynCoreVYNVehicleType::hatchback() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNVehicleType::HATCHBACK))];
}

std::shared_ptr<VynCoreVYNVehicleType> VynCoreVYNVehicleType::sedan() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNVehicleType::SEDAN))];
}

// Returns a copy of the vector: changing it leaves entries() intact, though the pointers still
// lead to the shared entries.
std::vector<std::shared_ptr<VynCoreVYNVehicleType>> VynCoreVYNVehicleType::values() {
    return entries();
}

std::shared_ptr<VynCoreVYNVehicleTypeCompanion> VynCoreVYNVehicleType::companion() {
    return VynCoreVYNVehicleTypeCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNVehicleType>> VynCoreVYNVehicleTypeCompanion::serializer()
    const {
    return makeEnumSerializer<VynCoreVYNVehicleType, VYNVehicleType>(json);
}

}  // namespace vyn
