// The sensing path's hot loop: location fixes from the simulated phone through its location manager,
// VYNLocationManager, the runtime singleton and the trip manager into SQLite, against the same number of bare
// sqlite3 inserts timed in the same iterations, so the ratio shows what sensing adds to the store's own cost.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "Location/VYNLocationManager.hpp"
#include "VYNApp.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Date.hpp"
#include "log/Logger.hpp"
#include "sim/ActivityKind.hpp"
#include "sim/SimulatedDevice.hpp"

namespace vyn {
namespace {

constexpr int kFixes = 10000;
constexpr int kChunk = 100;
// Fixes 66 m apart: every one passes the 50 m distance filter.
constexpr double kLatitudeStep = 0.0006;

using Seconds = std::chrono::duration<double>;

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

// A folder on tmpfs where there is one (a disk would time its syncs), removed at the end.
struct ScratchFolder {
    ScratchFolder() {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vyn-sensing-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            fail("cannot make a scratch folder");
        }
        path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

// A phone driving with a trip in session: every fix it takes ends up as a LOCATION point in vyn.db.
class DrivingPhone {
public:
    DrivingPhone() {
        auto& device = SimulatedDevice::shared();
        device.reset();
        device.location().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
        device.motion().setAuthorizationStatus(CMAuthorizationStatus::authorized);
        device.motion().deliver(makeActivity(ActivityKind::automotive));
        VYNLocationManager::shared()->startUpdateLocation();
        VYNApp::shared()->startTrip();
        drain();
    }

    // `first` only matters to the bare inserts: the phone keeps driving north from where it is.
    void drive(int, int count) {
        for (int i = 0; i < count; ++i) {
            SimulatedDevice::shared().location().deliver(
                CLLocation(12.9 + static_cast<double>(fixes_++) * kLatitudeStep, 77.6));
        }
        drain();
    }

private:
    static void drain() {
        if (!RunLoop::main().runUntilIdle()) {
            fail("the main queue did not drain");
        }
    }

    long fixes_ = 0;
};

// Bare inserts of the same rows, one statement prepared once, on a file with the store's journal settings.
class BareInserts {
public:
    explicit BareInserts(const std::filesystem::path& file) {
        if (sqlite3_open((file).c_str(), &db_) != SQLITE_OK) {
            fail("cannot open the bare database");
        }
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; CREATE TABLE tripPoint(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "trip_id TEXT NOT NULL, lat REAL NOT NULL, lon REAL NOT NULL, timestamp REAL, "
                     "processed INTEGER, eventType TEXT DEFAULT 'LOCATION' NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(
            db_, "INSERT INTO tripPoint(trip_id, lat, lon, timestamp, processed) VALUES (?, ?, ?, ?, 0)", -1,
            &insert_, nullptr);
    }
    ~BareInserts() {
        sqlite3_finalize(insert_);
        sqlite3_close(db_);
    }

    void drive(int first, int count) {
        for (int i = first; i < first + count; ++i) {
            sqlite3_bind_text(insert_, 1, "bench-trip", -1, SQLITE_STATIC);
            sqlite3_bind_double(insert_, 2, 12.9 + i * kLatitudeStep);
            sqlite3_bind_double(insert_, 3, 77.6);
            sqlite3_bind_double(insert_, 4, static_cast<double>(Date().millisecondsSince1970()));
            if (sqlite3_step(insert_) != SQLITE_DONE) {
                fail(sqlite3_errmsg(db_));
            }
            sqlite3_reset(insert_);
        }
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

// Time spent on each path, summed over the run.
struct PathTimes {
    Seconds sensing{};
    Seconds bare{};

    Seconds total() const { return sensing + bare; }
    double ratio() const { return sensing / bare; }
};

template <class Path>
void addTimed(Path& path, int first, Seconds& spent) {
    const auto started = std::chrono::steady_clock::now();
    path.drive(first, kChunk);
    spent += std::chrono::steady_clock::now() - started;
}

ScratchFolder* scratch = nullptr;
double latestRatio = 0;

void fixesThroughSensing(benchmark::State& state) {
    DrivingPhone phone;
    PathTimes times;
    int run = 0;
    for (auto _ : state) {
        BareInserts inserts(scratch->path / ("bare-" + std::to_string(++run) + ".db"));
        const Seconds before = times.total();
        // Interleaved chunks, so a change in machine load hits both paths alike.
        for (int first = 0; first < kFixes; first += kChunk) {
            addTimed(phone, first, times.sensing);
            addTimed(inserts, first, times.bare);
        }
        state.SetIterationTime((times.total() - before).count());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["sensing_ms_per_run"] = times.sensing.count() * 1000 / runs;
    state.counters["bare_ms_per_run"] = times.bare.count() * 1000 / runs;
    state.counters["ratio"] = times.ratio();
    latestRatio = times.ratio();
}

BENCHMARK(fixesThroughSensing)
    ->Name("sensing/10000_fixes_phone_to_sqlite_and_bare_inserts")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace vyn

int main(int argc, char** argv) {
    vyn::ScratchFolder folder;
    vyn::scratch = &folder;
    // The framework's store and settings live in the scratch folder; no server is reachable, and no analytics
    // write key is set, so nothing leaves the machine.
    setenv("VYN_HOME", folder.path.c_str(), 1);
    setenv("VYN_BASE_URL_TESTING", "http://127.0.0.1:9", 1);
    unsetenv("VYN_ANALYTICS_WRITE_KEY");
    vyn::Logger::setMinimumLevel(vyn::LogLevel::warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (vyn::latestRatio > 0) {
        std::printf("%d fixes through the sensing path / bare sqlite3 inserts = %.3f (target <= 1.3)\n",
                    vyn::kFixes, vyn::latestRatio);
    }
    return 0;
}
