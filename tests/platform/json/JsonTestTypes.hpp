#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonAccess.hpp"
#include "json/JsonEnumEntry.hpp"
#include "json/JsonField.hpp"

// Small value types shaped like the server's replies and request bodies, to drive the bindings in tests.
namespace vyn::test {

struct ErrorReply {
    std::optional<std::int32_t> status;
    std::optional<std::string> msg;
    std::optional<std::string> errorCode;
    std::optional<std::string> title;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("status", &ErrorReply::status), jsonOptional("msg", &ErrorReply::msg),
                          jsonOptional("error_code", &ErrorReply::errorCode),
                          jsonOptional("error_title", &ErrorReply::title)};
    }
    bool operator==(const ErrorReply&) const = default;
};

enum class Severity { LOW, MEDIUM, HIGH };

constexpr std::array<JsonEnumEntry<Severity>, 3> jsonEnumEntries(Severity) {
    return {{{Severity::LOW, "LOW"}, {Severity::MEDIUM, "MEDIUM"}, {Severity::HIGH, "HIGH"}}};
}

struct Alert {
    std::optional<std::string> title;
    std::optional<Severity> severity;
    std::optional<std::int64_t> startTime;
    std::optional<double> lat;
    std::optional<bool> isDefault;
    std::optional<std::uint16_t> rank;

    static constexpr auto jsonFields() {
        return std::tuple{
            jsonOptional("title", &Alert::title),          jsonOptional("severity", &Alert::severity),
            jsonOptional("start_time", &Alert::startTime), jsonOptional("lat", &Alert::lat),
            jsonOptional("is_default", &Alert::isDefault), jsonOptional("rank", &Alert::rank)};
    }
    bool operator==(const Alert&) const = default;
};

struct AlertList {
    std::optional<std::vector<Alert>> alerts;
    std::optional<std::vector<Severity>> severities;
    std::optional<std::string> route;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("alerts", &AlertList::alerts),
                          jsonOptional("severities", &AlertList::severities),
                          jsonOptional("route", &AlertList::route)};
    }
    bool operator==(const AlertList&) const = default;
};

// A request body: its one field is always there, so it has no public default constructor.
class Body {
public:
    explicit Body(std::string body) : body_(std::move(body)) {}
    const std::string& body() const { return body_; }

    static constexpr auto jsonFields() { return std::tuple{jsonRequired("body", &Body::body_)}; }

protected:
    Body() = default;

private:
    friend class vyn::JsonAccess;
    std::string body_;
};

struct Event {
    std::optional<std::int64_t> time;
    std::optional<double> latitude;
    std::optional<double> longitude;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("time", &Event::time), jsonOptional("latitude", &Event::latitude),
                          jsonOptional("longitude", &Event::longitude)};
    }
    bool operator==(const Event&) const = default;
};

struct Trip {
    std::optional<std::string> id;
    std::optional<std::int64_t> endTime;
    std::optional<std::int64_t> startTime;
    std::optional<std::vector<Event>> events;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("id", &Trip::id), jsonOptional("end_time", &Trip::endTime),
                          jsonOptional("start_time", &Trip::startTime),
                          jsonOptional("events", &Trip::events)};
    }
    bool operator==(const Trip&) const = default;
};

class UploadBody : public Body {
public:
    explicit UploadBody(std::optional<std::vector<Trip>> trips) : Body(""), trips_(std::move(trips)) {}
    const std::optional<std::vector<Trip>>& trips() const { return trips_; }

    static constexpr auto jsonFields() {
        return std::tuple_cat(Body::jsonFields(), std::tuple{jsonOptional("trips", &UploadBody::trips_)});
    }

private:
    friend class vyn::JsonAccess;
    UploadBody() = default;
    std::optional<std::vector<Trip>> trips_;
};

enum class Reason { TRAIN, WALK_RUN };

constexpr std::array<JsonEnumEntry<Reason>, 2> jsonEnumEntries(Reason) {
    return {{{Reason::TRAIN, "TRAIN"}, {Reason::WALK_RUN, "WALK_RUN"}}};
}

// A body whose own field is required too, and whose constructor and field list are private.
class RemovalBody : public Body {
public:
    explicit RemovalBody(Reason reason) : Body(""), actualTripType_(reason) {}
    Reason actualTripType() const { return actualTripType_; }

private:
    friend class vyn::JsonAccess;
    RemovalBody() = default;
    static constexpr auto jsonFields() {
        return std::tuple_cat(Body::jsonFields(),
                              std::tuple{jsonRequired("actual_trip_type", &RemovalBody::actualTripType_)});
    }
    Reason actualTripType_ = Reason::TRAIN;
};

}  // namespace vyn::test
