#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/RequestRecord.hpp"
#include "server/RouteFault.hpp"
#include "server/ServerSettings.hpp"
#include "server/StoredTrip.hpp"

namespace vyn {

// A stand-in of the scoring server on 127.0.0.1, for tests and the demo. It speaks the framework's seventeen
// endpoints (merchant-user validation, the login calls, uploads, trips, alerts, home, removals, settings),
// the map service's reverse geocoding and the analytics batch route, and keeps everything in memory.
//
// - Merchant-user validation and the login calls need no login; every other scoring route needs the
//   "auth-token" header of a session it opened, else it answers 401 with error code "1018".
// - An upload is answered with the time stamps of every point it carried; a point sent again is stored once.
// - Trip list, alerts and home are worked out from the uploaded points by ScoringRules.
// - Faults (a status, a delay, a dropped connection) can be switched on per route, named as in
//   RequestRecord ("POST /trips", "GET /trips/{id}/alerts", "DELETE /trips/{id}", "POST /batch").
//
// Requests are served on the server's own threads; every member is thread-safe.
class ScoringServer {
public:
    explicit ScoringServer(ServerSettings settings = {});
    ~ScoringServer();
    ScoringServer(const ScoringServer&) = delete;
    ScoringServer& operator=(const ScoringServer&) = delete;

    // Starts serving on 127.0.0.1:`port` (0: a free port). False when the port cannot be had or the server
    // was started before.
    bool start(int port = 0);
    // Stops serving and waits for the requests in progress; a delayed reply is cut short. Idempotent.
    void stop();
    int port() const;
    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;
    const ServerSettings& settings() const;

    void addFault(std::string route, RouteFault fault);
    void clearFaults();

    // Every trip of every user, removed ones included.
    std::vector<StoredTrip> trips() const;
    // Every request answered so far, in the order answered.
    std::vector<RequestRecord> requests() const;
    // The analytics events received, each as compact JSON text; none when the settings name a sink.
    std::vector<std::string> analyticsEvents() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vyn
