#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AppWalk.hpp"
#include "HostOptions.hpp"
#include "ProcessUsage.hpp"
#include "Progress.hpp"
#include "ScreenTour.hpp"
#include "TripLedger.hpp"
#include "TripScores.hpp"
#include "server/ScoringServer.hpp"
#include "sim/DriveTrace.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {

// One run of the sample host: a car-rental app that embeds the framework, started on a simulated phone
// against a scoring server, with a drive trace replayed through the phone's sensors, the uploads let run to
// the end, and every screen written to PNG with a summary beside them. Runs once per process: the framework
// keeps its singletons for the life of the process.
class DemoRun {
public:
    // Exit statuses.
    static constexpr int kOk = 0;
    static constexpr int kBadTrace = 3;
    static constexpr int kServerFailed = 4;
    static constexpr int kUploadsIncomplete = 5;
    static constexpr int kOutputFailed = 6;

    DemoRun(HostOptions options, std::ostream& out, std::ostream& errors, Progress::Style progress);
    ~DemoRun();
    DemoRun(const DemoRun&) = delete;
    DemoRun& operator=(const DemoRun&) = delete;

    int run();

private:
    int fail(int status, const std::string& message);
    bool prepareOutput();
    bool startServer();
    // Opens the app on a phone already where the trace begins: the driver opened it there.
    void openApp(const DriveTrace& trace);
    // The host's way into the driver score; `shown` says where in the run it is.
    std::optional<std::string> startFramework(const std::string& shown);
    bool grantPermissions();
    // The driver leaves the framework's screens for the host's own and puts the phone away.
    void leaveForTheDrive();
    void replay(const DriveTrace& trace);
    void letUploadsFinish();
    // Back to the app after the drive, and into the driver score again as at launch.
    std::optional<std::string> comeBackAfterTheDrive();
    void visitScreens();
    // The summary and the last lines printed; the run's exit status.
    int writeReport(const DriveTrace& trace);
    TripScores scoresOf(const std::vector<TripLedger::Trip>& trips);
    std::map<std::string, int> diagnosticEvents();
    void sayHowTimesAreReplayed(const DriveTrace& trace);
    // The run's figures after `report`; nothing, or what failed.
    std::optional<std::string> writeSummary(const DriveTrace& trace, const std::string& report);
    std::string summaryDetails(const DriveTrace& trace, const std::map<std::string, int>& events);

    HostOptions options_;
    std::ostream& out_;
    std::ostream& errors_;
    Progress progress_;
    ProcessUsage usage_;
    // The diagnostic events the in-process server received, by kind; filled on the server's threads.
    std::mutex eventKindsMutex_;
    std::map<std::string, int> eventKinds_;
    std::unique_ptr<ScoringServer> server_;
    std::string serverUrl_;
    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<UINavigationController> navigation_;
    std::shared_ptr<UIViewController> hostScreen_;
    std::unique_ptr<TripLedger> ledger_;
    std::shared_ptr<NSObject> pointWritten_;
    std::string timesNote_;
    std::unique_ptr<ScreenTour> tour_;
    std::unique_ptr<AppWalk> walk_;
    // Main-thread CPU time of the replay and the uploads, less the host's own reading of the store.
    double frameworkCpuSeconds_ = 0;
    double ledgerCpuSeconds_ = 0;
    // The replay and the uploads alone, before any screen is drawn.
    double driveWallSeconds_ = 0;
    double driveCpuSeconds_ = 0;
    double drivePeakMegabytes_ = 0;
};

}  // namespace vyn
