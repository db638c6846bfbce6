// The trip pipeline's two hot paths: recording location points through the trip manager (against the same
// inserts through bare sqlite3 calls, in the same iterations, so the ratio shows the pipeline's own cost),
// and uploading recorded points in batches of 10 to a loopback server.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "database/DatabaseDriver.hpp"
#include "database/VynDb.hpp"
#include "dispatch/RunLoop.hpp"
#include "log/Logger.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "support/LoopbackServer.hpp"
#include "trip/repository/VYNTripRepository.hpp"
#include "trip/uploader/VYNTripUploader.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNTripManager.hpp"

namespace vyn {
namespace {

// Both benchmarks handle this many points an iteration. It has to divide evenly by the recording's
// chunk of 100 and by the upload's batch of 10: 10000 points make 100 chunks, 50 of them led by
// each recorder, and 1000 upload requests.
constexpr int kPoints = 10000;
constexpr const char* kTripId = "5f0c6a52-9a3e-4d7b-8f41-2b7e9c1d0a63";

using Seconds = std::chrono::duration<double>;

// Ends the process with status 1 at the first failed call, so that a broken run can't print a
// figure that looks like a measurement.
[[noreturn]] void fail(const char* what, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", what, message.c_str());
    std::exit(1);
}

// Gives each point its own latitude, from 52.37 for point 0 to 52.46999 for point 9999. Both
// recorders and the upload's set-up take it from here, so they store the same values.
double latitudeOf(int i) {
    return 52.37 + i * 1e-5;
}

// tmpfs where there is one: on a disk every commit waits for a sync, which would hide what is measured.
class Scratch {
public:
    Scratch() {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string; after
        // the call it holds the name of the folder that was made.
        std::string pattern = (base / "vyn-trips-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            fail("mkdtemp", "cannot create a scratch folder");
        }
        folder_ = pattern;
    }
    // Removes every folder next() handed out. Both benchmarks declare their Scratch before the
    // objects that open files in it, so those are destroyed first.
    ~Scratch() { std::filesystem::remove_all(folder_); }
    // Folders are numbered 1, 2, 3 and so on, so each call gives an empty one. A store therefore
    // starts without rows from an earlier iteration, and the CREATE TABLE in SqliteRecorder, which
    // has no IF NOT EXISTS, doesn't meet a table that is already there.
    std::filesystem::path next() {
        auto folder = folder_ / std::to_string(++count_);
        std::filesystem::create_directories(folder);
        return folder;
    }

private:
    std::filesystem::path folder_;
    int count_ = 0;
};

// Records through the exported trip manager, whose store lives under the sandbox root it is made in.
class ManagerRecorder {
public:
    explicit ManagerRecorder(const std::filesystem::path& home) {
        // Must come before the manager is made, as the manager takes its place on disk from this
        // root. The final 1 replaces the value left by the previous iteration's recorder.
        setenv("VYN_HOME", home.c_str(), 1);
        manager_ = std::make_shared<VynCoreVYNTripManager>();
        // Opening the file and starting the trip are set-up, not part of the measure.
        manager_->startTripEnvironment(VynCoreVYNEnvironment::testing(), false, {});
        // Whatever the start left on the main queue runs here; otherwise it would be charged to
        // the first timed chunk.
        RunLoop::main().runUntilIdle();
    }

    // Locations arrive, then the main queue runs the inserts they launched.
    void record(int first, int count) {
        for (int i = first; i < first + count; ++i) {
            manager_->onNewLocationLat(latitudeOf(i), 4.89);
        }
        // Draining inside record() keeps the inserts within the time recordChunk() takes. Without
        // it a chunk would time little more than handing the locations over, and its inserts would
        // fall into a later one.
        if (!RunLoop::main().runUntilIdle()) {
            fail("manager", "the main queue did not drain");
        }
    }

private:
    std::shared_ptr<VynCoreVYNTripManager> manager_;
};

// The same inserts through bare sqlite3 calls on a file with the store's table and settings.
class SqliteRecorder {
public:
    explicit SqliteRecorder(const std::filesystem::path& folder) {
        const auto path = (folder / "vyn.db").string();
        // sqlite3_open_v2 fills in the handle even when opening fails, short of running out of
        // memory, so check() can ask it for the message.
        check(sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
        sqlite3_busy_timeout(database_, 5000);
        check(sqlite3_exec(database_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr));
        check(sqlite3_exec(
            database_,
            "CREATE TABLE tripPoint(id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id TEXT NOT NULL, "
            "lat REAL NOT NULL, lon REAL NOT NULL, timestamp REAL, processed INTEGER, "
            "eventType TEXT DEFAULT 'LOCATION' NOT NULL)",
            nullptr, nullptr, nullptr));
        // Prepared once and reused for each point. The table has to exist by now, because SQLite
        // compiles a statement against the current schema. `processed` is the literal 0, so the
        // fifth parameter fills the sixth column, eventType.
        check(sqlite3_prepare_v2(database_,
                                 "INSERT INTO tripPoint(trip_id,lat,lon,timestamp,processed,eventType)\n"
                                 "VALUES (?,?,?,?,0,?)",
                                 -1, &statement_, nullptr));
    }
    // The statement goes first: sqlite3_close refuses with SQLITE_BUSY, and leaves the connection
    // open, while a prepared statement is still alive.
    ~SqliteRecorder() {
        sqlite3_finalize(statement_);
        sqlite3_close(database_);
    }

    // No transaction is opened around the loop, so each insert commits by itself. Wrapping the
    // chunk in one would make this baseline far cheaper and change what the ratio means.
    void record(int first, int count) {
        for (int i = first; i < first + count; ++i) {
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            // Parameters count from 1. The length -1 reads up to the terminating zero, and
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text during the call.
            sqlite3_bind_text(statement_, 1, kTripId, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(statement_, 2, latitudeOf(i));
            sqlite3_bind_double(statement_, 3, 4.89);
            // Milliseconds since 1970 are around 1.7e12, far below 2^53, so the double holds them
            // exactly.
            sqlite3_bind_double(statement_, 4, static_cast<double>(now.count()));
            sqlite3_bind_text(statement_, 5, "LOCATION", -1, SQLITE_TRANSIENT);
            check(sqlite3_step(statement_));
            // A statement that has been stepped must be reset before it is bound again, or the
            // next bind calls return SQLITE_MISUSE. Resetting keeps the old bindings, and the next
            // round overwrites all five.
            sqlite3_reset(statement_);
        }
    }

private:
    // Accepts two codes because a finished INSERT step reports SQLITE_DONE, while opening,
    // executing and preparing report SQLITE_OK.
    void check(int code) {
        if (code != SQLITE_OK && code != SQLITE_DONE) {
            fail("sqlite", sqlite3_errmsg(database_));
        }
    }

    sqlite3* database_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

// Works for any type with record(first, count), so both recorders are timed by the same code. The
// steady clock isn't moved by adjustments to the system time during a chunk.
template <class Recorder>
Seconds recordChunk(Recorder& recorder, int first, int count) {
    const auto started = std::chrono::steady_clock::now();
    recorder.record(first, count);
    return std::chrono::steady_clock::now() - started;
}

// The library may call a benchmark function several times while it looks for an iteration count;
// each call overwrites these, so main() prints the last one. Zero means that the benchmark did not
// run, for instance because a filter left it out.
double latestRecordingRatio = 0;
double latestUploadRate = 0;

void recordThroughTheManager(benchmark::State& state) {
    // The two fill their own files in alternating chunks, so a change in machine load hits both alike.
    constexpr int kChunk = 100;
    Scratch scratch;
    Seconds managerTime{};
    Seconds sqliteTime{};
    for (auto _ : state) {
        // Made anew in each iteration and outside the timed chunks, so opening the files and
        // creating the tables don't count.
        ManagerRecorder manager(scratch.next());
        SqliteRecorder sqlite(scratch.next());
        Seconds iteration{};
        for (int first = 0; first < kPoints; first += kChunk) {
            // Even chunks start with the manager, odd ones with sqlite: first = 200 is chunk 2,
            // manager first; first = 300 is chunk 3, sqlite first. Neither side gets a lasting
            // gain from going first or second.
            const bool managerFirst = (first / kChunk) % 2 == 0;
            const Seconds a =
                managerFirst ? recordChunk(manager, first, kChunk) : recordChunk(sqlite, first, kChunk);
            const Seconds b =
                managerFirst ? recordChunk(sqlite, first, kChunk) : recordChunk(manager, first, kChunk);
            // `a` is whichever recorder went first in this chunk, so the times are sorted back to
            // their owners with the same flag.
            managerTime += managerFirst ? a : b;
            sqliteTime += managerFirst ? b : a;
            iteration += a + b;
        }
        // The time reported for the benchmark is the sum of both recorders; the counters below
        // split it.
        state.SetIterationTime(iteration.count());
    }
    // The totals run over all iterations, so they are divided to give milliseconds for one set of
    // 10000 points. The ratio needs no such step: dividing one duration by another gives a plain
    // number.
    const double iterations = static_cast<double>(state.iterations());
    state.counters["manager_ms"] = managerTime.count() * 1000 / iterations;
    state.counters["sqlite_ms"] = sqliteTime.count() * 1000 / iterations;
    state.counters["manager/sqlite"] = managerTime / sqliteTime;
    latestRecordingRatio = managerTime / sqliteTime;
}

// Accepts every time an upload body carries, as the scoring server does.
test::LoopbackReply acceptAll(const test::RecordedRequest& request) {
    std::string listed;
    for (auto at = request.body.find("\"time\":"); at != std::string::npos;
         at = request.body.find("\"time\":", at + 1)) {
        // `"time":` is 7 characters long, so the value starts 7 past the match and runs to the
        // next comma or closing brace. From `{"time":1700000000000,"lat":1}` this takes
        // 1700000000000.
        const auto start = at + 7;
        // The comma goes before each value but the first, so two points give
        // `1700000000000,1700000000001`. A body without times leaves the list empty and the reply
        // carries `"data":[]`.
        listed += (listed.empty() ? "" : ",") +
                  request.body.substr(start, request.body.find_first_of(",}", start) - start);
    }
    return test::LoopbackReply::json(R"({"status":1,"data":[)" + listed + "]}");
}

void uploadInBatchesOfTen(benchmark::State& state) {
    Scratch scratch;
    test::LoopbackServer server;
    server.on("POST", "/trips", acceptAll);
    setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
    for (auto _ : state) {
        state.PauseTiming();
        const auto file = scratch.next() / "vyn.db";
        auto repository = std::make_shared<VYNTripRepository>(std::make_shared<VynDb>(databaseDriver(file)));
        for (int i = 0; i < kPoints; ++i) {
            // Times step by one millisecond, so no two points share one and each time the server
            // lists stands for a single point.
            repository->addTripPoint(kTripId, latitudeOf(i), 4.89, 1700000000000 + i);
        }
        // Finishes what the inserts left on the main queue, so that the timed part starts with the
        // points stored.
        RunLoop::main().runUntilIdle();
        VYNTripUploader uploader(repository);
        // The server outlives the iterations and its count keeps growing: the second iteration
        // starts from the first one's total. The difference gives this iteration's own requests.
        const std::size_t requestsBefore = server.requestCount();
        state.ResumeTiming();

        const auto started = std::chrono::steady_clock::now();
        // Uploads one batch after another until 10000 / 10 = 1000 requests have arrived.
        while (server.requestCount() - requestsBefore < kPoints / 10) {
            uploader.uploadTripPoints(10, VYNEnvironment::TESTING, false, [](std::optional<VYNError> error) {
                if (error) {
                    fail("upload", error->description());
                }
            });
            // Runs the main queue until this upload is over before the next one starts, so the
            // batches go one at a time and the rate includes the full round trip. Thirty seconds
            // without an end stops the run.
            if (!RunLoop::main().runUntil([&] { return !uploader.isUploadInFlight(); },
                                          std::chrono::seconds(30))) {
                fail("upload", "an upload did not finish");
            }
        }
        const Seconds elapsed = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(elapsed.count());
        // Overwritten in each iteration, so the counter and the line main() prints both show the
        // last iteration, not a mean.
        latestUploadRate = kPoints / elapsed.count();
        state.counters["points_per_s"] = latestUploadRate;
    }
}

// With manual time the library reports the values given to SetIterationTime, and the three-second
// minimum is counted in that time too, without the set-up of the recorders.
BENCHMARK(recordThroughTheManager)
    ->Name("trips/record_10000_locations_manager_and_sqlite")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// A fixed count, since each iteration first has to store 10000 points outside the measured time;
// the library makes no trial runs to find a count.
BENCHMARK(uploadInBatchesOfTen)
    ->Name("trips/upload_10000_points_batch_10_loopback")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace vyn

int main(int argc, char** argv) {
    // One line per upload would measure the console, not the pipeline.
    vyn::Logger::setMinimumLevel(vyn::LogLevel::warning);
    // Takes the library's own flags out of argv before the benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (vyn::latestRecordingRatio > 0) {
        std::printf(
            "record %d locations through VynCoreVYNTripManager / raw sqlite3 = %.3f (target <= 1.5)\n",
            vyn::kPoints, vyn::latestRecordingRatio);
    }
    if (vyn::latestUploadRate > 0) {
        std::printf("upload %d points in batches of 10 to the loopback server: %.0f points/s\n", vyn::kPoints,
                    vyn::latestUploadRate);
    }
    // The target above is printed for the reader and not enforced: a ratio over 1.5 still ends
    // with status 0.
    return 0;
}
