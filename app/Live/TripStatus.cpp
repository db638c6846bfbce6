/*
 * Converts a trip status to and from its raw text and gives the chip's label and colours, with
 * both directions reading the same two strings.
 */
#include "Live/TripStatus.hpp"

#include "UIKit/Color/ZLabelColor.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

namespace {

const std::string ongoingRaw = "ONGOING";
const std::string doneRaw = "DONE";

}  // namespace

// The match is exact and case-sensitive: "DONE" gives done, while "done" gives nullopt, so the
// caller decides what an unknown status means.
std::optional<TripStatus> tripStatusFromRaw(std::string_view raw) {
    if (raw == ongoingRaw) {
        return TripStatus::ongoing;
    }
    if (raw == doneRaw) {
        return TripStatus::done;
    }
    return std::nullopt;
}

const std::string& rawValue(TripStatus status) {
    return status == TripStatus::ongoing ? ongoingRaw : doneRaw;
}

std::string tripStatusText(TripStatus status) {
    return zLocalized(status == TripStatus::ongoing ? ZLocalizable::ongoingTrip : ZLocalizable::lastTrip);
}

UIColor textColor(TripStatus status) {
    return status == TripStatus::ongoing ? ZLabelColor::accent() : ZLabelColor::secondary();
}

UIColor backgroundColor(TripStatus status) {
    return textColor(status).withAlphaComponent(0.1);
}

}  // namespace vyn
