/*
 * Turns an event kind, its place of sending and an optional detail into a timestamp, a tag and a
 * message, and passes them to the shared analytics client under the log category. One shared
 * instance does this, keeping a formatter and the last timestamp text between events. setupSDK
 * configures the client and switches on the battery monitoring that battery details draw on.
 */
#include "AnalyticsSuite/VYNSegmentsManager.hpp"

#include <filesystem>

#include "AnalyticsSuite/NumberDescription.hpp"
#include "uikit/UIDevice.hpp"
#include "vyncore/VynCoreSegmentUtil.hpp"
#include "vyncore/VynCoreSegmentUtilSegmentsCategory.hpp"
#include "vyncore/VynCoreVYNLogSegments.hpp"

namespace vyn {

EventSource EventSource::here(std::source_location where) {
    return {std::to_string(where.line()), std::filesystem::path(where.file_name()).stem().string()};
}

VYNSegmentsManager& VYNSegmentsManager::shared() {
    static VYNSegmentsManager instance;
    return instance;
}

VYNSegmentsManager::VYNSegmentsManager() {
    timestampFormatter_.setDateFormat("d MMM yy HH:mm:ss Z");
    timestampFormatter_.setLocale(Locale("en_IN"));
    timestampFormatter_.setTimeZone(TimeZone::current());
}

std::string VYNSegmentsManager::timestamp() {
    const Date now;
    // The text changes only from one whole second to the next.
    const auto second = std::chrono::floor<std::chrono::seconds>(now.instant());
    // No second is stored before the first call, and an empty optional differs from any value, so
    // that call always formats. Later calls within the same second reuse the text.
    if (second != formattedSecond_) {
        formattedSecond_ = second;
        formattedTimestamp_ = timestampFormatter_.stringFromDate(now);
    }
    return formattedTimestamp_;
}

void VYNSegmentsManager::setupSDK() {
    VynCoreSegmentUtil::companion()->setUpSDKContext(std::nullopt);
    setupBatteryMonitoring();
}

void VYNSegmentsManager::sendEvent(EventType eventType, const EventSource& source,
                                   const EventDetail& detail) {
    const auto time = timestamp();
    const auto tag = source.fileName + ": " + source.lineNumber;
    const auto message = composeMessage(eventType, detail);
    const auto event = VynCoreVYNLogSegments::shared()->createEventDictionaryTimestamp(time, tag, message);
    const auto category = VynCoreSegmentUtilSegmentsCategory::companion()->LOG();
    VynCoreSegmentUtil::companion()->getInstance()->sendEventCategory(category, event);
}

std::string VYNSegmentsManager::composeMessage(EventType eventType, const EventDetail& detail) {
    const auto& text = rawValue(eventType);
    // The order of these tests decides which detail wins: each branch returns, so an error message
    // hides a location, and a location hides an activity.
    if (detail.errorMessage) {
        return text + " " + *detail.errorMessage;
    }
    if (detail.location) {
        const auto coordinate = detail.location->coordinate();
        // The clock is read again for the time of the fix's report.
        return text + " ( " + numberDescription(coordinate.latitude) + ", " +
               numberDescription(coordinate.longitude) + " ), dt : " + timestamp();
    }
    if (detail.activity) {
        return text + " " + *detail.activity;
    }
    if (detail.includeBatteryState) {
        // The level is a fraction of one: 0.5 becomes 50 and is written as "50.0%". The float
        // overload is chosen, which keeps the digits to those a float needs.
        return text + " with battery Percentage = " + numberDescription(batteryLevel() * 100.0f) + "%";
    }
    return text;
}

std::string VYNSegmentsManager::cumulateVYNErrorForSegments(const VynCoreVYNError& error) const {
    const auto& code = error.errorCode();
    const auto& title = error.title();
    const auto& message = error.msg();
    // All three parts are needed; past this test they can be dereferenced.
    if (!code || !title || !message) {
        return rawValue(EventType::unKnownError);
    }
    return "Error code : " + *code + ", title : " + *title + ", message : " + *message;
}

float VYNSegmentsManager::batteryLevel() const {
    return UIDevice::current().batteryLevel();
}

void VYNSegmentsManager::setupBatteryMonitoring() {
    UIDevice::current().setBatteryMonitoringEnabled(true);
}

}  // namespace vyn
