// The recorder a crash trial kills: it records locations into the trip store of the sandbox (VYN_HOME), runs
// an upload every few points, and says on standard output how far it got, one line a step:
//   "opening", "open"              before and after the store's first statement (creation, schema, WAL)
//   "point <index>"                a location stored without a logged failure
//   "upload", "uploaded"           before an upload and after it has marked and deleted what was listed
// Usage: trip_recorder <base-url> <first point index> <number of points>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "database/DatabaseDriver.hpp"
#include "database/VynDb.hpp"
#include "dispatch/RunLoop.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "shared/trip/crash/CrashPoint.hpp"
#include "trip/VYNTripManager.hpp"
#include "trip/uploader/VYNTripUploader.hpp"

namespace {

using namespace vyn;

constexpr int kPointsPerUpload = 5;

// Unbuffered, so that what the trial reads is exactly what happened before the kill.
void say(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        _exit(3);
    }
}

void uploadOnce(VYNTripUploader& uploader) {
    say("upload");
    bool done = false;
    uploader.uploadTripPoints(10, VYNEnvironment::TESTING, false, [&](auto) { done = true; });
    // The completion runs before the markings and the deletion: wait until the upload is no longer in flight.
    RunLoop::main().runUntil([&] { return done && !uploader.isUploadInFlight(); }, std::chrono::seconds(30));
    RunLoop::main().runUntilIdle();
    say("uploaded");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: trip_recorder <base-url> <first point index> <number of points>\n");
        return 2;
    }
    setBaseUrl(VYNEnvironment::TESTING, argv[1]);
    const int first = std::stoi(argv[2]);
    const int count = std::stoi(argv[3]);
    auto failures = std::make_shared<CapturingLogSink>();
    Logger::addSink(failures);
    Logger::setMinimumLevel(LogLevel::error);

    say("opening");
    auto db = std::make_shared<VynDb>(databaseDriver());
    auto repository = std::make_shared<VYNTripRepository>(db);
    VYNTripManager manager(repository);
    manager.startTrip(VYNEnvironment::TESTING, false, {});
    RunLoop::main().runUntilIdle();
    if (!failures->lines().empty()) {
        return 1;
    }
    say("open");
    // Uploads log their failures too (the server drops replies on purpose): only a store write's count.
    VYNTripUploader uploader(std::make_shared<VYNTripRepository>(db));
    for (int index = first; index < first + count; ++index) {
        const auto failuresBefore = failures->lines().size();
        manager.onNewLocation(test::crashPointLatitude(index), test::kCrashPointLongitude);
        RunLoop::main().runUntilIdle();
        if (failures->lines().size() != failuresBefore) {
            return 1;
        }
        say("point " + std::to_string(index));
        if ((index + 1) % kPointsPerUpload == 0) {
            uploadOnce(uploader);
        }
    }
    manager.stopCurrentTrip(VYNEnvironment::TESTING, false, {});
    RunLoop::main().runUntilIdle();
    // Ends as abruptly as a kill would: the process-wide state of the HTTP and TLS libraries is not torn
    // down.
    _exit(0);
}
