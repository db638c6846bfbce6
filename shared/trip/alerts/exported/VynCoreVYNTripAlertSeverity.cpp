/*
 * Keeps one shared object per severity in a list built on first use, and hands out those same
 * objects from the named getters and values(). Each getter finds its object by using the internal
 * enum's ordinal as an index, so the list must stay in ordinal order.
 */
#include "vyncore/VynCoreVYNTripAlertSeverity.hpp"

#include "ModuleValues.hpp"
#include "face/EnumFaceEntries.hpp"
#include "face/FaceSerializer.hpp"
#include "trip/alerts/VYNTripAlertSeverity.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreVYNTripAlertSeverity>>& VynCoreVYNTripAlertSeverity::entries() {
    // The vyn:: prefix is needed because the static member values() would otherwise hide the
    // namespace function.
    static const auto all = makeEnumFaceEntries<VynCoreVYNTripAlertSeverity>(
        vyn::values<VYNTripAlertSeverity>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreVYNTripAlertSeverity>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreVYNTripAlertSeverity> VynCoreVYNTripAlertSeverity::low() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNTripAlertSeverity::LOW))];
}

std::shared_ptr<VynCoreVYNTripAlertSeverity> VynCoreVYNTripAlertSeverity::medium() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNTripAlertSeverity::MEDIUM))];
}

std::shared_ptr<VynCoreVYNTripAlertSeverity> VynCoreVYNTripAlertSeverity::high() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(VYNTripAlertSeverity::HIGH))];
}

// Returns a copy of the list, so callers can reorder theirs without disturbing the lookup; the
// elements are still the shared objects.
std::vector<std::shared_ptr<VynCoreVYNTripAlertSeverity>> VynCoreVYNTripAlertSeverity::values() {
    return entries();
}

std::shared_ptr<VynCoreVYNTripAlertSeverityCompanion> VynCoreVYNTripAlertSeverity::companion() {
    return VynCoreVYNTripAlertSeverityCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripAlertSeverity>>
VynCoreVYNTripAlertSeverityCompanion::serializer() const {
    return makeEnumSerializer<VynCoreVYNTripAlertSeverity, VYNTripAlertSeverity>(json);
}

}  // namespace vyn
