/*
 * Plays a recorded drive through the framework in a simulated app and turns the outcome into a
 * summary, screenshots and an exit status. run() sets the order: output directory and clock first,
 * then server, app and framework start, then the drive in the background, the wait for uploads,
 * the return to the app, the tour of screens and the report. The run loop is pumped in short
 * steps, and between them a ledger samples the points that the framework records and uploads.
 * Later phases lean on what earlier ones left in the members, so the steps cannot be swapped
 * freely. A step that fails ends the run through fail(), which gives each kind of failure its own
 * status.
 */
#include "DemoRun.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "Formatting.hpp"
#include "SDK/VynSdkManager.hpp"
#include "ScreenTour.hpp"
#include "TextFile.hpp"
#include "TripReport.hpp"
#include "TripScores.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/SandboxPaths.hpp"
#include "sim/SimulatedDevice.hpp"
#include "sim/TraceReplay.hpp"
#include "uikit/UIAlertController.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;

// Real time a step may take before the host gives up on it (an HTTP exchange that never ends).
constexpr auto kRealTimeout = std::chrono::seconds(120);
// The virtual clock starts at a fixed morning, so runs are alike.
const auto kVirtualStart = Clock::time_point(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1)) + 8h;
// Uploads that make no headway for this long (on the run's clock) are given up.
constexpr auto kUploadPatience = std::chrono::minutes(10);

// CPU seconds used so far by the calling thread alone, so time spent waiting adds nothing. Only
// the difference between two readings on the same thread means anything: 2 s and 500,000,000 ns
// read as 2.5.
double threadCpu() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Cuts the time to whole milliseconds since the epoch, which is what utcTime() takes; the text
// shows whole seconds.
std::string formatTime(Clock::time_point time) {
    return utcTime(std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count(),
                   "%Y-%m-%d %H:%M:%S UTC");
}

// Messages that differ only in their figures (positions, counts) are one kind of event.
std::string eventKind(const std::string& message) {
    std::string kind;
    for (std::size_t i = 0; i < message.size(); ++i) {
        // The cast matters for bytes above 127, as in UTF-8 text: isdigit() is undefined for a
        // negative char.
        const bool digit = std::isdigit(static_cast<unsigned char>(message[i])) != 0;
        // The last character written doubles as the state: a '#' at the end means a figure is
        // still being swallowed. A '#' in the message itself counts too, so "trip #12" and "trip
        // 12" become "trip #" alike.
        const bool inFigure = !kind.empty() && kind.back() == '#';
        // A dot belongs to the figure only when a digit follows it: "12.5 m" becomes "# m", while
        // "stop 12." becomes "stop #." and keeps its full stop.
        if (digit || (inFigure && message[i] == '.' && i + 1 < message.size() &&
                      std::isdigit(static_cast<unsigned char>(message[i + 1])) != 0)) {
            if (!inFigure) {
                kind += '#';
            }
            continue;
        }
        kind += message[i];
    }
    return kind;
}

// The trace at `speed` times its pace.
DriveTrace quickened(const DriveTrace& trace, double speed) {
    // Works on a copy, so the caller's trace keeps its own times. At speed 4 a fix at 60 s moves
    // to 15 s; positions are not touched. The speed has to be above zero, as it divides.
    auto rows = trace.rows();
    for (auto& row : rows) {
        row.t_s /= speed;
    }
    return DriveTrace(std::move(rows));
}

}  // namespace

DemoRun::DemoRun(HostOptions options, std::ostream& out, std::ostream& errors, Progress::Style progress)
    : options_(std::move(options)), out_(out), errors_(errors), progress_(out, progress) {}

// Takes things down while the members still exist. The observer goes first because its callback
// samples ledger_ through this object, and the server is stopped here because its analytics sink
// writes into the event tally.
DemoRun::~DemoRun() {
    if (pointWritten_) {
        NotificationCenter::defaultCenter().removeObserver(pointWritten_);
    }
    window_.reset();
    navigation_.reset();
    hostScreen_.reset();
    if (server_) {
        server_->stop();
    }
}

// Ends a progress bar that may still be open, so the message starts on its own line, and hands the
// status back so that callers can write "return fail(...)".
int DemoRun::fail(int status, const std::string& message) {
    progress_.endBar();
    errors_ << "vyn-host: " << message << '\n';
    return status;
}

int DemoRun::run() {
    // The framework's own log stays quiet unless asked for: the person watching reads the phases.
    setenv("VYN_LOG_LEVEL", "w", 0);
    const auto loaded = DriveTrace::load(options_.trace);
    if (const auto* error = std::get_if<DriveTrace::Error>(&loaded)) {
        // The line number is added only when the error has one, giving "trace.csv:12: reason"; an
        // error about the whole file has none.
        const auto where = error->line > 0 ? ":" + std::to_string(error->line) : std::string();
        return fail(kBadTrace, options_.trace.string() + where + ": " + error->reason + "; nothing replayed");
    }
    const auto& trace = std::get<DriveTrace>(loaded);
    progress_.phase("trace: " + options_.trace.string() + " (" + std::to_string(trace.rows().size()) +
                    " fixes, " + fixed(trace.duration() / 60, 1) + " min)");
    if (!prepareOutput()) {
        return fail(kOutputFailed, "cannot write to " + options_.out.string());
    }
    // Has to come before anything that reads the time: the note about the replayed times, just
    // below, already takes its start from this clock.
    if (!options_.realtime) {
        VirtualClock::install(kVirtualStart);
    }
    sayHowTimesAreReplayed(trace);
    if (!startServer()) {
        return fail(kServerFailed, "cannot start the scoring-server stand-in on 127.0.0.1");
    }
    // Builds the host screen, the navigation stack, the ledger and the walk that the steps from
    // here on use without checking for null.
    openApp(trace);
    if (const auto problem = startFramework("framework: merchant user validated, first screen shown")) {
        return fail(kServerFailed, *problem);
    }
    if (!grantPermissions()) {
        return fail(kServerFailed, "the home screen did not come up after the permissions were granted");
    }
    leaveForTheDrive();
    // Starts measuring here, so the drive's figures take in the replay and the wait for uploads
    // but not the launch.
    const ProcessUsage drive;
    // The speed option applies to the system clock only. The report further down still gets the
    // trace at its original pace.
    replay(options_.realtime ? quickened(trace, options_.speed) : trace);
    letUploadsFinish();
    // Read before the app is opened again, so that the second launch and the tour of screens stay
    // out of the drive's figures.
    driveWallSeconds_ = drive.wallSeconds();
    driveCpuSeconds_ = drive.cpuSeconds();
    drivePeakMegabytes_ = drive.peakResidentMegabytes();
    if (const auto problem = comeBackAfterTheDrive()) {
        return fail(kServerFailed, *problem);
    }
    // Comes before the report, which prints the texts, the trip count, the captures and the
    // detours gathered on this tour.
    visitScreens();
    return writeReport(trace);
}

int DemoRun::writeReport(const DriveTrace& trace) {
    const auto trips = ledger_->trips();
    const auto events = diagnosticEvents();
    // With an external server there is no tally of events, so the report gets a null pointer
    // rather than an empty map that would read as "no events".
    const auto report = TripReport(trips, scoresOf(trips)).text(trace, server_ ? &events : nullptr);
    const auto summary = options_.out / "summary.txt";
    if (const auto problem = TextFile::write(summary, report + summaryDetails(trace, events))) {
        return fail(kOutputFailed, summary.string() + ": " + *problem);
    }
    progress_.phase("wrote " + summary.string() + ", which begins:");
    out_ << report << std::flush;
    // Checked after the summary is written, so an incomplete upload still leaves a full report
    // behind. The first trip with points left decides the message and the status.
    for (const auto& trip : trips) {
        if (trip.pending > 0) {
            return fail(kUploadsIncomplete, "trip " + trip.id + ": " + std::to_string(trip.pending) + " of " +
                                                std::to_string(trip.recorded) + " points not uploaded");
        }
    }
    return kOk;
}

// Asks the server only when there are trips. A failed fetch is mentioned in the progress and does
// not end the run; the report is then made with the scores object as it stands.
TripScores DemoRun::scoresOf(const std::vector<TripLedger::Trip>& trips) {
    TripScores scores;
    std::vector<std::string> ids;
    for (const auto& trip : trips) {
        ids.push_back(trip.id);
    }
    if (!trips.empty() && !scores.fetch(ids)) {
        progress_.phase("scores: the server's trip list did not come");
    }
    return scores;
}

bool DemoRun::prepareOutput() {
    std::error_code failed;
    // Made absolute once and stored back, so every later use of options_.out means the same place.
    const auto out = std::filesystem::absolute(options_.out, failed);
    if (failed) {
        return false;
    }
    options_.out = out;
    // A second run replaces the first: its screens, its summary and its app sandbox.
    std::filesystem::remove_all(out / "screens", failed);
    std::filesystem::remove_all(out / "sandbox", failed);
    std::filesystem::remove(out / "summary.txt", failed);
    std::filesystem::create_directories(out / "screens", failed);
    std::filesystem::create_directories(out / "sandbox", failed);
    if (failed) {
        return false;
    }
    // The final 1 replaces a VYN_HOME already in the environment, which keeps this run off another
    // sandbox.
    setenv("VYN_HOME", (out / "sandbox").c_str(), 1);
    return true;
}

bool DemoRun::startServer() {
    if (options_.serverUrl) {
        serverUrl_ = *options_.serverUrl;
    } else {
        ServerSettings settings;
        // A long drive sends thousands of events: they are tallied as they come rather than kept.
        settings.analyticsSink = [this](const nlohmann::ordered_json& event) {
            // An event without a properties object or without a message is still counted, under
            // the empty kind.
            const auto properties = event.find("properties");
            const auto message = properties != event.end() && properties->is_object()
                                     ? properties->value("message", std::string())
                                     : std::string();
            // Pairs with the lock in diagnosticEvents(), which copies the map; the tally must not
            // be touched outside this mutex.
            std::lock_guard lock(eventKindsMutex_);
            ++eventKinds_[eventKind(message)];
        };
        server_ = std::make_unique<ScoringServer>(std::move(settings));
        if (!server_->start()) {
            return false;
        }
        serverUrl_ = server_->baseUrl();
    }
    // The framework's settings: scoring server, reverse geocoding and analytics all go to the one server.
    for (const char* setting :
         {"VYN_BASE_URL_TESTING", "VYN_BASE_URL_PRODUCTION", "VYN_MAPS_BASE_URL", "VYN_ANALYTICS_API_HOST"}) {
        // Overwrites inherited values, so that none of the four services is left pointing at
        // another host. The two keys below use 0 instead and keep a value the user has set.
        setenv(setting, serverUrl_.c_str(), 1);
    }
    setenv("VYN_ANALYTICS_WRITE_KEY", "vyn-host-demo", 0);
    setenv("VYN_MAPS_API_KEY", "vyn-host-demo", 0);
    progress_.phase("server: " + serverUrl_ + (server_ ? " (in-process stand-in)" : ""));
    return true;
}

void DemoRun::openApp(const DriveTrace& trace) {
    auto& device = SimulatedDevice::shared();
    // Clears the shared device before the location and policies are set, so nothing carries over
    // from earlier use in this process.
    device.reset();
    // Puts the device where the drive begins, so the app does not start somewhere else and jump to
    // the first fix. An empty trace leaves the location unseeded.
    if (!trace.rows().empty()) {
        const auto& first = trace.rows().front();
        device.location().seedLocation(CLLocation(first.lat, first.lng));
    }
    device.setLocationPolicy(LocationPermissionPolicy::grant());
    device.setMotionPolicy(PermissionPolicy::grant());
    device.setNotificationPolicy(PermissionPolicy::grant());
    hostScreen_ = std::make_shared<UIViewController>();
    navigation_ = std::make_shared<UINavigationController>(hostScreen_);
    window_ = std::make_shared<UIWindow>();
    window_->setRootViewController(navigation_);
    window_->makeKeyAndVisible();
    tour_ = std::make_unique<ScreenTour>(window_, options_.out / "screens");
    walk_ = std::make_unique<AppWalk>(window_, navigation_, hostScreen_);
    ZFontLoader::loadAllFonts();
    ledger_ =
        std::make_unique<TripLedger>(SandboxPaths::applicationSupportDirectory() / "databases" / "vyn.db");
    // A point can be written and uploaded within one virtual instant, between two of the replay's looks; the
    // framework posts "dataPosted" right after it writes a fix, before any upload can take the fix away.
    pointWritten_ = NotificationCenter::defaultCenter().addObserver(
        "dataPosted", nullptr, nullptr, [this](const Notification&) {
            // The time spent sampling is added up separately, because it is the host's own cost
            // and is later taken off the framework's CPU time.
            const double before = threadCpu();
            ledger_->sample();
            ledgerCpuSeconds_ += threadCpu() - before;
        });
}

// Used at launch and again after the drive; returns nothing on success and the message for the
// user otherwise. Success is recognised by a screen other than the host's being on top, so the
// host screen has to be on top when this is called; leaveForTheDrive() sees to that for the second
// call.
std::optional<std::string> DemoRun::startFramework(const std::string& shown) {
    const ServerSettings defaults;
    // Without options of the user's own, the identity comes from a fresh ServerSettings.
    // startServer() changes only the sink in its settings, so the in-process server holds the same
    // values.
    VynSdkManager::shared().configure(options_.merchantId.value_or(defaults.merchantId),
                                      options_.token.value_or(defaults.merchantUserToken));
    // Shared with the callback rather than captured by reference: after a timeout this function
    // returns, and an answer that comes later must still have somewhere to write.
    auto failure = std::make_shared<std::optional<std::string>>();
    VynSdkManager::shared().initilizeSDK(hostScreen_, [failure](std::shared_ptr<VynCoreVYNError> error) {
        *failure = error ? error->description() : "no reason given";
    });
    const bool answered = RunLoop::main().runUntil(
        [&] { return failure->has_value() || navigation_->topViewController() != hostScreen_.get(); },
        kRealTimeout);
    // Looked at before the timeout, so a reason given by the framework wins over the general "no
    // answer". A null error counts as a failure too, with a stock text.
    if (failure->has_value()) {
        return "the framework could not start against " + serverUrl_ + ": " + **failure;
    }
    if (!answered) {
        return "no answer from the scoring server at " + serverUrl_;
    }
    progress_.phase(shown);
    return std::nullopt;
}

// Answers the prompts as a user would, and judges the outcome by whether the home screen exists in
// the end, not by how many prompts were met.
bool DemoRun::grantPermissions() {
    RunLoop::main().runFor(1s, kRealTimeout);
    // With nothing presented, or something other than an alert, the cast gives null and the step
    // is skipped.
    if (const auto alert =
            std::dynamic_pointer_cast<UIAlertController>(hostScreen_->presentedViewController())) {
        UserEvents::chooseAlertAction(*alert, "OK");
    }
    // The top screen is looked up anew on each round, since a tap may replace it. Three taps are
    // the limit, so a permission screen that never goes away cannot hold the run; the check for
    // the home screen then fails.
    for (int taps = 0; taps < 3; ++taps) {
        auto* permission = dynamic_cast<RUKPermissionVC*>(navigation_->topViewController());
        if (permission == nullptr) {
            break;
        }
        if (taps == 0) {
            tour_->capture("permission");
        }
        UserEvents::tap(*permission->permissionButton());
        RunLoop::main().runFor(2s, kRealTimeout);
    }
    if (walk_->homeScreen() == nullptr) {
        return false;
    }
    progress_.phase("permissions: motion and location (always) granted, home screen shown");
    return true;
}

void DemoRun::leaveForTheDrive() {
    // Leaves the host screen on top, which the second startFramework() needs to tell that a new
    // screen has come up. The second of run loop time lets the change settle before the app goes
    // to the background.
    navigation_->popToViewController(hostScreen_.get(), true);
    RunLoop::main().runFor(1s, kRealTimeout);
    UserEvents::sendToBackground();
}

std::optional<std::string> DemoRun::comeBackAfterTheDrive() {
    UserEvents::bringToForeground();
    // The host's way into the driver score, as at launch: a new home screen, which fetches what the server
    // made of the drive.
    if (auto problem =
            startFramework("framework: back in the app after the drive, merchant user validated again")) {
        return problem;
    }
    // Gives the new home screen time to fetch and show its data before the tour reads it.
    RunLoop::main().runFor(2s, kRealTimeout);
    if (walk_->homeScreen() == nullptr) {
        return std::string("the home screen did not come back after the drive");
    }
    progress_.phase("home: opened again after the drive");
    return std::nullopt;
}

void DemoRun::replay(const DriveTrace& trace) {
    progress_.phase(std::string("replay: ") + std::to_string(trace.rows().size()) + " fixes on the " +
                    (options_.realtime ? "system" : "virtual") + " clock");
    const double cpuStart = threadCpu();
    const auto playback = TraceReplay::start(trace);
    // Moves on in one-second steps so the ledger looks at the points often and the progress bar
    // keeps up. If the loop gives up on real time, the replay stops early and the run goes on with
    // what was recorded.
    while (!playback->isFinished()) {
        if (!RunLoop::main().runFor(1s, kRealTimeout)) {
            break;
        }
        const double before = threadCpu();
        ledger_->sample();
        ledgerCpuSeconds_ += threadCpu() - before;
        progress_.advance("replay", playback->stepsRun(), trace.rows().size());
    }
    // Lets work set off by the last fixes finish before the trips are counted.
    RunLoop::main().runFor(2s, kRealTimeout);
    // This span still holds the ledger's sampling; letUploadsFinish() subtracts that for both
    // phases, so the total is right only after both have run.
    frameworkCpuSeconds_ += threadCpu() - cpuStart;
    std::size_t recorded = 0;
    const auto trips = ledger_->trips();
    for (const auto& trip : trips) {
        recorded += trip.recorded;
    }
    progress_.phase("replay: done, " + std::to_string(trips.size()) + " trip(s) detected, " +
                    std::to_string(recorded) + " points recorded");
}

void DemoRun::letUploadsFinish() {
    const double cpuStart = threadCpu();
    auto pending = ledger_->pendingPoints();
    // The backlog at the start is kept as the full length of the progress bar.
    const auto total = pending;
    std::size_t recordedSoFar = 0;
    for (const auto& trip : ledger_->trips()) {
        recordedSoFar += trip.recorded;
    }
    // The counts are unsigned and come from separate looks at the ledger, so the min() keeps the
    // difference from wrapping: 100 recorded and 120 pending give 0, not a huge number.
    progress_.phase("uploads: " + std::to_string(recordedSoFar - std::min(recordedSoFar, pending)) + " of " +
                    std::to_string(recordedSoFar) + " points recorded were uploaded during the drive, " +
                    std::to_string(pending) + " to go");
    auto lastHeadway = Clock::currentTime();
    // The patience runs from the last headway, not from the start. A backlog falling from 300 to
    // 280 restarts the ten minutes; one stuck at 280 ends the wait when they are over.
    while (pending > 0 && Clock::currentTime() - lastHeadway < kUploadPatience) {
        if (!RunLoop::main().runFor(5s, kRealTimeout)) {
            break;
        }
        const double before = threadCpu();
        ledger_->sample();
        const auto now = ledger_->pendingPoints();
        ledgerCpuSeconds_ += threadCpu() - before;
        if (now < pending) {
            lastHeadway = Clock::currentTime();
        }
        // Stored even when the count has grown, so headway is measured against the latest look and
        // not the lowest one.
        pending = now;
        // Points written meanwhile can lift the backlog above its starting size; the min() then
        // shows 0 instead of wrapping.
        progress_.advance("uploads", total - std::min(total, pending), total);
    }
    // Takes off the ledger's running total, which covers the replay as well as this phase.
    // Subtracting it in replay() too would count that part twice.
    frameworkCpuSeconds_ += threadCpu() - cpuStart - ledgerCpuSeconds_;
    std::size_t recorded = 0;
    std::size_t uploaded = 0;
    for (const auto& trip : ledger_->trips()) {
        recorded += trip.recorded;
        uploaded += trip.uploaded();
    }
    progress_.phase("uploads: " + std::to_string(uploaded) + " of " + std::to_string(recorded) +
                    " points uploaded, " + std::to_string(pending) + " left");
}

void DemoRun::visitScreens() {
    // Runs the stops of the walk; the walk's texts, trip count and detours and the tour's captured
    // and skipped names are complete only after this.
    tour_->visit(walk_->tour());
    walk_->returnHome();
    walk_->tapText("Trip score");
    tour_->writeIndex();
    std::string line = "screens: " + std::to_string(tour_->captured().size()) + " written";
    if (!tour_->skipped().empty()) {
        line += ", not reached:";
        for (const auto& name : tour_->skipped()) {
            line += " " + name;
        }
    }
    progress_.phase(line);
    for (const auto& detour : walk_->detours()) {
        progress_.phase("screens: " + detour);
    }
}

std::map<std::string, int> DemoRun::diagnosticEvents() {
    if (!server_) {
        return {};
    }
    // The analytics client sends its queue every 30 s.
    RunLoop::main().runFor(35s, kRealTimeout);
    RunLoop::main().runUntilIdle(kRealTimeout);
    std::lock_guard lock(eventKindsMutex_);
    return eventKinds_;
}

// Builds the note once and keeps it, so the progress output and the summary say the same. On the
// virtual clock it has to run before time moves on, or the start it names would not be 08:00.
void DemoRun::sayHowTimesAreReplayed(const DriveTrace& trace) {
    const auto first = trace.rows().empty() ? 0.0 : trace.rows().front().t_s;
    const auto clock = options_.realtime ? "the system clock, from now"
                                         : "the virtual clock, from " + formatTime(Clock::currentTime());
    timesNote_ = "times: the trace's times (its first fix at t_s " + fixed(first, 1) +
                 " s; the format holds no date) are moved onto " + clock +
                 "; the trips' times below are on that clock";
    progress_.phase(timesNote_);
}

std::string DemoRun::summaryDetails(const DriveTrace& trace, const std::map<std::string, int>& events) {
    std::ostringstream summary;
    summary << "\ntrace: " << options_.trace.string() << " (" << trace.rows().size() << " fixes, "
            << fixed(trace.duration() / 60, 1) << " min)\n";
    summary << timesNote_ << '\n';
    summary << "server: " << serverUrl_ << (server_ ? " (in-process stand-in)" : "") << "\n";
    const auto& homeTexts = walk_->homeTexts();
    summary << "\nhome screen shows:" << (homeTexts.empty() ? " (no text)" : "") << '\n';
    for (const auto& text : homeTexts) {
        summary << "  " << text << '\n';
    }
    summary << "\npast trips listed: " << walk_->pastTripsListed() << '\n';
    int eventCount = 0;
    // The heading gives the total of all kinds, so it is summed before the list is printed. With
    // an external server the map is empty and the heading says where the events went.
    for (const auto& [kind, count] : events) {
        eventCount += count;
    }
    summary << "\ndiagnostic events the framework sent about its trip sensing (to the analytics service; by "
               "kind, a figure in a message shown as #): "
            << (server_ ? std::to_string(eventCount) : "(sent to the external server)") << '\n';
    for (const auto& [kind, count] : events) {
        summary << "  " << std::setw(5) << count << " x " << kind << '\n';
    }
    summary << "\nscreens:";
    for (const auto& name : tour_->captured()) {
        summary << ' ' << name;
    }
    for (const auto& detour : walk_->detours()) {
        summary << "\n  " << detour;
    }
    double drivenHours = 0;
    for (const auto& trip : ledger_->trips()) {
        // Trip times are in milliseconds, and 3.6e6 of them make an hour: a trip of 1,800,000 ms
        // adds 0.5.
        drivenHours += static_cast<double>(trip.end - trip.start) / 3.6e6;
    }
    summary << "\n\ndrive and uploads: wall time " << fixed(driveWallSeconds_, 2) << " s, CPU time "
            << fixed(driveCpuSeconds_, 2) << " s, peak memory " << fixed(drivePeakMegabytes_, 1) << " MB\n";
    summary << "wall time: " << fixed(usage_.wallSeconds(), 2) << " s\n";
    summary << "CPU time: " << fixed(usage_.cpuSeconds(), 2) << " s\n";
    summary << "peak memory: " << fixed(ProcessUsage::processPeakResidentMegabytes(), 1) << " MB\n";
    // The framework's CPU time, without the ledger's share, over the hours of the detected trips:
    // 0.9 s over 0.5 h gives 1.800 s. With no trips the hours are zero and a text stands in for
    // the division.
    summary << "framework CPU per driving hour: "
            << (drivenHours > 0 ? fixed(frameworkCpuSeconds_ / drivenHours, 3) + " s"
                                : std::string("(no driving)"))
            << '\n';
    return summary.str();
}

}  // namespace vyn
