/*
 * Hands out the internal EventType values as shared VynCoreEventType objects. One list is built
 * from vyn::values<EventType>() at first use and kept; the named accessors look their entry up in
 * it by ordinal, so repeated calls for one type give the same object.
 */
#include "vyncore/VynCoreEventType.hpp"

#include "face/EnumFaceEntries.hpp"
#include "trip/uploader/EventType.hpp"

namespace vyn {
namespace {

std::shared_ptr<VynCoreEventType> entry(EventType type) {
    // The ordinal serves as the index because the list is built over vyn::values<EventType>().
    // values() returns a copy of the list, and the shared pointer is copied out before that
    // temporary goes.
    return VynCoreEventType::values()[static_cast<std::size_t>(ordinal(type))];
}

}  // namespace

const std::vector<std::shared_ptr<VynCoreEventType>>& VynCoreEventType::entries() {
    static const auto all = makeEnumFaceEntries<VynCoreEventType>(
        vyn::values<EventType>(), [](std::string name, std::int32_t ordinal) {
            return std::make_shared<VynCoreEventType>(Entry{}, std::move(name), ordinal);
        });
    return all;
}

std::vector<std::shared_ptr<VynCoreEventType>> VynCoreEventType::values() {
    return entries();
}

std::shared_ptr<VynCoreEventType> VynCoreEventType::location() {
    return entry(EventType::LOCATION);
}

std::shared_ptr<VynCoreEventType> VynCoreEventType::startTrip() {
    return entry(EventType::START_TRIP);
}

std::shared_ptr<VynCoreEventType> VynCoreEventType::endTrip() {
    return entry(EventType::END_TRIP);
}

std::shared_ptr<VynCoreEventType> VynCoreEventType::falseTrip() {
    return entry(EventType::FALSE_TRIP);
}

std::shared_ptr<VynCoreEventType> VynCoreEventType::gpsOn() {
    return entry(EventType::GPS_ON);
}

std::shared_ptr<VynCoreEventType> VynCoreEventType::gpsOff() {
    return entry(EventType::GPS_OFF);
}

}  // namespace vyn
