/*
 * Gives each score category one exported object and hands out that same object wherever the
 * category is asked for. The list is built from the table of VYNScoreCategoryType, and the named
 * getters index into it by ordinal.
 */
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"

#include "ModuleValues.hpp"
#include "face/EnumFaceEntries.hpp"
#include "face/FaceSerializer.hpp"
#include "home/vo/VYNScoreCategoryType.hpp"

namespace vyn {

// The first call builds the list; later calls return a reference to it, so pointers to one
// category compare equal.
const std::vector<std::shared_ptr<VynCoreVYNScoreCategoryType>>& VynCoreVYNScoreCategoryType::entries() {
    static const auto all = makeEnumFaceEntries<VynCoreVYNScoreCategoryType>(
        vyn::values<VYNScoreCategoryType>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNScoreCategoryType>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

// Relies on the list having the order of the enumeration: GOOD is declared first and so takes
// index 0, BAD index 1, AVERAGE 2 and UNKNOWN 3.
std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreVYNScoreCategoryType::good() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNScoreCategoryType::GOOD))];
}

std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreVYNScoreCategoryType::bad() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNScoreCategoryType::BAD))];
}

std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreVYNScoreCategoryType::average() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNScoreCategoryType::AVERAGE))];
}

std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreVYNScoreCategoryType::unknown() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNScoreCategoryType::UNKNOWN))];
}

// Returns a copy of the list, so a caller may change it freely; the entries themselves are shared.
std::vector<std::shared_ptr<VynCoreVYNScoreCategoryType>> VynCoreVYNScoreCategoryType::values() {
    return entries();
}

std::shared_ptr<VynCoreVYNScoreCategoryTypeCompanion> VynCoreVYNScoreCategoryType::companion() {
    return VynCoreVYNScoreCategoryTypeCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNScoreCategoryType>>
VynCoreVYNScoreCategoryTypeCompanion::serializer() const {
    static const auto shared = makeEnumSerializer<VynCoreVYNScoreCategoryType, VYNScoreCategoryType>(json);
    return shared;
}

}  // namespace vyn
