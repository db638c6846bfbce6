#include "AnalyticsSuite/VYNSegmentsManager.hpp"

#include <filesystem>

#include "AnalyticsSuite/NumberDescription.hpp"
#include "Extensions.hpp"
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

void VYNSegmentsManager::setupSDK() {
    VynCoreSegmentUtil::companion()->setUpSDKContext(std::nullopt);
    setupBatteryMonitoring();
}

void VYNSegmentsManager::sendEvent(EventType eventType, const EventSource& source,
                                   const EventDetail& detail) {
    const auto timestamp = appDateFormat(Date());
    const auto tag = source.fileName + ": " + source.lineNumber;
    const auto message = composeMessage(eventType, detail);
    const auto event =
        VynCoreVYNLogSegments::shared()->createEventDictionaryTimestamp(timestamp, tag, message);
    const auto category = VynCoreSegmentUtilSegmentsCategory::companion()->LOG();
    VynCoreSegmentUtil::companion()->getInstance()->sendEventCategory(category, event);
}

std::string VYNSegmentsManager::composeMessage(EventType eventType, const EventDetail& detail) const {
    const auto& text = rawValue(eventType);
    if (detail.errorMessage) {
        return text + " " + *detail.errorMessage;
    }
    if (detail.location) {
        const auto coordinate = detail.location->coordinate();
        // The clock is read again for the time of the fix's report.
        return text + " ( " + numberDescription(coordinate.latitude) + ", " +
               numberDescription(coordinate.longitude) + " ), dt : " + appDateFormat(Date());
    }
    if (detail.activity) {
        return text + " " + *detail.activity;
    }
    if (detail.includeBatteryState) {
        return text + " with battery Percentage = " + numberDescription(batteryLevel() * 100.0f) + "%";
    }
    return text;
}

std::string VYNSegmentsManager::cumulateVYNErrorForSegments(const VynCoreVYNError& error) const {
    const auto& code = error.errorCode();
    const auto& title = error.title();
    const auto& message = error.msg();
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
