/*
 * Exposes the trip alert types as a fixed set of shared objects. entries() creates them once from
 * the internal enum, and the getters index that list by ordinal, so repeated calls for one type
 * return the same pointer.
 */
#include "vyncore/VynCoreVYNTripAlertType.hpp"

#include "ModuleValues.hpp"
#include "face/EnumFaceEntries.hpp"
#include "face/FaceSerializer.hpp"
#include "trip/alerts/VYNTripAlertType.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNTripAlertType>>& VynCoreVYNTripAlertType::entries() {
    // A function-local static is initialised once even when threads race on the first call, so two
    // sets of objects can't appear.
    static const auto all = makeEnumFaceEntries<VynCoreVYNTripAlertType>(
        vyn::values<VYNTripAlertType>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNTripAlertType>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreVYNTripAlertType> VynCoreVYNTripAlertType::hardbraking() {
    // The index holds as long as each enumerator sits in the list at the position its ordinal
    // gives; a different order would return the wrong object.
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNTripAlertType::HARDBRAKING))];
}

std::shared_ptr<VynCoreVYNTripAlertType> VynCoreVYNTripAlertType::overspeeding() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNTripAlertType::OVERSPEEDING))];
}

std::shared_ptr<VynCoreVYNTripAlertType> VynCoreVYNTripAlertType::rapidacc() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNTripAlertType::RAPIDACC))];
}

std::shared_ptr<VynCoreVYNTripAlertType> VynCoreVYNTripAlertType::drivesafely() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNTripAlertType::DRIVESAFELY))];
}

std::vector<std::shared_ptr<VynCoreVYNTripAlertType>> VynCoreVYNTripAlertType::values() {
    return entries();
}

std::shared_ptr<VynCoreVYNTripAlertTypeCompanion> VynCoreVYNTripAlertType::companion() {
    return VynCoreVYNTripAlertTypeCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripAlertType>> VynCoreVYNTripAlertTypeCompanion::serializer()
    const {
    return makeEnumSerializer<VynCoreVYNTripAlertType, VYNTripAlertType>(json);
}

}  // namespace vyn
