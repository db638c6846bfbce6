#pragma once

#include <memory>
#include <optional>
#include <source_location>
#include <string>

#include "AnalyticsSuite/EventType.hpp"
#include "corelocation/CLLocation.hpp"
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
    VYNSegmentsManager() = default;

    std::string composeMessage(EventType eventType, const EventDetail& detail) const;

    float batteryLevel() const;
    void setupBatteryMonitoring();
};

}  // namespace vyn
