#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// The kinds of diagnostic event the app layer reports, each with its fixed English text. (The shared-logic
// layer has its own kinds of stored trip point under the same name; the two never meet.)
enum class EventType {
    homeScreenTripUploaderStarted,
    resetHomeRegion,
    cancelTrip,
    homeScreenAPI,
    locationSavedToDB,
    error,
    unKnownError,
    locationManagerStarted,
    locationManagerStopped,
    geofenceExitDetected,
    activityManagerStartedListening,
    activityManagerStoppedListening,
    automotiveActivityDetected,
    notAutomotiveActivityDetected,
    tripStarted,
    tripStopped,
    uploadedTripPoints,
    locationPermissionDenied,
    locationWhenInUsePermissionGranted,
    locationAlwaysUsePermissionGranted,
    activityPermissionGranted,
    activityPermissionDenied,
};

// The event's text, exactly as it goes out.
const std::string& rawValue(EventType type);
// The kind whose text is exactly `raw`.
std::optional<EventType> eventTypeFromRaw(std::string_view raw);

}  // namespace vyn
