// Inserting rows one statement at a time in WAL mode: through SqlDriver and through the bare sqlite3_*
// calls in the same iterations, so the ratio shows the driver's own cost.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "sql/SqlDriver.hpp"

namespace vyn {
namespace {

// Must stay a multiple of the chunk size, since whole chunks are inserted: 10050 would insert
// 10100 rows. The benchmark's registered name spells the number out separately.
constexpr int kRows = 10000;
// Both inserters use this same table and the same insert text, so only the route to SQLite
// differs.
constexpr const char* kCreate =
    "CREATE TABLE tripPoint(id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id TEXT NOT NULL, lat REAL NOT NULL, "
    "lon REAL NOT NULL, timestamp REAL, processed INTEGER, eventType TEXT DEFAULT \"LOCATION\" NOT NULL)";
// Five placeholders, bound from 1 to 5 in this order; processed is the literal 0 and takes no
// binding.
constexpr const char* kInsert =
    "INSERT INTO tripPoint(trip_id,lat,lon,timestamp,processed,eventType)\nVALUES (?,?,?,?,0,?)";
constexpr const char* kTripId = "5f0c6a52-9a3e-4d7b-8f41-2b7e9c1d0a63";

struct Point {
    double lat;
    double lon;
    double timestamp;
};

// Depends on the index alone, so both files receive equal rows. Row 100 is 52.371, 4.891 and
// 1700000100000.
Point point(int i) {
    return {52.37 + i * 1e-5, 4.89 + i * 1e-5, 1.7e12 + i * 1000.0};
}

// tmpfs where there is one: on a disk every commit waits for a sync, which would hide the driver's cost.
std::filesystem::path scratchFolder() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "vyn-sql-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string and holds the
    // real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

// Owns the folder and removes it with everything in it, including the side files WAL mode creates.
class Scratch {
public:
    Scratch() : folder_(scratchFolder()) {}
    ~Scratch() { std::filesystem::remove_all(folder_); }
    // Each call gives a new name, bench-1.db first, so each inserter starts on an empty file where
    // creating the table can succeed.
    std::string nextFile() { return (folder_ / ("bench-" + std::to_string(++files_) + ".db")).string(); }

private:
    std::filesystem::path folder_;
    int files_ = 0;
};

class TripPointSchema final : public SqlSchema {
public:
    std::int64_t version() const override { return 1; }
    SqlResult<void> create(SqlDriver& driver) const override {
        // An error goes back to the caller as a result; the constructor of DriverInserter is where
        // it would end the run.
        auto created = driver.execute(kCreate, {}, StatementCaching::once);
        if (!created) {
            return created.error();
        }
        return {};
    }
    SqlResult<void> migrate(SqlDriver&, std::int64_t, std::int64_t) const override { return {}; }
};

using Seconds = std::chrono::duration<double>;

// Does not return, so code after a failed check can rely on success.
void fail(const char* what, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", what, message.c_str());
    std::exit(1);
}

class DriverInserter {
public:
    explicit DriverInserter(const std::string& path)
        : driver_(SqlDriverConfiguration{.path = path, .schema = std::make_shared<TripPointSchema>()}) {
        // Opening (WAL, table) is set-up, not part of the measure.
        if (auto opened = driver_.executeQuery("SELECT 1", [](SqlCursor&) { return SqlResult<void>(); });
            !opened) {
            fail("driver", opened.error().message);
        }
    }

    void insert(int i) {
        const Point p = point(i);
        // The driver gets the SQL text on each insert, while SqliteInserter keeps its own prepared
        // statement. Whatever the driver does to get from text to statement is part of the
        // measured cost.
        auto inserted = driver_.execute(kInsert, [&](SqlPreparedStatement& statement) {
            statement.bindString(1, kTripId);
            statement.bindDouble(2, p.lat);
            statement.bindDouble(3, p.lon);
            statement.bindDouble(4, p.timestamp);
            statement.bindString(5, "LOCATION");
        });
        if (!inserted) {
            fail("driver", inserted.error().message);
        }
    }

private:
    SqlDriver driver_;
};

class SqliteInserter {
public:
    // The order matters: the table must exist before the insert is prepared, because preparing
    // resolves its name and columns.
    explicit SqliteInserter(const std::string& path) {
        check(sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
        sqlite3_busy_timeout(database_, 5000);
        check(sqlite3_exec(database_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr));
        check(sqlite3_exec(database_, kCreate, nullptr, nullptr, nullptr));
        check(sqlite3_prepare_v2(database_, kInsert, -1, &statement_, nullptr));
    }
    ~SqliteInserter() {
        // The statement goes first; sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(statement_);
        sqlite3_close(database_);
    }

    void insert(int i) {
        const Point p = point(i);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text during the call.
        sqlite3_bind_text(statement_, 1, kTripId, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(statement_, 2, p.lat);
        sqlite3_bind_double(statement_, 3, p.lon);
        sqlite3_bind_double(statement_, 4, p.timestamp);
        sqlite3_bind_text(statement_, 5, "LOCATION", -1, SQLITE_TRANSIENT);
        // No transaction is open, so each step commits its own row.
        check(sqlite3_step(statement_));
        // A statement that has been stepped must be reset before it can be bound again. Reset
        // keeps the old bindings, and the next insert overwrites all five.
        sqlite3_reset(statement_);
    }

private:
    void check(int code) {
        // A finished insert reports SQLITE_DONE, the other calls SQLITE_OK; anything else ends the
        // run.
        if (code != SQLITE_OK && code != SQLITE_DONE) {
            fail("sqlite", sqlite3_errmsg(database_));
        }
    }

    sqlite3* database_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

template <class Inserter>
Seconds insertChunk(Inserter& inserter, int first, int count) {
    // The clock is read only around the whole chunk, which spreads its cost over the rows.
    auto started = std::chrono::steady_clock::now();
    for (int i = first; i < first + count; ++i) {
        inserter.insert(i);
    }
    return std::chrono::steady_clock::now() - started;
}

// Ratio of the latest complete run (Google Benchmark runs the function more than once to size it).
double latestRatio = 0;

void driverAgainstSqlite(benchmark::State& state) {
    // The two fill their own files in alternating chunks, so a change in machine load hits both alike.
    constexpr int kChunk = 100;
    // Declared outside the loop so that it outlives the inserters: their files are closed before
    // the folder is removed.
    Scratch scratch;
    // These two sums run over all iterations, while `iteration` below covers a single one.
    Seconds driverTime{};
    Seconds sqliteTime{};
    for (auto _ : state) {
        DriverInserter driver(scratch.nextFile());
        SqliteInserter sqlite(scratch.nextFile());
        Seconds iteration{};
        for (int first = 0; first < kRows; first += kChunk) {
            // The side that goes first alternates: the driver at rows 0 and 200, SQLite at 100 and
            // 300. Neither always gains from running second.
            const bool driverFirst = (first / kChunk) % 2 == 0;
            // `a` is the chunk run first and `b` the one run second, whichever side that was; the
            // sums below sort them back to their owners.
            Seconds a = driverFirst ? insertChunk(driver, first, kChunk) : insertChunk(sqlite, first, kChunk);
            Seconds b = driverFirst ? insertChunk(sqlite, first, kChunk) : insertChunk(driver, first, kChunk);
            driverTime += driverFirst ? a : b;
            sqliteTime += driverFirst ? b : a;
            iteration += a + b;
        }
        // Reports insert time of both sides together, leaving out opening and closing the files.
        state.SetIterationTime(iteration.count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["driver_ms"] = driverTime.count() * 1000 / iterations;
    state.counters["sqlite_ms"] = sqliteTime.count() * 1000 / iterations;
    // Dividing two durations gives a plain number, and the iteration count cancels: 66 ms over 60
    // ms is 1.1.
    state.counters["driver/sqlite"] = driverTime / sqliteTime;
    latestRatio = driverTime / sqliteTime;
}

// With manual time the library counts what SetIterationTime reports, so the three-second minimum
// is made up of inserting alone.
BENCHMARK(driverAgainstSqlite)
    ->Name("sql/insert_10000_rows_wal_driver_and_sqlite")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace
}  // namespace vyn

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Still zero when the benchmark did not run, for instance because a filter left it out; then
    // there is no ratio to print.
    if (vyn::latestRatio > 0) {
        std::printf(
            "insert %d rows one statement at a time, WAL: driver / raw sqlite3 = %.3f (target <= 1.2)\n",
            vyn::kRows, vyn::latestRatio);
    }
    return 0;
}
