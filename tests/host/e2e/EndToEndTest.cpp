// The whole shared-logic road against the scoring-server stand-in, driven only through the exported faces:
// log in, record a drive through the trip manager, upload it, read it back as trips, alerts and home, and
// remove it; and the same upload road through refused and lost replies.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "host/DriveTrace.hpp"
#include "server/ScoringServer.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNHomeVM.hpp"
#include "vyncore/VynCoreVYNLoginVM.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"
#include "vyncore/VynCoreVYNTripAlertVM.hpp"
#include "vyncore/VynCoreVYNTripManager.hpp"
#include "vyncore/VynCoreVYNTripUploader.hpp"
#include "vyncore/VynCoreVYNTripVM.hpp"

namespace vyn::test {
namespace {

using namespace std::chrono_literals;
using ErrorPointer = std::shared_ptr<VynCoreVYNError>;

constexpr auto kTimeout = 30s;

std::string describe(const ErrorPointer& error) {
    return error ? error->description() : "no error";
}

// The trip points the framework still holds, by time stamp, read from its store as a second connection.
std::set<std::int64_t> pendingTimes(const std::string& tripId) {
    const std::string path =
        std::string(std::getenv("VYN_HOME")) + "/Library/Application Support/databases/vyn.db";
    sqlite3* opened = nullptr;
    std::set<std::int64_t> times;
    if (sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(opened);
        ADD_FAILURE() << "cannot open " << path;
        return times;
    }
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, &sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db.get(), "SELECT timestamp FROM tripPoint WHERE trip_id = ?", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
    sqlite3_bind_text(statement.get(), 1, tripId.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        times.insert(static_cast<std::int64_t>(sqlite3_column_double(statement.get(), 0)));
    }
    return times;
}

class EndToEndTest : public testing::Test {
protected:
    // One server for the process: the framework reads its base URL once.
    static void SetUpTestSuite() {
        if (server()) {
            return;
        }
        server() = std::make_unique<ScoringServer>();
        ASSERT_TRUE(server()->start());
        setenv("VYN_BASE_URL_TESTING", server()->baseUrl().c_str(), 1);
    }

    static std::unique_ptr<ScoringServer>& server() {
        static std::unique_ptr<ScoringServer> instance;
        return instance;
    }

    void SetUp() override {
        ASSERT_TRUE(server());
        // Each test drives on its own day, so its times follow the earlier test's.
        static int day = 0;
        origin_ = Clock::time_point(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1)) +
                  std::chrono::days(day++) + 8h;
        clock_ = VirtualClock::install(origin_);

        const auto& settings = server()->settings();
        auto login = std::make_shared<VynCoreVYNLoginVM>();
        const auto answer = await([&](auto done) {
            login->validateMerchantUserMerchantId(settings.merchantId, settings.merchantUserToken, *testing(),
                                                  false, done);
        });
        ASSERT_TRUE(answer.arrived);
        ASSERT_FALSE(answer.error) << describe(answer.error);
    }

    void TearDown() override {
        server()->clearFaults();
        Clock::install(nullptr);
    }

    static std::shared_ptr<VynCoreVYNEnvironment> testing() { return VynCoreVYNEnvironment::testing(); }

    struct Answer {
        bool arrived = false;
        ErrorPointer error;
    };

    // Starts a call with a completion of one error and runs the loop until it has answered.
    template <typename Start>
    static Answer await(Start start) {
        auto answer = std::make_shared<Answer>();
        start([answer](ErrorPointer error) {
            answer->arrived = true;
            answer->error = std::move(error);
        });
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return answer->arrived; }, kTimeout));
        return *answer;
    }

    // Records `rows` through the trip manager as the phone would: the trip starts a second before the first
    // row, each row's position is handed over at its second, and the trip stops a second after the last.
    // Returns the trip id and the epoch-millisecond time of every point written.
    std::pair<std::string, std::set<std::int64_t>> recordDrive(const std::vector<TraceRow>& rows) {
        const auto at = [&](std::int64_t seconds) {
            clock_->advanceTo(origin_ + std::chrono::seconds(seconds));
            return std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now().time_since_epoch())
                .count();
        };
        std::set<std::int64_t> times;
        times.insert(at(rows.front().seconds - 1));
        EXPECT_FALSE(await([&](auto done) { manager_->startTripEnvironment(testing(), false, done); }).error);
        const auto tripId = manager_->getOngoingTripId();
        EXPECT_TRUE(tripId);
        for (const auto& row : rows) {
            times.insert(at(row.seconds));
            manager_->onNewLocationLat(row.lat, row.lng);
            EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
        }
        times.insert(at(rows.back().seconds + 1));
        EXPECT_FALSE(
            await([&](auto done) { manager_->stopCurrentTripEnvironment(testing(), false, done); }).error);
        EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
        return {tripId.value_or(""), times};
    }

    // One run of the upload timer's call. Not arrived: nothing was pending.
    Answer uploadOnce() {
        auto answer = std::make_shared<Answer>();
        uploader_->uploadTripPointsNumberOfTripPoints(10, testing(), false, [answer](ErrorPointer error) {
            answer->arrived = true;
            answer->error = std::move(error);
        });
        EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
        return *answer;
    }

    // The server's copy of the trip, if it has one.
    static std::optional<StoredTrip> storedTrip(const std::string& id) {
        for (auto& trip : server()->trips()) {
            if (trip.id == id) {
                return std::move(trip);
            }
        }
        return std::nullopt;
    }

    Clock::time_point origin_;
    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<VynCoreVYNTripManager> manager_ = std::make_shared<VynCoreVYNTripManager>();
    std::shared_ptr<VynCoreVYNTripUploader> uploader_ = std::make_shared<VynCoreVYNTripUploader>();
};

TEST_F(EndToEndTest, RecordedDriveIsUploadedScoredShownAndRemoved) {
    const auto rows = drivingRows(readTrace("city-drive.csv"));
    ASSERT_GT(rows.size(), 100u);
    const auto [tripId, times] = recordDrive(rows);
    ASSERT_FALSE(tripId.empty());
    ASSERT_EQ(pendingTimes(tripId).size(), times.size());

    // The upload timer's call, until nothing is pending.
    int uploads = 0;
    for (; uploads < 200; ++uploads) {
        const auto answer = uploadOnce();
        if (!answer.arrived) {
            break;
        }
        ASSERT_FALSE(answer.error) << describe(answer.error);
    }
    EXPECT_EQ(uploads, static_cast<int>((times.size() + 9) / 10));
    EXPECT_TRUE(pendingTimes(tripId).empty());

    const auto stored = storedTrip(tripId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->startTime, *times.begin());
    EXPECT_EQ(stored->endTime, *times.rbegin());
    ASSERT_EQ(stored->locations.size(), rows.size());
    for (const auto& [time, point] : stored->locations) {
        EXPECT_TRUE(times.count(time)) << time;
    }

    // The past-trips list.
    auto tripVM = std::make_shared<VynCoreVYNTripVM>();
    ASSERT_FALSE(await([&](auto done) { tripVM->fetchListCarEnvironment(*testing(), false, done); }).error);
    const auto list = tripVM->listData();
    ASSERT_EQ(list->count(), 1u);
    const auto row = list->objectAtIndex(0);
    EXPECT_EQ(row->id(), tripId);
    EXPECT_EQ(row->isScored(), true);
    ASSERT_TRUE(row->driverScore());
    const int score = std::stoi(*row->driverScore());
    EXPECT_GT(score, 0);
    EXPECT_LT(score, 100);

    // The trip's alerts: the stretch on the elevated road and the two hard brakes.
    auto alertVM = std::make_shared<VynCoreVYNTripAlertVM>(tripId);
    ASSERT_FALSE(
        await([&](auto done) { alertVM->fetchAlertListCarEnvironment(*testing(), false, done); }).error);
    std::map<std::string, int> counts;
    for (const auto& alert : alertVM->filteredAlerts()) {
        ASSERT_TRUE(alert->type());
        ++counts[alert->type()->name()];
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"HARDBRAKING", 2}, {"OVERSPEEDING", 1}}));
    EXPECT_TRUE(alertVM->route() && !alertVM->route()->empty());
    EXPECT_EQ(alertVM->navHeader(), "All Alerts (3)");

    // The home reply.
    auto homeVM = std::make_shared<VynCoreVYNHomeVM>();
    const VynCoreVYNHomeVM::Dictionary version{{"version", 2}};
    ASSERT_FALSE(await([&](auto done) {
                     homeVM->fetchHomeDetailsCarEnvironment(testing(), version, version, false, done);
                 }).error);
    const auto tripScore = homeVM->tripScore();
    ASSERT_TRUE(tripScore);
    ASSERT_TRUE(tripScore->tripInfo());
    EXPECT_EQ(tripScore->tripInfo()->id(), tripId);
    EXPECT_EQ(tripScore->score(), score);
    std::map<std::string, int> overview;
    for (const auto& entry : tripScore->alerts().value_or(VynCoreVYNTripScoreVO::Alerts::value_type{})) {
        overview[entry->alertType()->name()] = entry->count();
    }
    EXPECT_EQ(overview,
              (std::map<std::string, int>{{"HARDBRAKING", 2}, {"OVERSPEEDING", 1}, {"RAPIDACC", 0}}));
    ASSERT_TRUE(homeVM->lifeTimeScore());
    EXPECT_EQ(homeVM->lifeTimeScore()->trips(), "1");

    // Removed, it is gone from the list and the home reply.
    ASSERT_FALSE(await([&](auto done) {
                     homeVM->removeTripTripId(tripId, VynCoreTripRemovalReason::someoneElseDriving(),
                                              testing(), false, done);
                 }).error);
    ASSERT_FALSE(await([&](auto done) { tripVM->fetchListCarEnvironment(*testing(), false, done); }).error);
    EXPECT_EQ(tripVM->listData()->count(), 0u);
    ASSERT_FALSE(await([&](auto done) {
                     homeVM->fetchHomeDetailsCarEnvironment(testing(), version, version, false, done);
                 }).error);
    EXPECT_FALSE(homeVM->tripScore());
    EXPECT_EQ(storedTrip(tripId)->removalReason, "SOMEONE_ELSE_DRIVING");
}

TEST_F(EndToEndTest, UploadsThroughRefusalsAndALostReplyDeliverEveryPointOnceAndDeleteOnlyListedOnes) {
    const auto requestsBefore = server()->requests().size();
    // Every third upload is refused; the second one is stored but its reply never comes.
    server()->addFault("POST /trips", RouteFault{.status = 503, .every = 3});
    server()->addFault("POST /trips", RouteFault{.dropConnection = true, .every = 2, .times = 1});
    const auto rows = drivingRows(readTrace("city-drive.csv"));
    ASSERT_GT(rows.size(), 150u);
    const auto [tripId, times] = recordDrive({rows.begin(), rows.begin() + 150});

    const auto storedTimes = [&] {
        std::set<std::int64_t> held;
        if (const auto trip = storedTrip(tripId)) {
            for (const auto& [time, count] : trip->receipts) {
                held.insert(time);
            }
        }
        return held;
    };
    int failures = 0;
    int rounds = 0;
    for (; rounds < 200; ++rounds) {
        const auto heldBefore = storedTimes();
        const auto answer = uploadOnce();
        if (!answer.arrived) {
            break;
        }
        const auto pending = pendingTimes(tripId);
        const auto held = storedTimes();
        // No point is gone from the phone unless the server has it.
        for (const auto time : times) {
            ASSERT_TRUE(pending.count(time) || held.count(time))
                << "point " << time << " lost in round " << rounds;
        }
        if (answer.error) {
            ++failures;
            // A failed upload deletes nothing it sent, even what the server did store.
            for (const auto time : held) {
                if (!heldBefore.count(time)) {
                    EXPECT_TRUE(pending.count(time)) << "point " << time << " deleted unacknowledged";
                }
            }
        }
    }
    ASSERT_LT(rounds, 200);

    EXPECT_TRUE(pendingTimes(tripId).empty());
    const auto stored = storedTrip(tripId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(storedTimes(), times);
    EXPECT_EQ(stored->locations.size(), 150u);
    EXPECT_EQ(stored->startTime, *times.begin());
    EXPECT_EQ(stored->endTime, *times.rbegin());

    int dropped = 0;
    int refused = 0;
    const auto requests = server()->requests();
    for (auto request = requests.begin() + static_cast<std::ptrdiff_t>(requestsBefore);
         request != requests.end(); ++request) {
        dropped += request->route == "POST /trips" && request->status == 0;
        refused += request->route == "POST /trips" && request->status == 503;
    }
    EXPECT_EQ(dropped, 1);
    EXPECT_GE(refused, 4);
    EXPECT_EQ(failures, dropped + refused);
    // The batch whose reply was lost came again: the server received it twice and kept it once.
    const auto twice = std::count_if(stored->receipts.begin(), stored->receipts.end(),
                                     [](const auto& entry) { return entry.second == 2; });
    EXPECT_EQ(twice, 10);

    // Removed through the trip list's view model, it leaves the list.
    auto tripVM = std::make_shared<VynCoreVYNTripVM>();
    ASSERT_FALSE(await([&](auto done) {
                     tripVM->removeTripTripId(tripId, *VynCoreTripRemovalReason::bus(), *testing(), false,
                                              done);
                 }).error);
    ASSERT_FALSE(await([&](auto done) { tripVM->fetchListCarEnvironment(*testing(), false, done); }).error);
    EXPECT_EQ(tripVM->listData()->count(), 0u);
}

}  // namespace
}  // namespace vyn::test
