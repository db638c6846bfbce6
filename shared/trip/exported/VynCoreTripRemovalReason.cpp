/*
 * Turns the internal removal reasons into shared exported objects, one per reason, created on
 * first use and then kept. Named getters look them up by ordinal in the list made by entries().
 * Code that takes a reason back relies on the same numbering: VynCoreVYNTripVM casts the ordinal
 * straight to the internal enum.
 */
#include "vyncore/VynCoreTripRemovalReason.hpp"

#include "ModuleValues.hpp"
#include "face/EnumFaceEntries.hpp"
#include "face/FaceSerializer.hpp"
#include "trip/TripRemovalReason.hpp"

namespace vyn {

const std::vector<std::shared_ptr<VynCoreTripRemovalReason>>& VynCoreTripRemovalReason::entries() {
    // vyn::values is qualified because the member values() hides it inside this class.
    static const auto all = makeEnumFaceEntries<VynCoreTripRemovalReason>(
        vyn::values<TripRemovalReason>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreTripRemovalReason>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::shared_ptr<VynCoreTripRemovalReason> VynCoreTripRemovalReason::train() {
    // Lookup assumes position equals ordinal: an internal reason with ordinal 2 must have its
    // object as the third entry.
    return entries()[static_cast<std::size_t>(vyn::ordinal(TripRemovalReason::TRAIN))];
}

std::shared_ptr<VynCoreTripRemovalReason> VynCoreTripRemovalReason::bus() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(TripRemovalReason::BUS))];
}

std::shared_ptr<VynCoreTripRemovalReason> VynCoreTripRemovalReason::twoWheeler() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(TripRemovalReason::TWO_WHEELER))];
}

std::shared_ptr<VynCoreTripRemovalReason> VynCoreTripRemovalReason::cabAutoRickshawSimilar() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(TripRemovalReason::CAB_AUTO_RICKSHAW_SIMILAR))];
}

std::shared_ptr<VynCoreTripRemovalReason> VynCoreTripRemovalReason::walkRun() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(TripRemovalReason::WALK_RUN))];
}

std::shared_ptr<VynCoreTripRemovalReason> VynCoreTripRemovalReason::metro() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(TripRemovalReason::METRO))];
}

std::shared_ptr<VynCoreTripRemovalReason> VynCoreTripRemovalReason::someoneElseDriving() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(TripRemovalReason::SOMEONE_ELSE_DRIVING))];
}

std::shared_ptr<VynCoreTripRemovalReason> VynCoreTripRemovalReason::appDetectedFalseTrip() {
    return entries()[static_cast<std::size_t>(vyn::ordinal(TripRemovalReason::APP_DETECTED_FALSE_TRIP))];
}

// The vector is copied but its pointers refer to the shared entries, so an element can be compared
// by pointer with the result of bus() or another getter.
std::vector<std::shared_ptr<VynCoreTripRemovalReason>> VynCoreTripRemovalReason::values() {
    return entries();
}

std::shared_ptr<VynCoreTripRemovalReasonCompanion> VynCoreTripRemovalReason::companion() {
    return VynCoreTripRemovalReasonCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreTripRemovalReason>>
VynCoreTripRemovalReasonCompanion::serializer() const {
    // The serializer is made on the first call and reused; json is read only at that moment, so a
    // different json on a later call would have no effect.
    static const auto shared = makeEnumSerializer<VynCoreTripRemovalReason, TripRemovalReason>(json);
    return shared;
}

}  // namespace vyn
