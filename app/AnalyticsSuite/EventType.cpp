/*
 * Ties each kind of diagnostic event to its fixed text through one constant table that serves both
 * directions. Going from kind to text indexes the table by the enum's numeric value, so the rows
 * must stand in the enum's declaration order. Going from text to kind searches the rows from the
 * top.
 */
#include "AnalyticsSuite/EventType.hpp"

#include <array>
#include <utility>

namespace vyn {
namespace {

using Entry = std::pair<EventType, std::string>;

// Built on the first call and kept until the program ends, so rawValue can hand out references
// into it. A new kind needs a higher count here and a row at its matching position.
const std::array<Entry, 22>& entries() {
    static const std::array<Entry, 22> table{{
        {EventType::homeScreenTripUploaderStarted, "Started trip uploader from homescreen"},
        {EventType::resetHomeRegion, "GeoFence reset"},
        {EventType::cancelTrip, "Cancel trip API called"},
        {EventType::homeScreenAPI, "Home screen API refreshed"},
        {EventType::locationSavedToDB, "Location saved to DB (lat,lng) : "},
        {EventType::error, "Error occured with description : "},
        {EventType::unKnownError, "Unknown error occured"},
        {EventType::locationManagerStarted, "Location collection started"},
        {EventType::locationManagerStopped, "Location collection stopped"},
        {EventType::geofenceExitDetected, "Home geofence exit detected"},
        {EventType::activityManagerStartedListening, "Activity Manager started listening"},
        {EventType::activityManagerStoppedListening, "Activity Manager stopped listening"},
        {EventType::automotiveActivityDetected, "Automotive activity detected"},
        {EventType::notAutomotiveActivityDetected,
         "DidUpdateLocations function detected a non-driving activity which is :"},
        {EventType::tripStarted, "Trip started"},
        {EventType::tripStopped, "Trip stopped"},
        {EventType::uploadedTripPoints, "10 trip points uploaded successfully"},
        {EventType::locationPermissionDenied, "Location permission is denied by user"},
        {EventType::locationWhenInUsePermissionGranted, "Location when in use permission granted"},
        {EventType::locationAlwaysUsePermissionGranted, "Location always use permission granted"},
        {EventType::activityPermissionGranted, "Activity permission granted"},
        {EventType::activityPermissionDenied, "Activity permission denied"},
    }};
    return table;
}

}  // namespace

const std::string& rawValue(EventType type) {
    // tripStarted has the value 14 and so picks row 14, "Trip started"; the kind stored in the row
    // is not compared.
    return entries()[static_cast<std::size_t>(type)].second;
}

std::optional<EventType> eventTypeFromRaw(std::string_view raw) {
    // Trailing spaces count in the match, as in the text for error, which ends in one.
    for (const auto& [type, text] : entries()) {
        if (text == raw) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace vyn
