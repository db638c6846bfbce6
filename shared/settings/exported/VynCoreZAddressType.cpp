/*
 * Gives each entry of an enumeration one shared object. entries() builds the list, home() and
 * work() pick from it by ordinal, which relies on the list keeping the order of ZAddressType, and
 * values() hands out a copy.
 */
#include "vyncore/VynCoreZAddressType.hpp"

#include "ModuleValues.hpp"
#include "face/EnumFaceEntries.hpp"
#include "face/FaceSerializer.hpp"
#include "settings/ZAddressType.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreZAddressType>>& VynCoreZAddressType::entries() {
    // A function-local static is built once, even under concurrent first calls, so home() returns
    // the same object every time.
    static const auto all = makeEnumFaceEntries<VynCoreZAddressType>(
        vyn::values<ZAddressType>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreZAddressType>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreZAddressType> VynCoreZAddressType::home() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(ZAddressType::HOME))];
}

std::shared_ptr<VynCoreZAddressType> VynCoreZAddressType::work() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(ZAddressType::WORK))];
}

// Changing the returned vector leaves entries() intact; the entry objects in it are shared.
std::vector<std::shared_ptr<VynCoreZAddressType>> VynCoreZAddressType::values() {
    return entries();
}

std::shared_ptr<VynCoreZAddressTypeCompanion> VynCoreZAddressType::companion() {
    return VynCoreZAddressTypeCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreZAddressType>> VynCoreZAddressTypeCompanion::serializer() const {
    return makeEnumSerializer<VynCoreZAddressType, ZAddressType>(json);
}

}  // namespace vyn
