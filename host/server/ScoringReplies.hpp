#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/ScoringRules.hpp"
#include "server/StoredTrip.hpp"
#include "server/User.hpp"

namespace vyn {

// The JSON bodies the stand-in answers with, in the field names and key order the framework reads.
class ScoringReplies {
public:
    using Json = nlohmann::ordered_json;

    // The error object; `code` "1018" means the login has expired.
    static Json error(std::string_view message, std::string_view code, std::string_view title);
    // {"status": 1, "msg": ...}: the reply of calls that return nothing of their own.
    static Json done(std::string_view message);

    static Json login(const User& user, const std::string& authToken);
    static Json phoneCountries();
    static Json validation(bool accountExists, bool isEmail);

    // `trips`: the user's listed trips, most recently started first.
    static Json tripList(const std::vector<const StoredTrip*>& trips, const ScoringRules& rules);
    static Json tripAlerts(const StoredTrip& trip, const ScoringRules& rules);
    static Json home(const std::vector<const StoredTrip*>& trips, const ScoringRules& rules);

    static Json settings(const UserSettings& settings);
    static Json vehicleTypes();

    // The map service's reverse-geocoding reply: one made-up address for the coordinates.
    static Json address(double lat, double lng);
};

}  // namespace vyn
