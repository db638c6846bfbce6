/*
 * Ties each removal reason to its raw string, display text and image through one static table. The
 * lookup from a raw string scans the table, while the getters index it by the enum's numeric
 * value, so both directions read the same rows.
 */
#include "Live/TripScore/TripReasonRemovalList.hpp"

#include <array>

#include "UIKit/Helper/ImageConfig.hpp"

namespace vyn {

namespace {

struct ReasonRow {
    TripReasonRemovalList reason;
    std::string raw;
    std::string displayText;
    std::shared_ptr<UIImage> (*image)();
};

const std::array<ReasonRow, 7>& rows() {
    // Built on the first call and kept until the program ends, which is what lets rawValue hand
    // out a reference into it.
    static const std::array<ReasonRow, 7> table{{
        {TripReasonRemovalList::train, "TRAIN", "Train", &ImageConfig::train},
        {TripReasonRemovalList::bus, "BUS", "Bus", &ImageConfig::bus},
        {TripReasonRemovalList::twoWheeler, "TWO_WHEELER", "Two wheeler", &ImageConfig::twoWheeler},
        {TripReasonRemovalList::cab, "CAB_AUTO_RICKSHAW_SIMILAR", "Cab / Autorickshaw / Similar",
         &ImageConfig::cab},
        {TripReasonRemovalList::walk, "WALK_RUN", "Walk / Run", &ImageConfig::walk},
        {TripReasonRemovalList::metro, "METRO", "Metro", &ImageConfig::train},
        {TripReasonRemovalList::someoneElseDriving, "SOMEONE_ELSE_DRIVING", "Someone else is driving",
         &ImageConfig::carCancel},
    }};
    return table;
}

// The rows must keep the enum's order, because the cast value is the index: metro is 5 and finds
// the sixth row. The index is not checked.
const ReasonRow& row(TripReasonRemovalList reason) {
    return rows()[static_cast<std::size_t>(reason)];
}

}  // namespace

// The match is exact and case-sensitive: "BUS" gives the bus case, "bus" gives nullopt.
std::optional<TripReasonRemovalList> tripReasonRemovalListFromRaw(std::string_view raw) {
    for (const auto& entry : rows()) {
        if (entry.raw == raw) {
            return entry.reason;
        }
    }
    return std::nullopt;
}

const std::string& rawValue(TripReasonRemovalList reason) {
    return row(reason).raw;
}

std::string getDisplayText(TripReasonRemovalList reason) {
    return row(reason).displayText;
}

std::shared_ptr<UIImage> image(TripReasonRemovalList reason) {
    return row(reason).image();
}

}  // namespace vyn
