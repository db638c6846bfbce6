/*
 * Asks the map service for the addresses at a coordinate and turns its JSON reply into
 * `GMSAddress` values. `reverseGeocodeCoordinate` builds the query and sends it, `read` sorts the
 * result into a response or an error, and `address` fills one entry from each result object.
 * `number` and `text` accept a null pointer and answer nullopt, so a part missing from a result
 * becomes an absent field, not a failed reply. The asked coordinate travels along in the callback
 * as the fallback position.
 */
#include "maps/GMSGeocoder.hpp"

#include <charconv>
#include <string_view>

#include "json/JsonDocument.hpp"
#include "maps/GMSServices.hpp"
#include "net/HttpClient.hpp"

namespace vyn {

namespace {

// `to_chars` without a precision gives the shortest text that reads back as the same double, and
// it ignores the locale, so the query never gets a decimal comma.
std::string shortest(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Only the text counts, so 12.5 and "12.5" both give 12.5. All of it must be used up: "12.5N"
// gives nullopt, and so does an empty text.
std::optional<double> number(const JsonValue* value) {
    if (!value || value->isObject() || value->isArray()) {
        return std::nullopt;
    }
    const auto text = value->text();
    double result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return result;
}

// Null is refused because its text is the literal as written, which would turn up in an address as
// the word null. An unquoted number is accepted, so a postal code 560001 gives "560001".
std::optional<std::string> text(const JsonValue* value) {
    if (!value || value->isObject() || value->isArray() || value->isNull()) {
        return std::nullopt;
    }
    return std::string(value->text());
}

bool hasType(const JsonValue& component, std::string_view type) {
    const auto* types = component.find("types");
    if (!types) {
        return false;
    }
    // `elements` is empty for anything but an array, so a "types" of another kind matches nothing.
    for (const auto& entry : types->elements()) {
        if (entry.text() == type) {
            return true;
        }
    }
    return false;
}

// The long name of the first address component of any of `types`, tried in that order.
std::optional<std::string> component(const JsonValue& result, std::initializer_list<std::string_view> types) {
    const auto* components = result.find("address_components");
    if (!components) {
        return std::nullopt;
    }
    // The types form the outer loop, so their order outranks the order in the reply: a
    // "sublocality_level_1" entry at the end of the list beats a plain "sublocality" at its start.
    for (const auto type : types) {
        for (const auto& entry : components->elements()) {
            if (hasType(entry, type)) {
                return text(entry.find("long_name"));
            }
        }
    }
    return std::nullopt;
}

GMSAddress address(const JsonValue& result, CLLocationCoordinate2D asked) {
    GMSAddress address;
    address.coordinate = asked;
    // Only "geometry" needs its own null test before the second `find`, which answers nullptr by
    // itself when that node is not an object.
    if (const auto* location =
            result.find("geometry") ? result.find("geometry")->find("location") : nullptr) {
        const auto lat = number(location->find("lat"));
        const auto lng = number(location->find("lng"));
        // Both or neither, so that a found latitude is never paired with the asked longitude.
        if (lat && lng) {
            address.coordinate = {*lat, *lng};
        }
    }
    const auto streetNumber = component(result, {"street_number"});
    const auto route = component(result, {"route"});
    // A street number without a route is dropped, while a route without a number stands alone.
    if (route) {
        address.thoroughfare = streetNumber ? *streetNumber + " " + *route : *route;
    }
    address.subLocality = component(result, {"sublocality_level_1", "sublocality"});
    address.locality = component(result, {"locality"});
    address.administrativeArea = component(result, {"administrative_area_level_1"});
    address.postalCode = component(result, {"postal_code"});
    address.country = component(result, {"country"});
    if (auto formatted = text(result.find("formatted_address")); formatted && !formatted->empty()) {
        address.lines = std::vector<std::string>{std::move(*formatted)};
    }
    return address;
}

// The response of a reply, or the error it stands for.
std::pair<std::shared_ptr<GMSReverseGeocodeResponse>, std::optional<GMSError>> read(
    const HttpResult& result, CLLocationCoordinate2D asked) {
    // The checks go from the outside in: transport, HTTP status, JSON form, then the status in the
    // body, since a reply with HTTP 200 can still carry a refusal.
    if (!result.hasResponse()) {
        return {nullptr, GMSError{GMSError::Code::network, result.error().description()}};
    }
    const auto& response = result.response();
    if (response.status != 200) {
        return {nullptr, GMSError{GMSError::Code::server, "HTTP status " + std::to_string(response.status)}};
    }
    const auto document = JsonDocument::parse(response.body);
    if (!document || !document->root().isObject()) {
        return {nullptr, GMSError{GMSError::Code::badReply, "The reply is not a JSON object."}};
    }
    const auto& root = document->root();
    const auto status = text(root.find("status")).value_or("");
    // Finding no address is a success: the caller gets an empty response and no error.
    if (status == "ZERO_RESULTS") {
        return {std::make_shared<GMSReverseGeocodeResponse>(std::vector<GMSAddress>{}), std::nullopt};
    }
    if (status != "OK") {
        const auto message = text(root.find("error_message"));
        return {nullptr, GMSError{GMSError::Code::server, "Status " + (status.empty() ? "missing" : status) +
                                                              (message ? ": " + *message : "")}};
    }
    std::vector<GMSAddress> addresses;
    if (const auto* results = root.find("results")) {
        for (const auto& entry : results->elements()) {
            if (entry.isObject()) {
                addresses.push_back(address(entry, asked));
            }
        }
    }
    return {std::make_shared<GMSReverseGeocodeResponse>(std::move(addresses)), std::nullopt};
}

}  // namespace

void GMSGeocoder::reverseGeocodeCoordinate(CLLocationCoordinate2D coordinate, Completion completion) const {
    HttpRequest request;
    request.url = GMSServices::serviceBaseURL() + "/maps/api/geocode/json";
    request.query.emplace_back("latlng",
                               shortest(coordinate.latitude) + "," + shortest(coordinate.longitude));
    // Without a key the request is still sent, and the service's answer decides the outcome.
    if (const auto key = GMSServices::apiKey()) {
        request.query.emplace_back("key", *key);
    }
    // The callback owns the coordinate and the completion and does not capture `this`, which is
    // what lets the geocoder go away before the reply.
    HttpClient().send(std::move(request),
                      [coordinate, completion = std::move(completion)](HttpResult result) {
                          auto [response, error] = read(result, coordinate);
                          // Calling an empty std::function would throw, so a caller may pass none.
                          if (completion) {
                              completion(std::move(response), std::move(error));
                          }
                      });
}

}  // namespace vyn
