/*
 * Finds, checks and queries time zones with ICU's calendar API. A zone is just its identifier:
 * make admits one that ICU knows, and secondsFromGMT looks it up again at each call. current()
 * asks the sources in turn, first the shared override that setCurrent fills, then the environment
 * and the host, with UTC as the last resort.
 */
#include "foundation/TimeZone.hpp"

#include <unicode/ucal.h>

#include <cstdlib>

#include "foundation/DeviceOverride.hpp"
#include "foundation/Utf16.hpp"

namespace vyn {
namespace {

// Created on first use, which C++ makes thread-safe and independent of the order of static
// initialization.
DeviceOverride<TimeZone>& zoneSetByHost() {
    static DeviceOverride<TimeZone> instance;
    return instance;
}

// Only the success of the lookup counts. The canonical name is dropped, so a zone keeps the
// spelling it was made with, and two aliases of one zone compare unequal.
bool isKnown(const std::u16string& identifier) {
    UChar canonical[128];
    UBool isSystemID = false;
    UErrorCode status = U_ZERO_ERROR;
    ucal_getCanonicalTimeZoneID(identifier.data(), static_cast<int32_t>(identifier.size()), canonical, 128,
                                &isSystemID, &status);
    return U_SUCCESS(status);
}

// $TZ may name a zone ("Europe/Berlin", ":Europe/Berlin") or a zone file (".../zoneinfo/Europe/Berlin").
std::optional<std::string> zoneFromEnvironment() {
    const char* value = std::getenv("TZ");
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::string identifier(value);
    // The colon goes first, then all up to and including "zoneinfo/":
    // ":/usr/share/zoneinfo/Europe/Berlin" ends as "Europe/Berlin". The result is unchecked;
    // current() passes it to make.
    if (identifier.front() == ':') {
        identifier.erase(0, 1);
    }
    if (auto at = identifier.find("zoneinfo/"); at != std::string::npos) {
        identifier.erase(0, at + std::string("zoneinfo/").size());
    }
    return identifier;
}

std::optional<std::string> hostZone() {
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = ucal_getHostTimeZone(buffer, 128, &status);
    if (U_FAILURE(status) || length <= 0) {
        return std::nullopt;
    }
    return Utf16::toUtf8(std::u16string_view(buffer, static_cast<std::size_t>(length)));
}

}  // namespace

std::optional<TimeZone> TimeZone::make(std::string_view identifier) {
    if (identifier.empty() || !Utf16::isValidUtf8(identifier) || !isKnown(Utf16::fromUtf8(identifier))) {
        return std::nullopt;
    }
    return TimeZone(std::string(identifier));
}

TimeZone TimeZone::utc() {
    return TimeZone("UTC");
}

TimeZone TimeZone::current() {
    if (auto set = zoneSetByHost().get()) {
        return *set;
    }
    // The order is the priority. A $TZ that ICU does not know is skipped in favour of the host's
    // zone, not taken as an error.
    for (const auto& candidate : {zoneFromEnvironment(), hostZone()}) {
        if (candidate) {
            if (auto zone = make(*candidate)) {
                return *zone;
            }
        }
    }
    return utc();
}

void TimeZone::setCurrent(std::optional<TimeZone> zone) {
    zoneSetByHost().set(std::move(zone));
}

int TimeZone::secondsFromGMT(const Date& date) const {
    const std::u16string zone = Utf16::fromUtf8(identifier_);
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUCalendarPointer calendar(
        ucal_open(zone.data(), static_cast<int32_t>(zone.size()), "en_US_POSIX", UCAL_GREGORIAN, &status));
    if (U_FAILURE(status)) {
        return 0;
    }
    ucal_setMillis(calendar.getAlias(), static_cast<UDate>(date.millisecondsSince1970()), &status);
    // Standard offset plus daylight saving, in milliseconds: Berlin in summer has 3600000 +
    // 3600000, which gives 7200 seconds. ICU functions do nothing once status holds a failure, so
    // one check after all the calls is enough.
    const int32_t offset = ucal_get(calendar.getAlias(), UCAL_ZONE_OFFSET, &status) +
                           ucal_get(calendar.getAlias(), UCAL_DST_OFFSET, &status);
    return U_SUCCESS(status) ? offset / 1000 : 0;
}

}  // namespace vyn
