/*
 * Runs the uploader against a loopback scoring server that fails on a script, then checks that
 * each recorded point was accepted exactly once. Two trips are recorded into a store under a
 * virtual clock, and a repeating tick asks the uploader to send them until the store is empty.
 * Stored rows and upload bodies are turned into the same identity strings, which lets the two ends
 * be compared. A mutex guards the server's records, because the test reads them while requests may
 * still arrive.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <set>

#include "ModuleValues.hpp"
#include "VYNStorage.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "shared/database/StoreFile.hpp"
#include "shared/trip/TripTestSupport.hpp"
#include "support/LoopbackServer.hpp"
#include "trip/VYNTripManager.hpp"
#include "trip/uploader/VYNTripUploader.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;

// A point as both ends can name it: trip, kind, time and (for a location) its coordinates.
std::string identity(const std::string& trip, const std::string& kind, std::int64_t time, double lat,
                     double lon) {
    // Seventeen significant digits tell any two doubles apart, so both ends give the same text
    // only if a coordinate came through unchanged. Each number takes at most 24 characters, so the
    // pair fits.
    char coordinates[64];
    std::snprintf(coordinates, sizeof coordinates, "%.17g,%.17g", lat, lon);
    return trip + "|" + kind + "|" + std::to_string(time) + "|" + coordinates;
}

// Every point an upload body carries, with its time.
std::vector<std::pair<std::string, std::int64_t>> pointsIn(const UploadableTripDataVO& body) {
    std::vector<std::pair<std::string, std::int64_t>> points;
    for (const auto& trip : *body.trips) {
        // A point without coordinates is named with 0,0, so it matches its stored row only when
        // that row holds zeros too. An absent time adds nothing.
        auto add = [&](const char* kind, std::optional<std::int64_t> time, double lat = 0, double lon = 0) {
            if (time) {
                points.emplace_back(identity(*trip.id, kind, *time, lat, lon), *time);
            }
        };
        add("START_TRIP", trip.startTime);
        add("END_TRIP", trip.endTime);
        add("FALSE_TRIP", trip.falseTripDetectedAt);
        for (const auto& change : *trip.gpsStateChange) {
            add(*change.state ? "GPS_ON" : "GPS_OFF", change.time);
        }
        for (const auto& event : *trip.events) {
            add("LOCATION", event.time, *event.latitude, *event.longitude);
        }
    }
    return points;
}

// The scoring server with faults: what it accepted (listed in a reply it sent), and any point sent to it
// again after it had accepted it.
class FaultyServer {
public:
    enum class Fault { serverError, timeOut, dropped, partialList };

    explicit FaultyServer(std::vector<Fault> script) : script_(std::move(script)) {
        server.on("POST", "/trips", [this](const test::RecordedRequest& request) { return answer(request); });
    }

    std::map<std::string, int> accepted() const {
        std::lock_guard lock(mutex_);
        return accepted_;
    }
    std::vector<std::string> resent() const {
        std::lock_guard lock(mutex_);
        return resent_;
    }

    test::LoopbackServer server;

private:
    // Looks for resent points before it picks the fault, so a resend counts even when the request
    // then fails. A body that cannot be decoded returns before the request counter moves and uses
    // up no script entry.
    LoopbackReply answer(const test::RecordedRequest& request) {
        auto body = json().decode<UploadableTripDataVO>(request.body);
        if (!body.ok()) {
            return LoopbackReply::json(R"({"msg":"bad body"})", 400);
        }
        const auto points = pointsIn(*body);
        std::lock_guard lock(mutex_);
        for (const auto& [point, time] : points) {
            if (accepted_[point] > 0) {
                resent_.push_back(point);
            }
        }
        // The n-th decoded request gets the n-th fault; once the script is used up, the server
        // lists every time it receives. The lock is still held when accept runs, so accept must
        // not take it again.
        const std::size_t index = requests_++;
        if (index < script_.size()) {
            switch (script_[index]) {
                case Fault::serverError:
                    return LoopbackReply::json(R"({"status":0,"msg":"Internal error","error_code":"500"})",
                                               500);
                case Fault::timeOut:
                    // The exchange hangs, then fails as a time-out does: no reply ever comes.
                    return LoopbackReply::dropped().after(std::chrono::milliseconds(250));
                case Fault::dropped:
                    return LoopbackReply::dropped();
                case Fault::partialList:
                    return accept(points, 2);
            }
        }
        return accept(points, 1);
    }

    // Lists every `stride`-th distinct time of the body and accepts the points that carry one.
    LoopbackReply accept(const std::vector<std::pair<std::string, std::int64_t>>& points,
                         std::size_t stride) {
        // The reply names times, not points, so points sharing a millisecond are accepted
        // together. With times 5, 5, 6, 7 and a stride of 2, the distinct times are 5, 6, 7, the
        // reply lists 5 and 7, and three points are accepted.
        std::set<std::int64_t> times;
        for (const auto& point : points) {
            times.insert(point.second);
        }
        std::set<std::int64_t> listed;
        std::size_t at = 0;
        for (auto time : times) {
            if (at++ % stride == 0) {
                listed.insert(time);
            }
        }
        std::string data;
        for (auto time : listed) {
            data += (data.empty() ? "" : ",") + std::to_string(time);
        }
        for (const auto& [point, time] : points) {
            if (listed.contains(time)) {
                // Counting instead of setting a flag makes a second acceptance show as 2, which
                // the final check for 1 rejects.
                ++accepted_[point];
            }
        }
        return LoopbackReply::json(R"({"status":1,"data":[)" + data + "]}");
    }

    const std::vector<Fault> script_;
    mutable std::mutex mutex_;
    std::size_t requests_ = 0;
    std::map<std::string, int> accepted_;
    std::vector<std::string> resent_;
};

std::vector<std::string> storedPoints(const test::StoreFile& file) {
    std::vector<std::string> points;
    for (const auto& row : file.rows("SELECT trip_id, eventType, timestamp, lat, lon FROM tripPoint")) {
        points.push_back(identity(*row[0], *row[1], static_cast<std::int64_t>(std::stod(*row[2])),
                                  std::stod(*row[3]), std::stod(*row[4])));
    }
    return points;
}

// Two trips with locations (some sharing a millisecond), GPS changes, an invalidation and the ends.
void recordTwoTrips(VYNTripManager& manager) {
    test::ScopedVirtualClock clock(test::epochMilliseconds(1700000000000));
    for (int trip = 0; trip < 2; ++trip) {
        manager.startTrip(VYNEnvironment::TESTING, false, {});
        for (int i = 0; i < 45; ++i) {
            // Every seventh location keeps the previous time: i = 0 shares the trip start's
            // millisecond, i = 7 that of i = 6, and i = 21 that of the GPS change made after i =
            // 20.
            clock->advanceBy(std::chrono::milliseconds(i % 7 == 0 ? 0 : 1));
            manager.onNewLocation(52.0 + trip + i * 1e-4, 13.0 + i * 1e-4);
            if (i == 20) {
                clock->advanceBy(std::chrono::milliseconds(1));
                manager.onGPSStatusChange(false);
                clock->advanceBy(std::chrono::milliseconds(1));
                manager.onGPSStatusChange(true);
            }
        }
        clock->advanceBy(std::chrono::milliseconds(1));
        if (trip == 1) {
            manager.invalidateCurrentTrip(TripRemovalReason::BUS, VYNEnvironment::TESTING, false, {});
            clock->advanceBy(std::chrono::milliseconds(1));
        }
        manager.stopCurrentTrip(VYNEnvironment::TESTING, false, {});
        clock->advanceBy(std::chrono::milliseconds(1));
    }
}

TEST(UploadServerFaultTest, FaultsLoseAndDeleteNothingUnlistedAndAfterRecoveryEachPointIsAcceptedOnce) {
    using Fault = FaultyServer::Fault;
    const std::vector<Fault> script = {Fault::serverError, Fault::timeOut,     Fault::partialList,
                                       Fault::dropped,     Fault::partialList, Fault::serverError,
                                       Fault::timeOut,     Fault::dropped,     Fault::partialList,
                                       Fault::timeOut,     Fault::partialList, Fault::serverError};
    FaultyServer faulty(script);
    setBaseUrl(VYNEnvironment::TESTING, faulty.server.baseUrl());
    VYNStorage().setAuthToken("");

    test::StoreFile file;
    VYNTripManager manager(std::make_shared<VYNTripRepository>(file.db()));
    recordTwoTrips(manager);
    test::runLaunchedTasks();
    const auto recorded = storedPoints(file);
    // Each trip has a start, 45 locations, two GPS changes and an end, which is 49 points; the
    // invalidation of the second trip brings the 98 to 99.
    ASSERT_EQ(recorded.size(), 2U * (1 + 45 + 2 + 1) + 1U);

    // The app's upload timer, much faster: every tick asks for 10 points, busy or not.
    VYNTripUploader uploader(std::make_shared<VYNTripRepository>(file.db()));
    std::vector<std::string> deletedUnlisted;
    bool storeEmpty = false;
    int errors = 0;
    // Reschedules itself every 20 ms until it finds the store empty. It holds the test's locals by
    // reference, so they must outlive the last run.
    std::function<void()> tick = [&] {
        const auto accepted = faulty.accepted();
        const auto stored = storedPoints(file);
        for (const auto& point : recorded) {
            const bool gone = std::find(stored.begin(), stored.end(), point) == stored.end();
            if (gone && accepted.count(point) == 0) {
                deletedUnlisted.push_back(point);
            }
        }
        storeEmpty = stored.empty();
        if (storeEmpty) {
            return;
        }
        // A hanging exchange lasts 250 ms, so about a dozen ticks call in while it is in flight.
        // The error count checked at the end is exact only if those calls report no error.
        uploader.uploadTripPoints(10, VYNEnvironment::TESTING, false,
                                  [&](std::optional<VYNError> error) { errors += error ? 1 : 0; });
        DispatchQueue::main()->asyncAfter(std::chrono::milliseconds(20), tick);
    };
    tick();
    // An empty store is not enough to stop: a completion still due would write to errors, so the
    // upload in flight has to end as well.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return storeEmpty && !uploader.isUploadInFlight(); },
                                         std::chrono::seconds(60)));

    EXPECT_THAT(deletedUnlisted, ::testing::IsEmpty());
    EXPECT_THAT(faulty.resent(), ::testing::IsEmpty());
    const auto accepted = faulty.accepted();
    EXPECT_EQ(accepted.size(), recorded.size());
    for (const auto& point : recorded) {
        EXPECT_EQ(accepted.count(point) ? accepted.at(point) : 0, 1) << point;
    }
    // Every fault was served before the server recovered, and each failed exchange reached its completion.
    EXPECT_GT(faulty.server.requestCount(), script.size());
    // The script holds three server errors, three time-outs and two drops, so 8 errors are due; a
    // partial list is a successful reply.
    EXPECT_EQ(errors,
              std::count_if(script.begin(), script.end(), [](Fault f) { return f != Fault::partialList; }));
    // Uploading removes points only; both trip rows stay.
    EXPECT_EQ(file.text("SELECT count(*) FROM trip"), "2");
}

}  // namespace
}  // namespace vyn
