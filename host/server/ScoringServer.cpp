/*
 * Runs an HTTP server on loopback that logs drivers in, stores and scores their uploaded trips,
 * and answers settings, geocoding and analytics calls. A request passes from a closure registered
 * by `route` (through `readBody` when the verb may carry a body) to `serve`, which applies planned
 * faults and runs the handler, and then to `finish`, which records and writes the reply. Handlers
 * run one at a time under a single mutex that guards users, trips and the records, so they use
 * that state without locking. `start` binds the port and launches the listening thread; `stop`
 * wakes delayed replies and joins that thread.
 */
#include "server/ScoringServer.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>

#include "log/Logger.hpp"
#include "server/BadRequest.hpp"
#include "server/BodyFields.hpp"
#include "server/FaultSwitchboard.hpp"
#include "server/ScoringReplies.hpp"
#include "server/ScoringRules.hpp"
#include "server/TripBook.hpp"
#include "server/UserTable.hpp"

namespace vyn {

namespace {

using Json = ScoringReplies::Json;

// Each open connection holds a worker while it is read, so there are enough of them that a few idle, silent
// or slow connections leave the rest answering; the time-outs below hand their workers back.
constexpr std::size_t kWorkerThreads = 128;
// A client on loopback sends its request at once: one that stalls this long is dropped.
constexpr std::time_t kReadTimeoutSeconds = 1;
// How long a kept-open connection may sit without a new request before its worker is freed.
constexpr std::time_t kKeepAliveTimeoutSeconds = 1;
// The library listens with a queue of 5 pending connections: a burst of clients past that waits for the
// kernel's retries, a second and more each, before it is even accepted.
constexpr int kPendingConnections = 1024;

// The server's own error codes; "1018" is the one the framework acts on.
constexpr std::string_view kLoginExpired = "1018";
// Also used for oversized bodies and other refusals that have no code of their own.
constexpr std::string_view kBadRequestCode = "1000";
constexpr std::string_view kInvalidMerchantUser = "1001";
constexpr std::string_view kNotFound = "1004";
constexpr std::string_view kConflict = "1009";
constexpr std::string_view kWrongOneTimePassword = "1012";
constexpr std::string_view kWrongPassword = "1013";
constexpr std::string_view kServerFault = "1500";

// The accepted values of "actual_trip_type"; the comparison is exact, so "train" is refused.
constexpr std::string_view kRemovalReasons[] = {
    "TRAIN",    "BUS",   "TWO_WHEELER",          "CAB_AUTO_RICKSHAW_SIMILAR",
    "WALK_RUN", "METRO", "SOMEONE_ELSE_DRIVING", "APP_DETECTED_FALSE_TRIP"};
constexpr std::string_view kVehicleTypes[] = {"SUV", "HATCHBACK", "SEDAN"};
constexpr std::string_view kPlaceLabels[] = {"HOME", "WORK"};

// The array is taken by reference so that its length is deduced; adding a name to a list needs no
// other change.
template <std::size_t N>
bool isOneOf(std::string_view value, const std::string_view (&names)[N]) {
    for (const auto name : names) {
        if (value == name) {
            return true;
        }
    }
    return false;
}

// Builds a body from a status alone, for requests that end before a handler runs: the library's
// error handler and `readBody` both use it, so such errors have the same shape as those of the
// routes.
Json libraryError(int status) {
    switch (status) {
        case 404:
            return ScoringReplies::error("There is no such route.", kNotFound, "Not found");
        case 413:
            return ScoringReplies::error("The request body is too large.", kBadRequestCode, "Too large");
        case 400:
            return ScoringReplies::error("The request could not be read.", kBadRequestCode, "Bad request");
        default:
            return status >= 500
                       ? ScoringReplies::error("The server could not take the request. Please try again.",
                                               kServerFault, "Server busy")
                       : ScoringReplies::error("The request was refused.", kBadRequestCode, "Refused");
    }
}

// What a handler returns. Handlers don't touch the library's response, which lets `finish` delay,
// drop or record the reply in one place.
struct Reply {
    int status = 200;
    Json body;
};

Reply failure(int status, std::string_view message, std::string_view code, std::string_view title) {
    return {status, ScoringReplies::error(message, code, title)};
}

// Only decides which lookup to use, e-mail or phone; it does not check that the address is well
// formed.
bool looksLikeEmail(const std::string& id) {
    return id.find('@') != std::string::npos;
}

// An optional "+" and 6 to 15 digits.
bool looksLikePhone(std::string_view id) {
    // The plus sign is not counted as a digit: "+123456" passes with six, "+12345" fails with
    // five.
    if (!id.empty() && id.front() == '+') {
        id.remove_prefix(1);
    }
    return id.size() >= 6 && id.size() <= 15 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12.5x" gives nothing. `from_chars` also fails on an
    // empty text, a leading space or a leading "+".
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Converts one uploaded trip without storing it. A malformed entry throws, which lets `upload`
// refuse the request before any trip is written.
TripUpload readTrip(const Json& entry) {
    if (!entry.is_object()) {
        throw BadRequest("Each trip must be an object.");
    }
    TripUpload trip;
    trip.id = BodyFields::requiredText(entry, "id");
    if (trip.id.empty()) {
        throw BadRequest("A trip needs an id.");
    }
    trip.startTime = BodyFields::integer(entry, "start_time");
    trip.endTime = BodyFields::integer(entry, "end_time");
    trip.falseTripDetectedAt = BodyFields::integer(entry, "false_trip_detected_at");
    if (const auto* changes = BodyFields::array(entry, "gps_state_change")) {
        for (const auto& change : *changes) {
            if (!change.is_object()) {
                throw BadRequest("Each GPS change must be an object.");
            }
            const auto time = BodyFields::integer(change, "time");
            const auto state = BodyFields::boolean(change, "state");
            // Without a time stamp it could never be acknowledged.
            if (time && state) {
                trip.gpsStateChanges.emplace_back(*time, *state);
            }
        }
    }
    if (const auto* events = BodyFields::array(entry, "events")) {
        for (const auto& event : *events) {
            if (!event.is_object()) {
                throw BadRequest("Each event must be an object.");
            }
            const auto time = BodyFields::integer(event, "time");
            const auto lat = BodyFields::number(event, "latitude");
            const auto lng = BodyFields::number(event, "longitude");
            // An event lacking its time or a coordinate is left out and the rest of the trip is
            // kept, whereas an entry that is not an object refuses the upload.
            if (time && lat && lng) {
                trip.events.push_back({*time, *lat, *lng});
            }
        }
    }
    return trip;
}

// Changes just the fields the body carries, so a client can send one setting without resetting the
// other. Throws on an unknown vehicle type before assigning it.
void applySettings(const Json& body, UserSettings& settings) {
    if (auto type = BodyFields::text(body, "vehicle_type")) {
        if (!isOneOf(*type, kVehicleTypes)) {
            throw BadRequest("\"vehicle_type\" must be SUV, HATCHBACK or SEDAN.");
        }
        settings.vehicleType = std::move(type);
    }
    if (auto brand = BodyFields::text(body, "brand_and_make")) {
        settings.brandAndMake = std::move(brand);
    }
}

// Builds a complete new list rather than merging into the saved one. With two HOME entries and one
// WORK, the result holds the second HOME and the WORK.
std::vector<SavedPlace> readPlaces(const Json& places) {
    std::vector<SavedPlace> read;
    for (const auto& entry : places) {
        if (!entry.is_object()) {
            throw BadRequest("Each place must be an object.");
        }
        SavedPlace place{BodyFields::requiredText(entry, "label"), BodyFields::number(entry, "lat"),
                         BodyFields::number(entry, "lng"), BodyFields::text(entry, "address")};
        if (!isOneOf(place.label, kPlaceLabels)) {
            throw BadRequest("\"label\" must be HOME or WORK.");
        }
        // One place per label: a later one replaces an earlier one.
        std::erase_if(read, [&](const SavedPlace& kept) { return kept.label == place.label; });
        read.push_back(std::move(place));
    }
    return read;
}

}  // namespace

// Holds the server's state and request handling. `settings` is declared before `rules` because
// members are initialised in that order and the rules are built from its limits.
struct ScoringServer::Impl {
    using Handler = std::function<Reply(const httplib::Request&)>;
    using UserHandler = std::function<Reply(const httplib::Request&, User&)>;

    explicit Impl(ServerSettings serverSettings)
        : settings(std::move(serverSettings)), rules(settings.limits) {
        // This account exists from the beginning; `validateMerchantUser` logs in to it. Its id is
        // kept rather than a pointer, and the user is looked up again at each login.
        User driver;
        driver.name = settings.driverName;
        driver.phone = settings.driverPhone;
        driver.phoneVerified = true;
        driver.email = settings.driverEmail;
        driverId = users.add(std::move(driver));
        // The library takes ownership of the queue it is handed.
        http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        http.set_read_timeout(kReadTimeoutSeconds, 0);
        http.set_keep_alive_timeout(kKeepAliveTimeoutSeconds);
        // Setting a callback replaces the library's own, so its default options are applied by
        // hand first. The socket is remembered because `start` needs it to lengthen the queue of
        // pending connections.
        http.set_socket_options([this](socket_t socket) {
            httplib::default_socket_options(socket);
            listeningSocket = socket;
        });
        addRoutes();
    }

    void addRoutes();
    // `pattern` is what the library matches paths against; `name` is the fixed label under which
    // faults are looked up and requests recorded.
    void route(const char* method, const std::string& pattern, std::string name, Handler handler);
    void serve(const std::string& name, const Handler& handler, const httplib::Request& request,
               httplib::Response& response);
    // Reads the body into `request`, a chunked one too, refusing it (413) once it passes the limit.
    bool readBody(httplib::Request& request, httplib::Response& response,
                  const httplib::ContentReader& reader);
    Handler signedIn(UserHandler handler);
    void finish(const std::string& name, const httplib::Request& request, httplib::Response& response,
                Reply reply, const std::optional<RouteFault>& fault);
    void waitOrStop(std::chrono::milliseconds delay);

    Reply validateMerchantUser(const httplib::Request& request);
    Reply validateLoginId(const httplib::Request& request);
    Reply requestOneTimePassword(const httplib::Request& request);
    Reply verifyOneTimePassword(const httplib::Request& request);
    Reply loginWithPassword(const httplib::Request& request);
    Reply signUp(const httplib::Request& request);
    Reply upload(const httplib::Request& request, User& user);
    Reply removeTrip(const httplib::Request& request, User& user);
    Reply updateSettings(const httplib::Request& request, User& user);
    Reply reverseGeocode(const httplib::Request& request);
    Reply receiveAnalytics(const httplib::Request& request);
    // Opens a new session at each login. The caller must hold `mutex`, as `users` is changed.
    Reply loggedIn(User& user) { return {200, ScoringReplies::login(user, users.openSession(user.id))}; }

    // Constant after construction, so `readBody` and the public getter can read it without
    // locking.
    const ServerSettings settings;
    const ScoringRules rules;
    httplib::Server http;
    std::thread listener;
    int port = 0;
    // Set by a successful bind and not cleared by `stop`, so an object serves for one run: a later
    // `start` returns false.
    bool started = false;
    socket_t listeningSocket = INVALID_SOCKET;
    // Consulted in `serve` before `mutex` is taken, so planning a fault does not wait for a
    // running handler.
    FaultSwitchboard faults;

    // Guards everything below.
    mutable std::mutex mutex;
    UserTable users;
    std::string driverId;
    TripBook trips;
    // In the order replies are finished, not in the order requests arrive: a delayed reply is
    // recorded after its delay.
    std::vector<RequestRecord> requests;
    std::vector<std::string> analyticsEvents;

    // Separate from `mutex`, so a delayed reply can wait on it while other requests go on using
    // the data.
    std::mutex stopMutex;
    std::condition_variable stopWake;
    bool stopping = false;
};

void ScoringServer::Impl::addRoutes() {
    route("POST", "/v4/users/login/validate_merchant_user_token",
          "POST /v4/users/login/validate_merchant_user_token",
          [this](const auto& request) { return validateMerchantUser(request); });
    route("GET", "/v4/phone_countries", "GET /v4/phone_countries", [](const auto&) {
        return Reply{200, ScoringReplies::phoneCountries()};
    });
    route("GET", "/v4/users/validate", "GET /v4/users/validate",
          [this](const auto& request) { return validateLoginId(request); });
    route("POST", "/v4/users/send_otp_sms", "POST /v4/users/send_otp_sms",
          [this](const auto& request) { return requestOneTimePassword(request); });
    // The one-time-password check sends a body; the password login sends its credentials in the query.
    route("POST", "/v4/users/verify_otp", "POST /v4/users/verify_otp", [this](const auto& request) {
        return request.body.empty() ? loginWithPassword(request) : verifyOneTimePassword(request);
    });
    route("GET", "/v4/users/signup", "GET /v4/users/signup",
          [this](const auto& request) { return signUp(request); });
    route("POST", "/v4/users/login", "POST /v4/users/login",
          [this](const auto& request) { return loginWithPassword(request); });

    route("GET", "/trips", "GET /trips", signedIn([this](const auto&, User& user) {
              return Reply{200, ScoringReplies::tripList(trips.listed(user.id), rules)};
          }));
    // The group captures the trip id, which the handler reads as `matches[1]`. The name has "{id}"
    // in its place, so one label covers the alerts of whichever trip is asked for.
    route("GET", R"(/trips/([^/]*)/alerts)", "GET /trips/{id}/alerts",
          signedIn([this](const auto& request, User& user) {
              const auto* trip = trips.find(user.id, request.matches[1].str());
              if (!trip) {
                  return failure(404, "There is no such trip.", kNotFound, "Not found");
              }
              return Reply{200, ScoringReplies::tripAlerts(*trip, rules)};
          }));
    route("GET", "/home", "GET /home", signedIn([this](const auto&, User& user) {
              return Reply{200, ScoringReplies::home(trips.listed(user.id), rules)};
          }));
    route("POST", "/trips", "POST /trips",
          signedIn([this](const auto& request, User& user) { return upload(request, user); }));
    route("GET", "/vehicles", "GET /vehicles", signedIn([](const auto&, User&) {
              return Reply{200, ScoringReplies::vehicleTypes()};
          }));
    // Unlike POST /settings, this edits the user's settings in place and replies with a message
    // instead of the new settings.
    route("POST", "/vehicles", "POST /vehicles", signedIn([](const auto& request, User& user) {
              applySettings(BodyFields::object(request.body), user.settings);
              return Reply{200, ScoringReplies::done("Vehicle details saved")};
          }));
    route("POST", "/trips/stop-current-trip", "POST /trips/stop-current-trip",
          signedIn([this](const auto&, User& user) {
              // Having no trip to stop is not an error: both cases answer 200 and differ in the
              // message.
              return Reply{200, ScoringReplies::done(trips.stopCurrentTrip(user.id)
                                                         ? "The trip in progress was stopped"
                                                         : "No trip is going on")};
          }));
    route("DELETE", R"(/trips/(.*))", "DELETE /trips/{id}",
          signedIn([this](const auto& request, User& user) { return removeTrip(request, user); }));
    route("GET", "/settings", "GET /settings", signedIn([](const auto&, User& user) {
              return Reply{200, ScoringReplies::settings(user.settings)};
          }));
    route("POST", "/settings", "POST /settings",
          signedIn([this](const auto& request, User& user) { return updateSettings(request, user); }));

    route("GET", "/maps/api/geocode/json", "GET /maps/api/geocode/json",
          [this](const auto& request) { return reverseGeocode(request); });
    route("POST", "/batch", "POST /batch", [this](const auto& request) { return receiveAnalytics(request); });

    // Lets the library refuse a body by its stated length before reading it; `readBody` applies
    // the same limit while the data arrives.
    http.set_payload_max_length(settings.maxBodyBytes);
    // Errors the HTTP library answers itself, before any route runs, named for what they are.
    http.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        // The library also calls this for error replies a route has written. Those have a body and
        // are already recorded, so going on would overwrite them and record them twice.
        if (!response.body.empty()) {
            return;
        }
        response.set_content(libraryError(response.status).dump(), "application/json");
        std::lock_guard lock(mutex);
        // The empty name marks a request that did not reach a route's handler.
        requests.push_back({"", request.path, response.status});
    });
}

// Registers one handler with the library. `method` must be GET, POST or DELETE; the name and
// handler are moved into the closure, which lives as long as the server does.
void ScoringServer::Impl::route(const char* method, const std::string& pattern, std::string name,
                                Handler handler) {
    // A view compares the text; comparing the `const char*` itself would compare addresses.
    const std::string_view verb = method;
    if (verb == "GET") {
        http.Get(pattern, [this, name = std::move(name), handler = std::move(handler)](
                              const httplib::Request& request, httplib::Response& response) {
            serve(name, handler, request, response);
        });
        return;
    }
    // Routes that take a body read it themselves: the library holds its size limit only for a body that
    // states its length.
    auto readAndServe = [this, name = std::move(name), handler = std::move(handler)](
                            const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& reader) {
        // The library's request is constant, so the body is collected in a copy. The copy's
        // `matches` still refer to the original's path, which stays alive for the whole call.
        httplib::Request withBody = request;
        if (readBody(withBody, response, reader)) {
            serve(name, handler, withBody, response);
        }
    };
    if (verb == "POST") {
        http.Post(pattern, std::move(readAndServe));
    } else if (verb == "DELETE") {
        http.Delete(pattern, std::move(readAndServe));
    }
}

// Returns true with the full body in `request`. On false the reply is already written and
// recorded, and the caller must not go on to `serve`.
bool ScoringServer::Impl::readBody(httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& reader) {
    bool tooLarge = false;
    const bool read = reader([&](const char* data, std::size_t length) {
        // Compares with the room left, because adding the sizes could overflow. With a limit of
        // 1000 and 900 held, a piece of 100 fits and one of 101 is refused. The body never exceeds
        // the limit, so the subtraction cannot wrap.
        if (length > settings.maxBodyBytes - request.body.size()) {
            tooLarge = true;
            // Returning false makes the library stop reading, so the rest of an oversized body is
            // not collected.
            return false;
        }
        request.body.append(data, length);
        return true;
    });
    if (read) {
        return true;
    }
    // The rest of the body is still on the connection: it cannot carry another request.
    response.set_header("Connection", "close");
    // The size can be refused here or by the library, which sets 413 itself; a read that stops for
    // another reason, such as a broken connection, becomes 400.
    response.status = tooLarge || response.status == 413 ? 413 : 400;
    response.set_content(libraryError(response.status).dump(), "application/json");
    std::lock_guard lock(mutex);
    requests.push_back({"", request.path, response.status});
    return false;
}

// Runs one request from fault lookup to reply. A fault with a status answers in place of the
// handler, so no data changes. A fault with status 0 takes effect in `finish`, after the handler
// has run: an upload whose reply is then dropped is still stored.
void ScoringServer::Impl::serve(const std::string& name, const Handler& handler,
                                const httplib::Request& request, httplib::Response& response) {
    const auto fault = faults.next(name);
    if (fault && fault->status != 0) {
        finish(name, request, response,
               failure(fault->status, "The server could not take the request. Please try again.",
                       kServerFault, "Server busy"),
               fault);
        return;
    }
    Reply reply;
    try {
        // Held for the handler alone. `finish` locks the same non-recursive mutex and may wait out
        // a long delay, so calling it inside this block would deadlock.
        std::lock_guard lock(mutex);
        reply = handler(request);
    } catch (const BadRequest& refusal) {
        reply = failure(400, refusal.what(), kBadRequestCode, "Bad request");
    } catch (const std::exception& failed) {
        Logger::e(std::string("vyn-server: ") + name + " failed: " + failed.what());
        reply = failure(500, "Something went wrong on the server.", kServerFault, "Server error");
    }
    finish(name, request, response, std::move(reply), fault);
}

// Wraps a handler that needs a user into a plain one. The result runs inside the lock taken by
// `serve`, so the `User&` it passes on can be read and changed, but must not be kept after the
// call.
ScoringServer::Impl::Handler ScoringServer::Impl::signedIn(UserHandler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& request) {
        const auto userId = users.userOfToken(request.get_header_value("auth-token"));
        User* user = userId ? users.find(*userId) : nullptr;
        // A missing header, an unknown token and a session whose user cannot be found end up here
        // alike, and the code tells the framework to log in again.
        if (!user) {
            return failure(401, "Your session has expired. Please log in again.", kLoginExpired,
                           "Session expired");
        }
        return handler(request, *user);
    };
}

// Last step for requests that reached `serve`: wait, record, log, then write. It must be called
// without `mutex` held.
void ScoringServer::Impl::finish(const std::string& name, const httplib::Request& request,
                                 httplib::Response& response, Reply reply,
                                 const std::optional<RouteFault>& fault) {
    // A forced status takes precedence: a fault that has both a status and `dropConnection` sends
    // its error and drops nothing.
    const bool drop = fault && fault->status == 0 && fault->dropConnection;
    if (fault && fault->delay.count() > 0) {
        waitOrStop(fault->delay);
    }
    {
        std::lock_guard lock(mutex);
        // Status 0 in the record means the client got no reply.
        requests.push_back({name, request.path, drop ? 0 : reply.status});
    }
    Logger::i("vyn-server: " + request.method + " " + request.path + " " +
              (drop ? std::string("dropped") : std::to_string(reply.status)));
    response.status = reply.status;
    // With `replace`, invalid UTF-8 in stored text becomes the replacement character. The default
    // would throw, and this call is outside the `try` in `serve`.
    auto text = reply.body.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (drop) {
        // The head goes out, then the connection closes before the body: the client gets no reply.
        response.set_content_provider(text.size(), "application/json",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.set_content(text, "application/json");
}

// Sleeps for `delay` but returns early once `stop` is called. Because the flag is the wait
// condition, a stray wake-up does not end the delay, and a stop that came first is not missed.
void ScoringServer::Impl::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(stopMutex);
    stopWake.wait_for(lock, delay, [this] { return stopping; });
}

Reply ScoringServer::Impl::validateMerchantUser(const httplib::Request& request) {
    const auto body = BodyFields::object(request.body);
    const auto merchantId = BodyFields::requiredText(body, "merchant_id");
    const auto merchantUserToken = BodyFields::requiredText(body, "merchant_user_token");
    // Id and token must both match, and the reply does not tell which one was wrong.
    if (merchantId != settings.merchantId || merchantUserToken != settings.merchantUserToken) {
        return failure(401, "The merchant user token is not valid.", kInvalidMerchantUser, "Login failed");
    }
    // Dereferenced without a check: this relies on the account added in the constructor still
    // being in the table.
    return loggedIn(*users.find(driverId));
}

Reply ScoringServer::Impl::validateLoginId(const httplib::Request& request) {
    // A missing parameter reads as an empty string, which is neither an e-mail address nor a
    // number, so it is refused below.
    const auto id = request.get_param_value("association_id");
    const bool isEmail = looksLikeEmail(id);
    if (!isEmail && !looksLikePhone(id)) {
        throw BadRequest("Enter a valid e-mail address or mobile number.");
    }
    const bool exists = isEmail ? users.findByEmail(id) != nullptr : users.findByPhone(id) != nullptr;
    return {200, ScoringReplies::validation(exists, isEmail)};
}

Reply ScoringServer::Impl::requestOneTimePassword(const httplib::Request& request) {
    const auto body = BodyFields::object(request.body);
    auto identity = BodyFields::text(body, "phone");
    // The e-mail address is looked at only when there is no phone, the same preference as in
    // `verifyOneTimePassword`; both must pick the same identity for the request to be found again.
    if (!identity) {
        identity = BodyFields::text(body, "email");
    }
    if (!identity || identity->empty()) {
        throw BadRequest("Give a mobile number or an e-mail address.");
    }
    // No account is looked up: a number without one can still ask, because its account is created
    // when the code is verified.
    users.requestOneTimePassword(*identity);
    return {200, ScoringReplies::done("One-time password sent")};
}

Reply ScoringServer::Impl::verifyOneTimePassword(const httplib::Request& request) {
    const auto body = BodyFields::object(request.body);
    const auto code = BodyFields::requiredText(body, "otp");
    const auto phone = BodyFields::text(body, "phone");
    const auto email = BodyFields::text(body, "email");
    const auto identity = phone ? phone : email;
    if (!identity || identity->empty()) {
        throw BadRequest("Give a mobile number or an e-mail address.");
    }
    // Compared before the pending request is taken, so a mistyped code leaves that request in
    // place for another try.
    if (code != settings.oneTimePassword) {
        return failure(400, "The one-time password is not correct.", kWrongOneTimePassword, "Wrong code");
    }
    if (!users.takeOneTimePasswordRequest(*identity)) {
        return failure(400, "Ask for a one-time password first.", kWrongOneTimePassword, "No code sent");
    }
    // Logging in by phone doubles as registration: an unknown number gets an account holding
    // nothing but the number. An unknown e-mail address is refused with 404 instead.
    if (phone) {
        User* user = users.findByPhone(*phone);
        if (!user) {
            User created;
            created.phone = *phone;
            // `add` takes the user over and returns its id, so the stored user has to be looked up
            // before it can be changed.
            user = users.find(users.add(std::move(created)));
        }
        // Set for existing accounts too: giving the right code confirms the number.
        user->phoneVerified = true;
        return loggedIn(*user);
    }
    User* user = users.findByEmail(*email);
    if (!user) {
        return failure(404, "There is no account with this e-mail address.", kNotFound, "Not found");
    }
    return loggedIn(*user);
}

Reply ScoringServer::Impl::loginWithPassword(const httplib::Request& request) {
    if (!request.has_param("password")) {
        throw BadRequest("Give a password.");
    }
    // The e-mail address wins when both are given. With neither, the pointer stays null and the
    // reply is the same 404 as for an unknown account.
    User* user = request.has_param("email")   ? users.findByEmail(request.get_param_value("email"))
                 : request.has_param("phone") ? users.findByPhone(request.get_param_value("phone"))
                                              : nullptr;
    if (!user) {
        return failure(404, "There is no account with this e-mail address or mobile number.", kNotFound,
                       "Not found");
    }
    // An account without a password is answered like a wrong password; testing for it first also
    // keeps `matches` from being called on nothing.
    if (!user->password || !user->password->matches(request.get_param_value("password"))) {
        return failure(401, "The password is not correct.", kWrongPassword, "Wrong password");
    }
    return loggedIn(*user);
}

Reply ScoringServer::Impl::signUp(const httplib::Request& request) {
    User user;
    user.name = request.get_param_value("name");
    user.email = request.get_param_value("email");
    user.phone = request.get_param_value("phone");
    const auto password = request.get_param_value("password");
    // Missing parameters read as empty strings, so this one check covers both absent and blank
    // fields. The e-mail address and phone were assigned just above, so they can be dereferenced.
    if (user.name.empty() || user.email->empty() || user.phone->empty() || password.empty()) {
        throw BadRequest("Give a name, an e-mail address, a mobile number and a password.");
    }
    // Either one being taken is enough to refuse, since both serve as login ids and must lead to a
    // single account.
    if (users.findByEmail(*user.email) || users.findByPhone(*user.phone)) {
        return failure(409, "An account with this e-mail address or mobile number exists.", kConflict,
                       "Account exists");
    }
    user.password = PasswordHash::of(password);
    return loggedIn(*users.find(users.add(std::move(user))));
}

// Works in two passes: the first reads each trip and checks its owner, the second stores. If the
// third of five trips is malformed or belongs to another driver, the first two are not stored
// either.
Reply ScoringServer::Impl::upload(const httplib::Request& request, User& user) {
    const auto body = BodyFields::object(request.body);
    const auto* entries = BodyFields::array(body, "trips");
    if (!entries) {
        throw BadRequest("The upload holds no trips.");
    }
    std::vector<TripUpload> uploads;
    for (const auto& entry : *entries) {
        uploads.push_back(readTrip(entry));
        if (trips.belongsToAnother(user.id, uploads.back().id)) {
            return failure(409, "This trip belongs to another driver.", kConflict, "Not your trip");
        }
    }
    // One list for the whole upload: `store` is handed it for each trip, and it goes back to the
    // client as "data".
    std::vector<std::int64_t> acknowledged;
    for (const auto& trip : uploads) {
        trips.store(user.id, trip, acknowledged);
    }
    auto reply = ScoringReplies::done("Trip data saved");
    reply["data"] = acknowledged;
    return {200, std::move(reply)};
}

Reply ScoringServer::Impl::removeTrip(const httplib::Request& request, User& user) {
    const auto body = BodyFields::object(request.body);
    auto reason = BodyFields::requiredText(body, "actual_trip_type");
    // Checked before the trip is looked up, so a bad reason gives 400 even when the trip does not
    // exist.
    if (!isOneOf(reason, kRemovalReasons)) {
        throw BadRequest("\"actual_trip_type\" is not a removal reason.");
    }
    if (!trips.remove(user.id, request.matches[1].str(), std::move(reason))) {
        return failure(404, "There is no such trip.", kNotFound, "Not found");
    }
    return {200, ScoringReplies::done("Trip removed")};
}

Reply ScoringServer::Impl::updateSettings(const httplib::Request& request, User& user) {
    const auto body = BodyFields::object(request.body);
    // Read everything before changing anything: a refused update changes nothing.
    UserSettings updated = user.settings;
    applySettings(body, updated);
    // A missing "geo_fences" leaves the saved places alone; a list that is present replaces them
    // all, so the client must send the ones it wants to keep.
    if (const auto* places = BodyFields::array(body, "geo_fences")) {
        updated.places = readPlaces(*places);
    }
    user.settings = std::move(updated);
    return {200, ScoringReplies::settings(user.settings)};
}

// Errors are sent with HTTP status 200 and named in the body's "status" field, so a client has to
// read that field rather than the HTTP code.
Reply ScoringServer::Impl::reverseGeocode(const httplib::Request& request) {
    if (request.get_param_value("key").empty()) {
        return {200, {{"status", "REQUEST_DENIED"}, {"error_message", "The request is missing an API key."}}};
    }
    const auto latlng = request.get_param_value("latlng");
    const auto comma = latlng.find(',');
    const auto lat = parseNumber(std::string_view(latlng).substr(0, comma));
    // Without a comma there is no second number. The test is needed because `npos + 1` wraps to 0,
    // and the whole text would be read again as the longitude.
    const auto lng =
        comma == std::string::npos ? std::nullopt : parseNumber(std::string_view(latlng).substr(comma + 1));
    // "51.5,-0.12" passes, as do the limits 90 and 180 themselves. "95,10" is out of range, and
    // "51.5, -0.12" fails because the space is not skipped.
    if (!lat || !lng || std::abs(*lat) > 90 || std::abs(*lng) > 180) {
        return {
            200,
            {{"status", "INVALID_REQUEST"}, {"error_message", "latlng must be a latitude and a longitude."}}};
    }
    return {200, ScoringReplies::address(*lat, *lng)};
}

Reply ScoringServer::Impl::receiveAnalytics(const httplib::Request& request) {
    const auto authorization = request.get_header_value("Authorization");
    // `rfind` with position 0 tests for a prefix. The second half refuses a header that ends right
    // after it; the key itself is not compared with anything.
    if (authorization.rfind("Basic ", 0) != 0 || authorization.size() == std::string_view("Basic ").size()) {
        return {401, {{"success", false}, {"message", "The write key is missing."}}};
    }
    // Each event is taken as it is read: a long batch is never held whole.
    const auto body = BodyFields::object(request.body, "batch", [this](const Json& event) {
        // Runs while `serve` holds `mutex`, so the sink must not call `trips`, `requests` or
        // `analyticsEvents` on this server: they lock the same mutex and would deadlock. A slow
        // sink holds up other handlers too.
        if (settings.analyticsSink) {
            settings.analyticsSink(event);
        } else {
            analyticsEvents.push_back(event.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    });
    if (!BodyFields::array(body, "batch")) {
        throw BadRequest("The body holds no batch.");
    }
    return {200, {{"success", true}}};
}

ScoringServer::ScoringServer(ServerSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

// The thread must be joined before `impl_` goes: destroying a joinable `std::thread` ends the
// program, and the handlers use the `Impl` until they finish.
ScoringServer::~ScoringServer() {
    stop();
}

// Returns true once the server accepts connections. Port 0 lets the system choose a free one,
// which `port()` then reports. After a failed bind `started` is still false, so another port can
// be tried.
bool ScoringServer::start(int port) {
    if (impl_->started) {
        return false;
    }
    if (port == 0) {
        port = impl_->http.bind_to_any_port("127.0.0.1");
    } else if (!impl_->http.bind_to_port("127.0.0.1", port)) {
        // Gives a failed bind the value `bind_to_any_port` uses for failure, so one check below
        // covers both ways.
        port = -1;
    }
    if (port <= 0) {
        return false;
    }
    // Listening again only lengthens its queue.
    ::listen(impl_->listeningSocket, kPendingConnections);
    impl_->port = port;
    impl_->started = true;
    // `listen_after_bind` blocks until `http.stop()`, so it needs a thread of its own.
    impl_->listener = std::thread([this] { impl_->http.listen_after_bind(); });
    // A stop before the accept loop runs would be missed and leave the loop running for good.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl_->http.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return impl_->http.is_running();
}

// May be called repeatedly or without a `start`: the join is skipped when there is no thread. The
// order matters: delayed replies are woken first, because the listening thread waits for its
// workers and the join would otherwise last as long as the longest delay.
void ScoringServer::stop() {
    {
        // The flag is set under the lock so that a reply just about to wait either sees it or gets
        // the notification.
        std::lock_guard lock(impl_->stopMutex);
        impl_->stopping = true;
    }
    impl_->stopWake.notify_all();
    impl_->http.stop();
    if (impl_->listener.joinable()) {
        impl_->listener.join();
    }
}

int ScoringServer::port() const {
    return impl_->port;
}

// Meaningful after a successful `start`; before that the port in it is 0.
std::string ScoringServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

const ServerSettings& ScoringServer::settings() const {
    return impl_->settings;
}

// `route` is the label from `addRoutes`, such as "GET /trips/{id}/alerts", not the path of one
// request.
void ScoringServer::addFault(std::string route, RouteFault fault) {
    impl_->faults.add(std::move(route), fault);
}

void ScoringServer::clearFaults() {
    impl_->faults.clear();
}

// Returns a copy made under the lock, so the caller can read it while requests go on changing the
// trips.
std::vector<StoredTrip> ScoringServer::trips() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->trips.all();
}

// Includes requests refused before reaching a handler; those have an empty route name.
std::vector<RequestRecord> ScoringServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

// Stays empty when an analytics sink is set, since events then go to the sink instead.
std::vector<std::string> ScoringServer::analyticsEvents() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->analyticsEvents;
}

}  // namespace vyn
