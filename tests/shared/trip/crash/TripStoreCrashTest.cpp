#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "dispatch/RunLoop.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "shared/database/StoreFile.hpp"
#include "trip/VYNTripManager.hpp"

namespace vyn {
namespace {

constexpr int kPoints = 5000;

double latitudeOf(int index) {
    return 40.0 + index * 1e-5;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool readAll(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = ::read(fd, bytes, size);
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// The child: records one trip through the manager and acknowledges on `fd` each point whose insert has
// returned without a logged failure (-1 when one failed).
[[noreturn]] void recordTrip(const test::StoreFile& file, int fd) {
    auto failures = std::make_shared<CapturingLogSink>();
    Logger::addSink(failures);
    Logger::setMinimumLevel(LogLevel::error);
    VYNTripManager manager(std::make_shared<VYNTripRepository>(file.db()));
    manager.startTrip(VYNEnvironment::TESTING, false, {});
    RunLoop::main().runUntilIdle();
    const std::string id = *manager.getOngoingTripId();
    writeAll(fd, id.data(), id.size());
    for (int index = 0; index < kPoints; ++index) {
        manager.onNewLocation(latitudeOf(index), 8.0);
        RunLoop::main().runUntilIdle();
        const int acknowledged = failures->lines().empty() ? index : -1;
        if (!writeAll(fd, &acknowledged, sizeof acknowledged) || acknowledged < 0) {
            _exit(1);
        }
    }
    _exit(0);
}

struct Round {
    std::string tripId;
    int lastAcknowledged = -1;
    bool failed = false;
};

// Starts a recorder, kills it once it has acknowledged `killAfter` points and a further `delay`, and reads
// what it acknowledged before it died.
Round recordAndKill(const test::StoreFile& file, int killAfter, std::chrono::microseconds delay) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        recordTrip(file, fds[1]);
    }
    ::close(fds[1]);
    Round round;
    round.tripId.resize(36);
    EXPECT_TRUE(readAll(fds[0], round.tripId.data(), round.tripId.size()));
    int acknowledged = -1;
    bool killed = false;
    while (readAll(fds[0], &acknowledged, sizeof acknowledged)) {
        round.failed = round.failed || acknowledged < 0;
        round.lastAcknowledged = std::max(round.lastAcknowledged, acknowledged);
        if (!killed && acknowledged >= killAfter) {
            std::this_thread::sleep_for(delay);
            ::kill(child, SIGKILL);
            killed = true;
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return round;
}

TEST(TripStoreCrashTest, AKilledRecorderLosesNoAcknowledgedPointAndLeavesASoundFile) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A kill leaves the page cache alone, so memory-backed files crash like disk files, minus the waits for
    // the disk.
    test::StoreFile file(std::filesystem::exists("/dev/shm") ? "/dev/shm"
                                                             : std::filesystem::temp_directory_path());
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int killAfter = std::uniform_int_distribution<int>(0, kPoints - 1)(random);
        const std::chrono::microseconds delay(std::uniform_int_distribution<int>(0, 3000)(random));
        const Round round = recordAndKill(file, killAfter, delay);
        SCOPED_TRACE("killed after " + std::to_string(round.lastAcknowledged));
        ASSERT_FALSE(round.failed);

        EXPECT_EQ(file.text("PRAGMA integrity_check"), "ok");
        auto points = file.db()->tripQueries()->selectAllTripPoints(round.tripId).executeAsList();
        ASSERT_TRUE(points.ok()) << points.error().message;
        std::set<int> stored;
        int starts = 0;
        for (const auto& point : *points) {
            if (point.eventType == "START_TRIP") {
                ++starts;
            } else {
                stored.insert(static_cast<int>(std::lround((point.lat - 40.0) / 1e-5)));
            }
        }
        EXPECT_EQ(starts, 1);
        for (int index = 0; index <= round.lastAcknowledged; ++index) {
            ASSERT_TRUE(stored.contains(index)) << "point " << index << " was acknowledged but is missing";
        }
        // At most the insert under way when the kill came is there beyond the acknowledged ones.
        EXPECT_LE(stored.size(), static_cast<std::size_t>(round.lastAcknowledged) + 2);
    }
}

}  // namespace
}  // namespace vyn
