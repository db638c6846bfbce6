/*
 * Builds the JSON replies of the scoring server from stored trips, users and settings. Trip
 * replies run each route through ScoringRules::analyse() on every call and shape the result with
 * the helpers here, so no score is kept between requests. kKinds and kPhoneCountries are the
 * shared tables: the first drives the wording and order of alerts, filters and tips, the second
 * both the country list and the splitting of phone numbers. Optional values are left out of the
 * replies when absent, not sent as null.
 */
#include "server/ScoringReplies.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "server/EncodedPolyline.hpp"

namespace vyn {

namespace {

using Json = ScoringReplies::Json;
using AlertKind = ScoringRules::AlertKind;
using Category = ScoringRules::Category;

// In milliseconds, the unit of the trip end times it is subtracted from.
constexpr std::int64_t kWeekMs = 7LL * 24 * 60 * 60 * 1000;
// The disclaimer and title in lifetimeScore() spell this number out as "10" and must change with
// it.
constexpr std::size_t kLifetimeTrips = 10;

// The wordings for one alert kind: in the alert itself, on the filter button and in the
// performance tip. tipVerb has to fit between "You " and a count, as in "You braked hard 2 times
// in 12.3 km".
struct KindTexts {
    AlertKind kind;
    const char* alertTitle;
    const char* filterTitle;
    const char* tipTitle;
    const char* tipVerb;
};

// In the order the filters are offered.
constexpr KindTexts kKinds[] = {
    {AlertKind::hardAcceleration, "Quick Acceleration", "Rapid Acceleration", "Accelerate steadily",
     "accelerated hard"},
    {AlertKind::overSpeeding, "Over Speeding", "Overspeeding", "Keep to the speed limit",
     "went over the speed limit"},
    {AlertKind::hardBraking, "Harsh Braking", "Harsh Braking", "Brake slowly and gently", "braked hard"},
};

// A kind without a row in kKinds gets the first row's texts, so a new AlertKind needs a row of its
// own.
const KindTexts& textsOf(AlertKind kind) {
    for (const auto& texts : kKinds) {
        if (texts.kind == kind) {
            return texts;
        }
    }
    return kKinds[0];
}

// `pattern` covers the number without its prefix, as it leaves no room for a plus sign.
struct PhoneCountry {
    const char* country;
    const char* prefix;
    const char* pattern;
    bool isDefault;
};

constexpr PhoneCountry kPhoneCountries[] = {
    {"India", "+91", "^[0-9]{10}$", true},
    {"Sri Lanka", "+94", "^[0-9]{9}$", false},
    {"United Arab Emirates", "+971", "^5[0-9]{8}$", false},
};

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Halves round away from zero: 65.5 gives "66".
std::string whole(double value) {
    return std::to_string(std::lround(value));
}

// Takes the longest matching prefix, so the result would not depend on table order if one prefix
// began with another. "+971501234567" gives "+971", and a number from no listed country gives
// nothing.
std::optional<std::string> prefixOf(const std::string& phone) {
    std::optional<std::string> longest;
    for (const auto& country : kPhoneCountries) {
        const std::string prefix = country.prefix;
        if (phone.rfind(prefix, 0) == 0 && (!longest || prefix.size() > longest->size())) {
            longest = prefix;
        }
    }
    return longest;
}

// `number` keeps the full text including the prefix, which is repeated beside it only when the
// table knows it.
Json phone(const std::string& number) {
    Json json{{"number", number}};
    if (auto prefix = prefixOf(number)) {
        json["prefix"] = *prefix;
    }
    return json;
}

// A finished trip with what the rules make of it.
struct ScoredTrip {
    // Borrowed from the caller's list, which must outlive this value.
    const StoredTrip* trip;
    ScoringRules::Analysis analysis;

    bool isScored() const { return analysis.score.has_value(); }
};

// Keeps the caller's order, on which home() and lifetimeScore() depend, and spares ongoing trips
// the analysis.
std::vector<ScoredTrip> finishedTrips(const std::vector<const StoredTrip*>& trips,
                                      const ScoringRules& rules) {
    std::vector<ScoredTrip> finished;
    for (const auto* trip : trips) {
        if (!trip->isOngoing()) {
            finished.push_back({trip, rules.analyse(trip->route())});
        }
    }
    return finished;
}

Json summary(const StoredTrip& trip, const ScoringRules::Analysis& analysis) {
    // An ongoing trip is reported as unscored with category unknown, even if the rules already
    // give its route a score.
    const bool scored = !trip.isOngoing() && analysis.score.has_value();
    Json json{{"id", trip.id}};
    if (const auto start = trip.startedAt()) {
        json["start_time"] = *start;
    }
    if (trip.endTime) {
        json["end_time"] = *trip.endTime;
    }
    if (scored) {
        // Sent as text here, whereas tripScore() and lifetimeScore() send their scores as numbers.
        json["score"] = std::to_string(*analysis.score);
    }
    json["category"] = ScoringRules::wireName(scored ? analysis.category : Category::unknown);
    json["status"] = trip.isOngoing() ? "ONGOING" : "DONE";
    json["is_scored"] = scored;
    return json;
}

Json rankScale() {
    Json bands = Json::array();
    for (const auto& band : ScoringRules::rankScale()) {
        bands.push_back(
            {{"low", band.low}, {"high", band.high}, {"category", ScoringRules::wireName(band.category)}});
    }
    return bands;
}

Json alertJson(const ScoringRules::Alert& alert) {
    const auto& texts = textsOf(alert.kind);
    Json json{{"title", texts.alertTitle}};
    // Speeding is described by its peak, the two other kinds by the speed before and after.
    json["sub_title"] =
        alert.kind == AlertKind::overSpeeding
            ? "Top speed " + whole(alert.topSpeedKmh) + " km/h"
            : "From " + whole(alert.fromSpeedKmh) + " to " + whole(alert.toSpeedKmh) + " km/h";
    json["severity"] = ScoringRules::wireName(alert.severity);
    json["alert_type"] = ScoringRules::wireName(alert.kind);
    json["icon"] = "";
    json["start_time"] = alert.startTime;
    json["end_time"] = alert.endTime;
    json["lat"] = alert.marker.lat;
    json["lon"] = alert.marker.lng;
    // Only speeding covers a stretch of road to draw. Braking and acceleration have just the
    // marker position.
    if (alert.kind == AlertKind::overSpeeding) {
        json["range_route"] = EncodedPolyline::encode(alert.stretch);
    }
    return json;
}

// Expects a finished trip, which is why the status is fixed to "DONE". `anyOngoing` concerns the
// user's other trips and only controls the stop button.
Json tripScore(const ScoredTrip& last, bool anyOngoing) {
    const auto& analysis = last.analysis;
    Json json = Json::object();
    if (analysis.score) {
        json["score"] = *analysis.score;
    }
    json["trip_info"] = summary(*last.trip, analysis);
    json["category"] = ScoringRules::wireName(analysis.category);
    json["rank_scale"] = rankScale();
    json["status"] = "DONE";
    Json overview = Json::array();
    // Goes through all kinds, not the alerts found, so a kind without alerts still appears with
    // count 0.
    for (const auto& texts : kKinds) {
        const auto count = analysis.count(texts.kind);
        overview.push_back({{"name", texts.alertTitle},
                            {"category", ScoringRules::wireName(ScoringRules::categoryOfCount(count))},
                            {"count", count},
                            {"alert_type", ScoringRules::wireName(texts.kind)}});
    }
    json["trip_alerts_overview"] = std::move(overview);
    const auto& trip = *last.trip;
    // 3,930,000 ms between start and end make 65.5 minutes, printed as "66 min". If either time is
    // missing the text says 0 min.
    const double minutes = trip.endTime && trip.startedAt()
                               ? static_cast<double>(*trip.endTime - *trip.startedAt()) / 60000.0
                               : 0;
    const auto alerts = analysis.alerts.size();
    json["carousel_texts"] = {
        "You drove " + oneDecimal(analysis.distanceMetres / 1000.0) + " km in " + whole(minutes) + " min",
        "Top speed " + whole(analysis.topSpeedKmh) + " km/h",
        alerts == 0 ? std::string("No alerts on this trip: well driven")
                    : std::to_string(alerts) + (alerts == 1 ? " alert" : " alerts") + " on this trip"};
    json["show_stop_trip_button"] = anyOngoing;
    return json;
}

// Works on two sets: kilometres and trip count cover all finished trips, while the score, week
// score and tips cover only the first kLifetimeTrips scored ones. The input must therefore come
// newest first for these to be the latest trips.
Json lifetimeScore(const std::vector<ScoredTrip>& finished) {
    std::vector<const ScoredTrip*> recent;
    double totalMetres = 0;
    for (const auto& scored : finished) {
        totalMetres += scored.analysis.distanceMetres;
        // Unscored trips take no place among the ten: with 12 finished trips of which 3 are
        // unscored, `recent` holds 9. Its pointers lead into `finished`, which stays unchanged
        // here.
        if (scored.isScored() && recent.size() < kLifetimeTrips) {
            recent.push_back(&scored);
        }
    }
    std::vector<std::pair<int, double>> scores;
    std::int64_t latestEnd = 0;
    for (const auto* scored : recent) {
        scores.emplace_back(*scored->analysis.score, scored->analysis.distanceMetres);
        // Dereferences the end time unchecked, relying on a finished trip having one.
        latestEnd = std::max(latestEnd, *scored->trip->endTime);
    }
    std::vector<std::pair<int, double>> weekScores;
    for (const auto* scored : recent) {
        // The week is counted back from the latest end among these trips, not from the current
        // time, so the reply does not change as time passes. If the latest ended on the 20th at
        // noon, trips that ended from the 13th at noon on count.
        if (*scored->trip->endTime >= latestEnd - kWeekMs) {
            weekScores.emplace_back(*scored->analysis.score, scored->analysis.distanceMetres);
        }
    }

    Json json = Json::object();
    const auto score = ScoringRules::weightedScore(scores);
    // Without a weighted score both the score and its subtitle are left out.
    if (score) {
        json["score"] = *score;
        static const std::pair<Category, const char*> kSubtitles[] = {
            {Category::good, "ROCKSTAR"}, {Category::average, "STEADY"}, {Category::bad, "LEARNER"}};
        // A category outside this table adds no subtitle.
        for (const auto& [category, subtitle] : kSubtitles) {
            if (category == ScoringRules::categoryOf(*score)) {
                json["score_subtitle"] = subtitle;
            }
        }
    }
    json["disclaimer"] = "Lifetime score is the distance-weighted average of your last 10 trips' scores";
    json["title"] = "Your last 10 Trips Performance";
    if (const auto weekScore = ScoringRules::weightedScore(weekScores)) {
        json["week_score"] = *weekScore;
    }
    json["kms"] = oneDecimal(totalMetres / 1000.0);
    json["trips"] = std::to_string(finished.size());

    // The distance of the recent trips only, because the tips set it against alerts counted on
    // those same trips.
    double recentMetres = 0;
    for (const auto* scored : recent) {
        recentMetres += scored->analysis.distanceMetres;
    }
    Json tips = Json::array();
    // With no scored trip there is no distance to rate against, so the list stays empty.
    if (!recent.empty()) {
        for (const auto& texts : kKinds) {
            std::size_t count = 0;
            for (const auto* scored : recent) {
                count += scored->analysis.count(texts.kind);
            }
            tips.push_back(
                {{"category", ScoringRules::wireName(ScoringRules::categoryOfRate(count, recentMetres))},
                 {"alert_type", ScoringRules::wireName(texts.kind)},
                 {"title", texts.tipTitle},
                 {"description", std::string("You ") + texts.tipVerb + " " + std::to_string(count) +
                                     (count == 1 ? " time in " : " times in ") +
                                     oneDecimal(recentMetres / 1000.0) + " km"}});
        }
    }
    json["performance_tips"] = std::move(tips);
    return json;
}

}  // namespace

// The `status` field tells success from failure: 0 here, 1 in done() and login().
Json ScoringReplies::error(std::string_view message, std::string_view code, std::string_view title) {
    return {{"status", 0}, {"msg", message}, {"error_code", code}, {"error_title", title}};
}

Json ScoringReplies::done(std::string_view message) {
    return {{"status", 1}, {"msg", message}};
}

Json ScoringReplies::login(const User& user, const std::string& authToken) {
    Json account{{"auth_token", authToken}};
    if (user.email) {
        account["email"] = *user.email;
    }
    account["user_uuid"] = user.id;
    account["name"] = user.name;
    // A phone number goes out under one of two keys depending on whether it is verified, so a
    // client cannot mistake an unverified one for the other.
    if (user.phone && user.phoneVerified) {
        account["phone_e164"] = phone(*user.phone);
    }
    if (user.phone && !user.phoneVerified) {
        account["unverified_phone_e164"] = phone(*user.phone);
    }
    account["phone_verified"] = user.phoneVerified;
    return {{"status", 1}, {"msg", "Login successful"}, {"user", std::move(account)}};
}

Json ScoringReplies::phoneCountries() {
    Json countries = Json::array();
    for (const auto& country : kPhoneCountries) {
        countries.push_back({{"country", country.country},
                             {"phone_prefix", country.prefix},
                             {"phone_regex", country.pattern},
                             {"is_default", country.isDefault},
                             {"flag_url", ""}});
    }
    return {{"phone_countries", std::move(countries)}};
}

Json ScoringReplies::validation(bool accountExists, bool isEmail) {
    return {{"user_status", accountExists ? 2 : 1}, {"association_code", isEmail ? 2 : 1}};
}

// Lists ongoing trips as well, in the caller's order. They are analysed like the rest, but
// summary() withholds their score.
Json ScoringReplies::tripList(const std::vector<const StoredTrip*>& trips, const ScoringRules& rules) {
    Json data = Json::array();
    for (const auto* trip : trips) {
        data.push_back(summary(*trip, rules.analyse(trip->route())));
    }
    return {{"data", std::move(data)}};
}

Json ScoringReplies::tripAlerts(const StoredTrip& trip, const ScoringRules& rules) {
    // Fetched once, so the alerts and the encoded line on the map come from the same points.
    const auto route = trip.route();
    const auto analysis = rules.analyse(route);
    Json json{{"nav_header", "All Alerts (" + std::to_string(analysis.alerts.size()) + ")"},
              {"nav_sub_header", "Driven " + oneDecimal(analysis.distanceMetres / 1000.0) + " kms"}};
    Json types = Json::array();
    // All filters are offered and preselected, even for kinds this trip has no alerts of.
    for (const auto& texts : kKinds) {
        types.push_back({{"title", texts.filterTitle},
                         {"icon", ""},
                         {"type", ScoringRules::wireName(texts.kind)},
                         {"is_default", true}});
    }
    json["alert_types"] = std::move(types);
    Json alerts = Json::array();
    for (const auto& alert : analysis.alerts) {
        alerts.push_back(alertJson(alert));
    }
    json["alerts"] = std::move(alerts);
    json["route"] = EncodedPolyline::encode(route);
    return json;
}

// The first finished trip in the given order is shown as the last trip, so `trips` must be sorted
// newest first. Without a finished trip "trip_score" is absent, while "lifetime_score" is still
// sent with zero totals.
Json ScoringReplies::home(const std::vector<const StoredTrip*>& trips, const ScoringRules& rules) {
    const auto finished = finishedTrips(trips, rules);
    const bool anyOngoing =
        std::any_of(trips.begin(), trips.end(), [](const StoredTrip* trip) { return trip->isOngoing(); });
    Json json = Json::object();
    if (!finished.empty()) {
        json["trip_score"] = tripScore(finished.front(), anyOngoing);
    }
    json["lifetime_score"] = lifetimeScore(finished);
    return json;
}

Json ScoringReplies::settings(const UserSettings& settings) {
    // Takes the inner array out of the vehicleTypes() reply, so both replies offer the same
    // choices.
    Json json{{"vehicle_types", vehicleTypes()["vehicle_types"]}};
    if (settings.vehicleType) {
        json["vehicle_type"] = *settings.vehicleType;
    }
    if (settings.brandAndMake) {
        json["brand_and_make"] = *settings.brandAndMake;
    }
    Json places = Json::array();
    for (const auto& place : settings.places) {
        Json entry{{"label", place.label}};
        if (place.lat) {
            entry["lat"] = *place.lat;
        }
        if (place.lng) {
            entry["lng"] = *place.lng;
        }
        if (place.address) {
            entry["address"] = *place.address;
        }
        places.push_back(std::move(entry));
    }
    json["geo_fences"] = std::move(places);
    return json;
}

// The JSON library reads a brace list made up of name and value pairs as an object and other lists
// as an array, so the number of braces here decides the reply's shape.
Json ScoringReplies::vehicleTypes() {
    return {{"vehicle_types",
             {{{"title", "Hatchback"}, {"vehicle_type", "HATCHBACK"}},
              {{"title", "Sedan"}, {"vehicle_type", "SEDAN"}},
              {{"title", "SUV"}, {"vehicle_type", "SUV"}}}}};
}

Json ScoringReplies::address(double lat, double lng) {
    // A made-up street per 100 m cell, so nearby points share an address and the reply is repeatable.
    const auto cellLat = std::llabs(std::llround(lat * 1000));
    // The absolute value keeps the remainders below from going negative west of Greenwich or south
    // of the equator. Latitude 12.9716 and longitude 77.5946 give the cells 12972 and 77595, hence
    // number 196 and "Lane 13".
    const auto cellLng = std::llabs(std::llround(lng * 1000));
    const auto number = std::to_string(cellLng % 200 + 1);
    const auto lane = "Lane " + std::to_string(cellLat % 90 + 1);
    const auto component = [](const std::string& name, const char* type) {
        return Json{{"long_name", name}, {"short_name", name}, {"types", {type}}};
    };
    // The location repeats the exact coordinates asked for, not the cell's, so two points with the
    // same address still differ here.
    Json result{{"formatted_address", number + " " + lane + ", Loopback Nagar, Vyn Test City 560001, India"},
                {"address_components",
                 {component(number, "street_number"), component(lane, "route"),
                  component("Loopback Nagar", "sublocality_level_1"), component("Vyn Test City", "locality"),
                  component("Test State", "administrative_area_level_1"), component("560001", "postal_code"),
                  component("India", "country")}},
                {"geometry", {{"location", {{"lat", lat}, {"lng", lng}}}}}};
    return {{"status", "OK"}, {"results", {std::move(result)}}};
}

}  // namespace vyn
