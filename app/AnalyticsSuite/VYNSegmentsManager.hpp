#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <source_location>
#include <string>

#include "AnalyticsSuite/EventType.hpp"
#include "corelocation/CLLocation.hpp"
#include "foundation/DateFormatter.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn {

// Where a diagnostic event was sent from: the sender's source file name (no folders, no extension) and the
// line of the call, in decimal. `here()` fills both in at the call site.
struct EventSource {
    std::string lineNumber;
    std::string fileName;

    static EventSource here(std::source_location where = std::source_location::current());
};

// The one optional detail of an event. When several are given, the first present in this order is used.
struct EventDetail {
    std::optional<std::string> errorMessage = std::nullopt;
    std::optional<CLLocation> location = std::nullopt;
    std::optional<std::string> activity = std::nullopt;
    std::optional<bool> includeBatteryState = std::nullopt;
};

// Composes the app layer's diagnostic events (timestamp, tag, message) and hands them to the shared-logic
// analytics client, which adds the device, trip and user ids and tracks them as "log". Also sets that client
// up and switches battery monitoring on. Holds no state; main thread only.
class VYNSegmentsManager {
public:
    static VYNSegmentsManager& shared();

    VYNSegmentsManager(const VYNSegmentsManager&) = delete;
    VYNSegmentsManager& operator=(const VYNSegmentsManager&) = delete;

    // Configures the analytics client (again, at every call) and turns battery monitoring on for good.
    void setupSDK();
    // Never fails and reports nothing back.
    void sendEvent(EventType eventType, const EventSource& source, const EventDetail& detail = {});
    // "Error code : <code>, title : <title>, message : <msg>", or the unknown-error text when any of the
    // three is missing.
    std::string cumulateVYNErrorForSegments(const VynCoreVYNError& error) const;

private:
    VYNSegmentsManager();

    // "d MMM yy HH:mm:ss Z" in "en_IN" and the device's time zone (as it was when the manager was made: the
    // text carries its offset, so the instant reads right wherever the phone has gone since).
    std::string timestamp();

    std::string composeMessage(EventType eventType, const EventDetail& detail);

    float batteryLevel() const;
    void setupBatteryMonitoring();

    // Kept from event to event: making a formatter costs several times what an event does.
    DateFormatter timestampFormatter_;
    std::optional<std::chrono::sys_seconds> formattedSecond_;
    std::string formattedTimestamp_;
};

}  // namespace vyn
