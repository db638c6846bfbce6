/*
 * Runs the simulated phone for the tests and reads back what the framework left behind, in its
 * database and at the analytics service. The clock, the server and the framework's singletons
 * outlive a single test, so SetUp() records how many events and which trips already exist, and the
 * readers report only what came later. Analytics events wait in a client queue, so they are
 * drained before the server's list is read. Time passes by running the main loop, which is how
 * start-up, replay and draining make progress.
 */
#include "PhoneFixture.hpp"

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

#include "AnalyticsSuite/VYNSegmentsManager.hpp"
#include "Location/VYNLocationManager.hpp"
#include "SDK/VynSdkManager.hpp"
#include "Trip/AutoDetection/ZCoreMotionManager.hpp"
#include "VYNApp.hpp"
#include "analytics/SEGAnalytics.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/SandboxPaths.hpp"
#include "sim/DriveTrace.hpp"
#include "sim/TraceReplay.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UIDevice.hpp"

namespace vyn::test {
namespace {

// Limits how long a wait on the run loop may last, apart from the virtual time it is asked to
// cover, so a condition that is never met fails a test instead of hanging it.
constexpr auto kRealTimeout = std::chrono::seconds(120);

std::string storePath() {
    return (SandboxPaths::applicationSupportDirectory() / "databases" / "vyn.db").string();
}

// Runs `each` for every row of `sql` with `argument` bound to its one parameter (if it has one).
template <class Each>
void query(const std::string& sql, const std::string& argument, Each each) {
    // Before the framework has created its database the open fails and the query yields no rows,
    // which lets SetUp() take an empty baseline. SQLite can hand out a handle even on failure, so
    // it is closed here too.
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(storePath().c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(opened);
        return;
    }
    // Declared before the statement so that it is destroyed after it: sqlite3_close refuses to
    // close a connection that still has an unfinalized statement.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, &sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    // If preparing fails, for example because the table does not exist, the statement stays null.
    // SQLite then reports no parameters and the first step does not return a row, so the callback
    // is not run.
    sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
    if (sqlite3_bind_parameter_count(statement.get()) > 0) {
        // SQLite numbers parameters from 1. SQLITE_TRANSIENT makes it keep its own copy of the
        // text.
        sqlite3_bind_text(statement.get(), 1, argument.c_str(), -1, SQLITE_TRANSIENT);
    }
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        each(statement.get());
    }
}

// Copies the text, because SQLite's pointer is valid only until the next step. An SQL NULL becomes
// an empty string.
std::string textColumn(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

ScoringServer& PhoneFixture::server() {
    static ScoringServer instance;
    return instance;
}

void PhoneFixture::SetUpTestSuite() {
    // gtest calls this for each suite, but the static initializer runs once per process. A server
    // that failed to start is remembered, so every later suite fails here as well.
    static const bool started = [] {
        // The clock starts at 08:00 on 1 March 2024 and is installed before anything else can read
        // the time. The variables follow server().start() and must be set before the framework
        // first reads them.
        VirtualClock::install(Clock::time_point(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1)) + 8h);
        const bool serving = server().start();
        setenv("VYN_BASE_URL_TESTING", server().baseUrl().c_str(), 1);
        setenv("VYN_ANALYTICS_API_HOST", server().baseUrl().c_str(), 1);
        setenv("VYN_ANALYTICS_WRITE_KEY", "ios-write-key-for-tests", 1);
        return serving;
    }();
    ASSERT_TRUE(started);
}

void PhoneFixture::SetUp() {
    // The analytics client, so that every event of the test reaches the server.
    VYNSegmentsManager::shared().setupSDK();
    device().reset();
    device().location().seedLocation(CLLocation(kHome.latitude, kHome.longitude));
    UIDevice::current().resetForTesting();
    // The tests expect this level as "87.0%" in the trip messages.
    UIDevice::current().setSimulatedBattery(0.87f);
    UIApplication::shared().resetForTesting();
    // Must come before the drain: a fault left by the previous test could keep the queue from
    // emptying. The two baselines come last, so they include whatever the drain delivers.
    server().clearFaults();
    drainAnalytics();
    eventsBefore_ = server().analyticsEvents().size();
    tripsBefore_ = tripIdsInStore();
}

void PhoneFixture::TearDown() {
    // Leave the process as a phone at rest: no trip, nothing listening, no screen.
    VYNApp::shared()->stopTrip();
    ZCoreMotionManager::shared()->activityManager()->stopActivityUpdates();
    window_.reset();
    navigation_.reset();
    hostScreen_.reset();
    // Lets work still queued by the stopped trip and the released screens finish, so that its
    // events are drained here and not during the next test.
    RunLoop::main().runFor(1s, kRealTimeout);
    drainAnalytics();
}

void PhoneFixture::grantEverything() {
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::authorized);
}

void PhoneFixture::openHost() {
    hostScreen_ = std::make_shared<UIViewController>();
    navigation_ = std::make_shared<UINavigationController>(hostScreen_);
    window_ = std::make_shared<UIWindow>();
    window_->setRootViewController(navigation_);
    window_->makeKeyAndVisible();
}

void PhoneFixture::startFramework() {
    // A test may open the host itself first; its window is then kept.
    if (!window_) {
        openHost();
    }
    const auto& settings = server().settings();
    VynSdkManager::shared().configure(settings.merchantId, settings.merchantUserToken);
    VynSdkManager::shared().initilizeSDK(hostScreen_, [this](std::shared_ptr<VynCoreVYNError> error) {
        hostCompletionCalled_ = true;
        hostError_ = std::move(error);
    });
    // Right after openHost() the host's screen is on top, so a different top screen means the
    // framework has pushed one. The completion is the other way out.
    EXPECT_TRUE(RunLoop::main().runUntil(
        [&] { return hostCompletionCalled_ || topScreen() != hostScreen_.get(); }, kRealTimeout));
    RunLoop::main().runFor(1s, kRealTimeout);  // the push ends and the first screen has loaded
}

void PhoneFixture::replay(const std::string& traceName) {
    const auto loaded = DriveTrace::load(std::filesystem::path(VYN_TRACES_DIR) / traceName);
    ASSERT_TRUE(std::holds_alternative<DriveTrace>(loaded));
    const auto& trace = std::get<DriveTrace>(loaded);
    // The playback is held until the end of the function, as its final state is checked after the
    // run.
    const auto playback = TraceReplay::start(trace);
    const auto span =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(trace.duration()));
    // The trace's length in fractional seconds is converted to clock ticks; the extra 2 s leave
    // room for the last samples to be handled.
    ASSERT_TRUE(RunLoop::main().runFor(span + 2s, kRealTimeout));
    EXPECT_TRUE(playback->isFinished());
}

void PhoneFixture::drainAnalytics() {
    const auto analytics = SEGAnalytics::sharedAnalytics();
    if (!analytics) {
        return;
    }
    // One flush may not empty the queue, so up to 50 rounds are made, each waiting for the flush
    // to end. What is still queued then fails the test.
    for (int attempt = 0; attempt < 50 && analytics->queuedEventCount() > 0; ++attempt) {
        analytics->flush();
        RunLoop::main().runUntil([&] { return !analytics->isFlushing(); }, kRealTimeout);
    }
    EXPECT_EQ(analytics->queuedEventCount(), 0u);
}

std::vector<std::string> PhoneFixture::eventsSinceStart() {
    drainAnalytics();
    auto events = server().analyticsEvents();
    // The server's list covers the whole process: with 40 events before the test and 43 now, the
    // last three are returned. The min keeps the start inside the list should it be shorter than
    // the baseline.
    return {events.begin() + static_cast<std::ptrdiff_t>(std::min(eventsBefore_, events.size())),
            events.end()};
}

std::vector<std::string> PhoneFixture::eventMessages() {
    std::vector<std::string> messages;
    for (const auto& event : eventsSinceStart()) {
        const auto parsed = nlohmann::json::parse(event);
        messages.push_back(parsed["properties"]["message"].get<std::string>());
    }
    return messages;
}

std::vector<std::string> PhoneFixture::tripIdsInStore() {
    std::vector<std::string> ids;
    query("SELECT id FROM trip ORDER BY rowid", "",
          [&](sqlite3_stmt* row) { ids.push_back(textColumn(row, 0)); });
    return ids;
}

std::vector<std::string> PhoneFixture::newTripIds() const {
    auto ids = tripIdsInStore();
    // Removes the trips known at SetUp() and keeps insertion order for the rest.
    std::erase_if(ids, [&](const std::string& id) {
        return std::find(tripsBefore_.begin(), tripsBefore_.end(), id) != tripsBefore_.end();
    });
    return ids;
}

std::vector<StoredPoint> PhoneFixture::pointsOf(const std::string& tripId) {
    std::vector<StoredPoint> points;
    // Tests read the first and last points as the trip's start and end, so the order matters.
    query("SELECT eventType, lat, lon FROM tripPoint WHERE trip_id = ? ORDER BY id", tripId,
          [&](sqlite3_stmt* row) {
              points.push_back(
                  {textColumn(row, 0), sqlite3_column_double(row, 1), sqlite3_column_double(row, 2)});
          });
    return points;
}

std::size_t PhoneFixture::pendingPointCount() {
    std::size_t count = 0;
    query("SELECT COUNT(*) FROM tripPoint", "",
          [&](sqlite3_stmt* row) { count = sqlite3_column_int64(row, 0); });
    return count;
}

std::shared_ptr<CLCircularRegion> PhoneFixture::homeRegion() const {
    for (const auto& region : VYNLocationManager::shared()->platformManager()->monitoredRegions()) {
        // Other regions, such as a host app's own, are passed over. The result is null if none is
        // called "home" or if that one is not circular.
        if (region->identifier() == "home") {
            return std::dynamic_pointer_cast<CLCircularRegion>(region);
        }
    }
    return nullptr;
}

}  // namespace vyn::test
