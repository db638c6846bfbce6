/*
 * Runs the trip store's queries on real SQLite files and checks both their answers and what ends
 * up on disk. A test makes a StoreFile, takes one or more store objects from it, and looks at the
 * file behind their backs with text, rows and run. The early tests cover creation, migration and
 * newer files; the middle ones damage, cut or crowd out the storage and expect writing to go on;
 * the later ones cover the queries, listeners and row types. A store object opens its file with
 * its first statement, so the order of making it, changing the file and running a statement
 * decides which path is tested.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/TripPointQueries.hpp"
#include "database/TripQueries.hpp"
#include "database/VynDb.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "platform/sql/SmallDiskVfs.hpp"
#include "shared/database/StoreFile.hpp"

namespace vyn {
namespace {

using test::StoreFile;
using ::testing::ElementsAre;
using ::testing::Optional;

// Compared as text with what sqlite_master keeps, and SQLite keeps the statement's spacing and
// inline comments. Reformatting the schema therefore fails the test even when the columns stay the
// same.
constexpr const char* kTripTable =
    "CREATE TABLE trip(\n    id TEXT NOT NULL PRIMARY KEY,\n    started_at TEXT\n)";
// SQLite reads the double-quoted default as a string. Like the layout, the quotes are part of the
// compared text.
constexpr const char* kTripPointTable =
    "CREATE TABLE tripPoint(\n    id INTEGER PRIMARY KEY AUTOINCREMENT,\n    trip_id TEXT NOT NULL,\n"
    "    lat REAL NOT NULL,\n    lon REAL NOT NULL,\n    timestamp REAL,\n"
    "    processed INTEGER, -- 0 for no, 1 for yes\n    eventType TEXT DEFAULT \"LOCATION\" NOT NULL,\n\n"
    "    FOREIGN KEY (trip_id) REFERENCES trip(id)\n)";

// Each point gets the same position, so tests tell points apart by trip, timestamp or id. A failed
// ASSERT leaves only this helper: the calling test records the failure and runs on.
void insertPoint(VynDb& db, const std::string& trip, std::optional<double> timestamp,
                 const std::string& eventType = "LOCATION") {
    ASSERT_TRUE(db.tripQueries()->insertTripPoint(trip, 1.5, 2.5, timestamp, eventType).ok());
}

// A failed select is recorded as a test failure and answered with an empty list, so callers can
// take the size without checking the result first.
std::vector<TripPoint> toProcess(VynDb& db, std::int64_t limit) {
    auto rows = db.tripPointQueries()->selectToProcess(limit).executeAsList();
    EXPECT_TRUE(rows.ok());
    return rows.ok() ? *rows : std::vector<TripPoint>{};
}

// Absent timestamps stay in the list as nullopt, so a comparison also checks where the null rows
// were sorted.
std::vector<std::optional<double>> timestamps(const std::vector<TripPoint>& points) {
    std::vector<std::optional<double>> times;
    for (const auto& point : points) {
        times.push_back(point.timestamp);
    }
    return times;
}

// processed of each row, by id: "1", "0" or "null".
std::map<std::string, std::string> processedById(const StoreFile& file) {
    std::map<std::string, std::string> flags;
    for (const auto& row : file.rows("SELECT id, processed FROM tripPoint")) {
        // The id is the primary key and cannot be null here, so only processed needs a fallback.
        flags[*row[0]] = row[1].value_or("null");
    }
    return flags;
}

TEST(TripStoreTest, ANewFileGetsBothTablesAtVersionTwoInWalAndASecondDriverChangesNothing) {
    StoreFile file;
    auto db = file.db();
    EXPECT_FALSE(std::filesystem::exists(file.path()));  // making a driver opens nothing
    ASSERT_TRUE(db->tripQueries()->insert(Trip{"a", "2024-03-05T08:09:00Z"}).ok());

    EXPECT_EQ(file.text("PRAGMA user_version"), "2");
    EXPECT_EQ(file.text("PRAGMA journal_mode"), "wal");
    // The name filter leaves out sqlite_sequence, which SQLite adds by itself for AUTOINCREMENT.
    // Ordering by rowid lists the tables as they were created, trip first.
    const auto tables =
        file.rows("SELECT name, sql FROM sqlite_master WHERE name IN ('trip', 'tripPoint') ORDER BY rowid");
    ASSERT_EQ(tables.size(), 2U);
    EXPECT_EQ(tables[0][1], kTripTable);
    EXPECT_EQ(tables[1][1], kTripPointTable);
    // SQLite makes an index of its own for trip's TEXT primary key and lists it with null SQL. The
    // condition skips that one, so 0 means that the schema adds no index.
    EXPECT_EQ(file.rows("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL").size(),
              0U);

    // This driver meets a file already at version 2. It has to leave tables and rows alone, which
    // the first store's trip still being there shows.
    auto second = file.db();
    auto trips = second->tripQueries()->selectAll().executeAsList();
    ASSERT_TRUE(trips.ok());
    EXPECT_THAT(*trips, ElementsAre(Trip{"a", "2024-03-05T08:09:00Z"}));
    EXPECT_EQ(file.text("PRAGMA user_version"), "2");
}

TEST(TripStoreTest, AVersionOneFileGainsEventTypeAndItsPointsReadAsLocation) {
    StoreFile file;
    // The old tripPoint lacks eventType. The version has to be written too, because SQLite starts
    // a file at user_version 0 and the file would otherwise not count as version 1.
    file.run(
        {"CREATE TABLE trip(id TEXT NOT NULL PRIMARY KEY, started_at TEXT)",
         "CREATE TABLE tripPoint(id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id TEXT NOT NULL, lat REAL NOT "
         "NULL, lon REAL NOT NULL, timestamp REAL, processed INTEGER)",
         "INSERT INTO tripPoint(trip_id, lat, lon, timestamp, processed) VALUES ('t', 1, 2, 3, 0), "
         "('t', 4, 5, 6, 0)",
         "PRAGMA user_version = 1"});

    // The first statement on the new store object opens the file and so brings on the migration.
    // No trip row "t" exists, and the points are found all the same.
    auto points = file.db()->tripQueries()->selectAllTripPoints("t").executeAsList();
    ASSERT_TRUE(points.ok()) << points.error().message;
    ASSERT_EQ(points->size(), 2U);
    for (const auto& point : *points) {
        EXPECT_EQ(point.eventType, "LOCATION");
    }
    EXPECT_EQ(file.text("PRAGMA user_version"), "2");
}

TEST(TripStoreTest, ANewerFileFailsEveryStatementAndKeepsItsVersionAndData) {
    StoreFile file;
    ASSERT_TRUE(file.db()->tripQueries()->insert(Trip{"kept", std::nullopt}).ok());
    // One above the version 2 that the driver's schema has. It is set before the next store object
    // is made, so that object meets it on opening.
    file.run({"PRAGMA user_version = 3"});

    auto db = file.db();
    EXPECT_FALSE(db->tripQueries()->selectAll().executeAsList().ok());
    EXPECT_FALSE(db->tripQueries()->insert(Trip{"new", std::nullopt}).ok());
    EXPECT_FALSE(db->tripQueries()->insertTripPoint("kept", 0, 0, 1.0, "LOCATION").ok());
    EXPECT_FALSE(db->tripPointQueries()->deleteProcessedPoints().ok());
    // Read past the store, which refuses the file. The refused writes must have left neither a
    // trip "new" nor a point behind, and the version must not have been lowered to 2.
    EXPECT_EQ(file.text("PRAGMA user_version"), "3");
    EXPECT_EQ(file.text("SELECT group_concat(id) FROM trip"), "kept");
    EXPECT_EQ(file.text("SELECT count(*) FROM tripPoint"), "0");
}

// The files beside the store whose names begin with "vyn.db" followed by `infix`.
std::vector<std::filesystem::path> filesBeside(const StoreFile& file, const std::string& infix) {
    std::vector<std::filesystem::path> found;
    // The folder has to exist, as the iterator throws otherwise; callers therefore create the
    // store first.
    for (const auto& entry : std::filesystem::directory_iterator(file.path().parent_path())) {
        // An empty infix matches the store itself and its "-wal" and "-shm" files as well as any
        // set-aside ones; ".corrupt-" matches only the set-aside ones.
        if (entry.path().filename().string().starts_with("vyn.db" + infix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// The set-aside stores' main files, without their journal files.
std::vector<std::filesystem::path> setAsideStores(const StoreFile& file) {
    auto found = filesBeside(file, ".corrupt-");
    // A store set aside with its journal files leaves up to three files with the same beginning.
    // Dropping these two endings makes the size of the result the number of stores.
    std::erase_if(found, [](const auto& path) {
        const auto name = path.filename().string();
        return name.ends_with("-wal") || name.ends_with("-shm");
    });
    return found;
}

// The mask keeps the set-id and sticky bits too, so comparing with 0600 also fails if one of those
// is set.
unsigned modeOf(const std::filesystem::path& path) {
    return static_cast<unsigned>(std::filesystem::status(path).permissions() & std::filesystem::perms::mask);
}

TEST(TripStoreTest, AFileThatIsNoIntactDatabaseIsSetAsideAndRecordingGoesOn) {
    const struct {
        const char* what;
        // The first content lacks the SQLite header altogether. The second starts with the right
        // 16 bytes, 15 characters and a zero, and goes on with 4080 bytes of garbage, 4096 in all.
        // The zero is added as a char because it would end a string literal early.
        std::string bytes;
    } damaged[] = {
        {"not a database", std::string(8192, 'x')},
        {"a database header over garbage", std::string("SQLite format 3") + '\0' + std::string(4080, '\x7f')},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        StoreFile file;
        // No driver has been made yet, so the folder is created here. The stream below has a scope
        // of its own, which closes it and writes the bytes out before the store opens the file.
        std::filesystem::create_directories(file.path().parent_path());
        { std::ofstream(file.path(), std::ios::binary) << c.bytes; }
        // Readable by everyone at first, so that 0600 on the set-aside file below proves the mode
        // was narrowed.
        std::filesystem::permissions(file.path(), std::filesystem::perms(0644));

        auto db = file.db();
        ASSERT_TRUE(db->tripQueries()->insertTripPoint("t", 1.5, 2.5, 1.0, "LOCATION").ok());
        // The new file holds just the point written after the damage was found.
        EXPECT_EQ(toProcess(*db, 10).size(), 1U);

        const auto aside = filesBeside(file, ".corrupt-");
        ASSERT_EQ(aside.size(), 1U);
        std::ifstream in(aside[0], std::ios::binary);
        // The old content must survive byte for byte, since setting a file aside is meant to keep
        // it, not to repair or empty it.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
        EXPECT_EQ(modeOf(aside[0]), 0600U);
    }
}

// Overwrites every page of the store's file but the first, as a failing disk or a stray writer would.
void damagePagesUnder(const StoreFile& file) {
    // Moves the log's pages into the main file and empties the log. Otherwise readers would take
    // newer copies of the pages from the log and not notice the damage.
    file.run({"PRAGMA wal_checkpoint(TRUNCATE)"});
    const auto size = std::filesystem::file_size(file.path());
    // Makes sure there is a page to damage, and keeps the unsigned subtraction below from wrapping
    // around.
    ASSERT_GT(size, 4096U);
    // Opening for both reading and writing keeps the existing content; opening for writing alone
    // would cut the file to nothing.
    std::fstream out(file.path(), std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(4096);
    out << std::string(size - 4096, '\x5a');
}

// The function-local static adds the sink to the logger once per process, however often this is
// called. Each call clears it, so a test sees only what is logged from its call on, and an earlier
// caller's view is emptied too.
std::shared_ptr<CapturingLogSink> capturedLog() {
    static const auto sink = [] {
        auto made = std::make_shared<CapturingLogSink>();
        Logger::addSink(made);
        return made;
    }();
    sink->clear();
    return sink;
}

TEST(TripStoreTest, DamageWhileRecordingSetsTheFileAsideAndRecordingGoesOn) {
    StoreFile file;
    auto db = file.db();
    // These 200 points stay behind in the damaged file; the count further down must not include
    // them.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(db->tripQueries()->insertTripPoint("t", 1.5, 2.5, i, "LOCATION").ok());
    }
    // Taken after the first writes and before the damage, so the message found later must come
    // from the damage.
    const auto log = capturedLog();
    damagePagesUnder(file);

    // None of these writes may fail, not even the one that meets the damage: the store has to set
    // the file aside and carry out that same write in the new one.
    for (int i = 200; i < 300; ++i) {
        const auto written = db->tripQueries()->insertTripPoint("t", 1.5, 2.5, i, "LOCATION");
        ASSERT_TRUE(written.ok()) << i << ": " << written.error().message;
    }
    // Points 200 to 299 make 100. A count of 99 would mean that the write that met the damage was
    // reported as done but lost.
    EXPECT_EQ(file.text("SELECT count(*) FROM tripPoint"), "100");
    // Journal files may be among these, so the test asks for at least one file and checks the mode
    // of each.
    const auto aside = filesBeside(file, ".corrupt-");
    ASSERT_FALSE(aside.empty());
    for (const auto& kept : aside) {
        EXPECT_EQ(modeOf(kept), 0600U) << kept;
    }
    EXPECT_TRUE(log->contains("damaged while in use")) << "the log tells where the earlier points went";
}

TEST(TripStoreTest, ADamagedFileIsSetAsideOnceWhateverHoldsItAndEveryHolderGoesOnInTheNewOne) {
    // Another store object opens the damaged file (and finds it so), or the holder's own write does.
    for (const bool anotherOpensIt : {true, false}) {
        SCOPED_TRACE(anotherOpensIt ? "found by another store object's opening"
                                    : "found by the holder's write");
        StoreFile file;
        auto holder = file.db();
        auto other = file.db();
        // Opens other's connection before the damage. Without this statement it would open the
        // file only afterwards and would not count as a holder of the old one.
        ASSERT_TRUE(other->tripQueries()->selectAll().executeAsList().ok());
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(holder->tripQueries()->insertTripPoint("t", 1.5, 2.5, i, "LOCATION").ok());
        }
        damagePagesUnder(file);
        // When another store opens the file, first is a fresh object and second is holder.
        // Otherwise holder finds the damage itself and second is other.
        auto first = anotherOpensIt ? file.db() : holder;
        auto second = anotherOpensIt ? holder : other;

        // Timestamps from 1000 on cannot be mistaken for the 0 to 199 of the damaged file.
        EXPECT_TRUE(first->tripQueries()->insertTripPoint("t", 1.5, 2.5, 1000, "LOCATION").ok());
        // A read does not set a file aside: the second one reads the new file because it follows the first.
        EXPECT_EQ(toProcess(*second, 10).size(), 1U);
        EXPECT_TRUE(second->tripQueries()->insertTripPoint("t", 1.5, 2.5, 1001, "LOCATION").ok());
        // In the first round this is other's first statement since the damage, so it still has to
        // move to the new file. In the second round other is second and has already moved.
        EXPECT_TRUE(other->tripQueries()->insertTripPoint("t", 1.5, 2.5, 1002, "LOCATION").ok());

        // A holder that set the file aside again instead of following would leave a second store
        // here, and would take the new points away with it.
        EXPECT_EQ(setAsideStores(file).size(), 1U);
        EXPECT_EQ(file.text("SELECT group_concat(CAST(timestamp AS INTEGER)) FROM tripPoint"),
                  "1000,1001,1002");
    }
}

// Overwrites the page `page` (numbered from 1) of the store's main file, and nothing of its log.
void overwritePage(const StoreFile& file, int page) {
    std::fstream out(file.path(), std::ios::in | std::ios::out | std::ios::binary);
    // Pages are counted from 1, so page 1 starts at 0 and page 3 at 8192. This relies on pages of
    // 4096 bytes.
    out.seekp(static_cast<std::streamoff>(page - 1) * 4096);
    out << std::string(4096, '\x5a');
}

// The points a connection of its own finds in the database file at `path`, or the failure it meets.
std::string pointsIn(const std::filesystem::path& path) {
    // A plain connection rather than a store object, so that the file is read as it was set aside,
    // without the store's own handling of damage or versions.
    auto connection = SqlConnection::open(path.string(), std::chrono::milliseconds(5000));
    if (!connection) {
        return connection.error().message;
    }
    std::string count;
    auto read = (*connection)
                    ->withStatement("SELECT count(*) FROM tripPoint", StatementCaching::once,
                                    [&](SqlStatement& statement) -> SqlResult<void> {
                                        // The statement has to be stepped before a column can be
                                        // read. A count gives one row even for an empty table, so
                                        // only failure needs handling.
                                        auto row = statement.step();
                                        if (!row) {
                                            return row.error();
                                        }
                                        count = statement.getString(0).value_or("");
                                        return {};
                                    });
    // Either way the caller gets text, so a failed comparison with the expected count prints the
    // reason.
    return read ? count : read.error().message;
}

TEST(TripStoreTest, ADamagedFileSetAsideWithItsLogOpensWithEveryPointTheLogHeld) {
    // Both store objects run a statement before the damage, so both hold the old file. The
    // checkpoint that follows puts the empty tables into the main file, leaving the points written
    // after it to the log.
    StoreFile file;
    auto manager = file.db();
    auto uploader = file.db();
    ASSERT_TRUE(manager->tripQueries()->insert(Trip{"t", std::nullopt}).ok());
    EXPECT_TRUE(toProcess(*uploader, 100).empty());
    file.run({"PRAGMA wal_checkpoint(TRUNCATE)"});
    // Held by the log alone: the manager's connection stays open, so no closing copies it into the file.
    for (int i = 0; i < 50; ++i) {
        insertPoint(*manager, "t", i);
    }
    // Hits the root page of trip, which the next insert into trip has to read. The pages of
    // tripPoint are left intact, so its points can still be counted afterwards.
    overwritePage(file, std::stoi(file.text("SELECT rootpage FROM sqlite_master WHERE name = 'trip'")));

    ASSERT_TRUE(uploader->tripQueries()->insert(Trip{"u", std::nullopt}).ok());
    const auto aside = setAsideStores(file);
    ASSERT_EQ(aside.size(), 1U);
    // All 50 points were in the log alone. SQLite finds a log by the main file's name plus "-wal",
    // so the log must have been renamed to match; the main file by itself would give 0.
    EXPECT_EQ(pointsIn(aside[0]), "50");
}

TEST(TripStoreTest, ALogThatReadsShortSetsTheFileAsideAndRecordingGoesOn) {
    // Another store object opens the file and finds it so, or one that holds it meets it in a write.
    for (const bool anotherOpensIt : {false, true}) {
        SCOPED_TRACE(anotherOpensIt ? "found by another store object's opening"
                                    : "found by a holder's write");
        StoreFile file;
        auto manager = file.db();
        auto uploader = file.db();
        // Opens the uploader's connection before the log is cut, which makes it a holder of the
        // file in the round where it does the writing.
        EXPECT_TRUE(toProcess(*uploader, 100).empty());
        // Each insert is a commit in the log. A WAL file begins with a header of 32 bytes, so
        // cutting it to that length leaves none of them.
        for (int i = 0; i < 20; ++i) {
            insertPoint(*manager, "t", i);
        }
        // The log loses the commits its index still lists, as when another process cuts it.
        std::filesystem::resize_file(file.path().string() + "-wal", 32);

        auto writer = anotherOpensIt ? file.db() : uploader;
        for (int i = 100; i < 110; ++i) {
            const auto written = writer->tripQueries()->insertTripPoint("u", 1.5, 2.5, i, "LOCATION");
            ASSERT_TRUE(written.ok()) << i << ": " << written.error().message;
        }
        // The manager has run nothing since the cut. It has to follow to the new file, not set
        // that one aside as well.
        ASSERT_TRUE(manager->tripQueries()->insertTripPoint("u", 1.5, 2.5, 110, "LOCATION").ok());
        EXPECT_EQ(setAsideStores(file).size(), 1U);
        // Ten points from the writer and one from the manager. The 20 earlier ones are not carried
        // over.
        EXPECT_EQ(file.text("SELECT count(*) FROM tripPoint"), "11");
    }
}

TEST(TripStoreTest, OnASmallDiskRecordingComesBackOnceThereIsSpace) {
    StoreFile file;
    const auto folder = file.path().parent_path();
    std::filesystem::create_directories(folder);
    constexpr std::uint64_t kDisk = 3 * 1024 * 1024;
    // Set up before the store object exists, so the limit already holds when the file is opened.
    // The folder has to be there by then.
    test::SmallDiskVfs disk(folder, kDisk);
    auto db = file.db();
    // Creates the store while there is room, so that the failure below is that of a write and not
    // of opening.
    ASSERT_TRUE(db->tripQueries()->insertTripPoint("t", 1.5, 2.5, 0, "LOCATION").ok());
    // Something else takes the rest of the disk.
    { std::ofstream(folder / "filler", std::ios::binary) << std::string(kDisk - disk.used(), 'f'); }
    // A full disk has to be reported to the caller, as this point is not stored anywhere.
    EXPECT_FALSE(db->tripQueries()->insertTripPoint("t", 1.5, 2.5, 1, "LOCATION").ok());

    std::filesystem::remove(folder / "filler");
    int failed = 0;
    // Each insert commits on its own and writes at least one page to the log. 2998 commits of 4096
    // bytes come to over 11 MiB on a disk of 3 MiB, so the log has to be copied back and reused
    // along the way.
    for (int i = 2; i < 3000; ++i) {
        failed += db->tripQueries()->insertTripPoint("t", 1.5, 2.5, i, "LOCATION").ok() ? 0 : 1;
    }
    EXPECT_EQ(failed, 0);
    // Point 0 and points 2 to 2999 make 1 + 2998 = 2999. A count of 3000 would mean that the write
    // reported as failed had been stored after all.
    EXPECT_EQ(file.text("SELECT count(*) FROM tripPoint"), "2999");
}

TEST(TripStoreTest, TheStoreAndItsNewFoldersAreTheUsersAlone) {
    StoreFile file;
    ASSERT_TRUE(file.db()->tripQueries()->insertTripPoint("t", 1.5, 2.5, 1.0, "LOCATION").ok());
    EXPECT_EQ(modeOf(file.path().parent_path()), 0700U);
    // The empty infix takes in whatever journal files are there, since they hold the same points
    // as the store.
    for (const auto& made : filesBeside(file, "")) {
        SCOPED_TRACE(made.string());
        EXPECT_EQ(modeOf(made), 0600U);
    }

    // A store an earlier run left readable by everyone is narrowed when it is opened.
    StoreFile earlier;
    std::filesystem::create_directories(earlier.path().parent_path());
    earlier.run({"CREATE TABLE x(y)"});
    std::filesystem::permissions(earlier.path(), std::filesystem::perms(0644));
    // The file has only table x, so this select can succeed only once the store's own tables have
    // been created beside it.
    ASSERT_TRUE(earlier.db()->tripQueries()->selectAll().executeAsList().ok());
    EXPECT_EQ(modeOf(earlier.path()), 0600U);
}

// The points another process finds in the store, read through a connection of its own that it then closes.
int pointsSeenByAnotherProcess(const StoreFile& file) {
    // The quotes keep a path with spaces together as one shell argument; the path must not contain
    // a single quote itself.
    const std::string command = std::string(VYN_STORE_READER) + " '" + file.path().string() + "'";
    // The deleter closes the pipe if the function is left early, and is not called for a null
    // pointer.
    std::unique_ptr<FILE, int (*)(FILE*)> reader(::popen(command.c_str(), "r"), &::pclose);
    if (!reader) {
        ADD_FAILURE() << "cannot start " << command;
        return -1;
    }
    std::string output;
    std::array<char, 64> chunk{};
    // fgets reads at most 63 characters at a time and ends them with a zero, so longer output
    // arrives in several pieces.
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), reader.get()) != nullptr) {
        output += chunk.data();
    }
    // Released first so that the pipe is closed once: the deleter would otherwise close it again.
    // pclose waits for the process to end, so the reader is finished with the store when this
    // returns.
    const int status = ::pclose(reader.release());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << " ended with " << status;
    // Reading the number stops at the line end, so "10" and a newline give 10. No output gives -1,
    // which no count can equal.
    return output.empty() ? -1 : std::stoi(output);
}

TEST(TripStoreTest, AnotherProcessReadingTheStoreLosesNoneOfThePointsThisOneRecords) {
    StoreFile file;
    // The trip manager's and the uploader's store objects, each with its connection, as the framework has.
    auto manager = file.db();
    auto uploader = file.db();
    for (int i = 0; i < 10; ++i) {
        insertPoint(*manager, "t", i);
    }
    EXPECT_EQ(toProcess(*uploader, 100).size(), 10U);

    // SQLite deletes the log when a database's last connection closes. If the reader took itself
    // for the last one, the log would vanish under the two open stores, and points 10 to 29 would
    // go into a deleted file.
    EXPECT_EQ(pointsSeenByAnotherProcess(file), 10);
    for (int i = 10; i < 30; ++i) {
        insertPoint(*manager, "t", i);
    }
    // What a process started after this one is killed would find.
    EXPECT_EQ(pointsSeenByAnotherProcess(file), 30);
    // The uploader's connection dates from before the reader came and went, and must still see
    // what the manager wrote since.
    EXPECT_EQ(toProcess(*uploader, 100).size(), 30U);
}

TEST(TripStoreTest, SelectToProcessPutsNullTimestampsFirstSkipsProcessedAndReadsTheLimitAsSQLiteDoes) {
    StoreFile file;
    auto db = file.db();
    insertPoint(*db, "a", 30.0);
    insertPoint(*db, "b", std::nullopt);
    insertPoint(*db, "a", 10.0);
    insertPoint(*db, "b", 20.0);
    insertPoint(*db, "a", 5.0);
    // Row 5 has the lowest timestamp, so if processed rows were not skipped, 5.0 would come right
    // after the null one.
    ASSERT_TRUE(db->tripPointQueries()->markProcessed("a", 5).ok());

    const std::optional<double> none;
    const struct {
        // SQLite gives no rows for a limit of 0 and all rows for a negative one. Null sorts before
        // any number, so a limit of 2 gives the null row and 10.0. The trips are mixed: 20.0
        // belongs to b, its neighbours to a.
        std::int64_t limit;
        std::vector<std::optional<double>> expected;
    } cases[] = {
        {0, {}},
        {2, {none, 10.0}},
        {10, {none, 10.0, 20.0, 30.0}},
        {-1, {none, 10.0, 20.0, 30.0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timestamps(toProcess(*db, c.limit)), c.expected) << "limit " << c.limit;
    }
}

TEST(TripStoreTest, MarkingByTimestampReachesEveryTripAndNoTimestampMarksOnlyNullOnes) {
    StoreFile file;
    auto db = file.db();
    insertPoint(*db, "a", 100.0);         // 1
    insertPoint(*db, "b", 100.0);         // 2
    insertPoint(*db, "a", 200.0);         // 3
    insertPoint(*db, "b", std::nullopt);  // 4
    auto& points = *db->tripPointQueries();

    ASSERT_TRUE(points.markProcessedUsingTimestamp(100.0).ok());
    ASSERT_TRUE(points.markProcessedUsingTimestamp(100.0).ok());  // already processed: still 1
    EXPECT_EQ(processedById(file),
              (std::map<std::string, std::string>{{"1", "1"}, {"2", "1"}, {"3", "0"}, {"4", "0"}}));

    // In SQL, comparing with = NULL matches no row, so reaching row 4 takes a comparison that
    // treats null as a value, such as IS. Row 3 has a timestamp and must stay at 0.
    ASSERT_TRUE(points.markProcessedUsingTimestamp(std::nullopt).ok());
    EXPECT_EQ(processedById(file),
              (std::map<std::string, std::string>{{"1", "1"}, {"2", "1"}, {"3", "0"}, {"4", "1"}}));

    ASSERT_TRUE(points.markUnProcessedUsingTimestamp(100.0).ok());
    ASSERT_TRUE(points.markUnProcessedUsingTimestamp(std::nullopt).ok());
    EXPECT_EQ(processedById(file),
              (std::map<std::string, std::string>{{"1", "0"}, {"2", "0"}, {"3", "0"}, {"4", "0"}}));
}

TEST(TripStoreTest, MarkingByTripAndIdTouchesThatRowOnly) {
    StoreFile file;
    auto db = file.db();
    insertPoint(*db, "a", 100.0);  // 1
    insertPoint(*db, "b", 100.0);  // 2
    auto& points = *db->tripPointQueries();

    // An update that matches no row is not an error, so the call succeeds although nothing
    // changes.
    ASSERT_TRUE(points.markProcessed("b", 1).ok());  // row 1 belongs to trip a
    EXPECT_EQ(processedById(file), (std::map<std::string, std::string>{{"1", "0"}, {"2", "0"}}));
    ASSERT_TRUE(points.markProcessed("a", 1).ok());
    EXPECT_EQ(processedById(file), (std::map<std::string, std::string>{{"1", "1"}, {"2", "0"}}));
    ASSERT_TRUE(points.markUnProcessed("a", 1).ok());
    EXPECT_EQ(processedById(file), (std::map<std::string, std::string>{{"1", "0"}, {"2", "0"}}));
}

TEST(TripStoreTest, DeletingProcessedPointsKeepsTheOthersAndIdsAreNeverReused) {
    StoreFile file;
    auto db = file.db();
    insertPoint(*db, "a", 1.0);
    insertPoint(*db, "a", 2.0);
    insertPoint(*db, "a", 3.0);
    ASSERT_TRUE(db->tripQueries()->insert(Trip{"a", std::nullopt}).ok());
    file.run({"INSERT INTO tripPoint(trip_id, lat, lon) VALUES ('a', 0, 0)"});  // processed NULL, id 4
    ASSERT_TRUE(db->tripPointQueries()->markProcessed("a", 3).ok());

    ASSERT_TRUE(db->tripPointQueries()->deleteProcessedPoints().ok());
    // Row 4 stays because its processed is null, not 1. The inner select fixes the order in which
    // the ids are joined.
    EXPECT_EQ(file.text("SELECT group_concat(id) FROM (SELECT id FROM tripPoint ORDER BY id)"), "1,2,4");
    // Removes the highest id. Rows 1 and 2 are left, so a plain integer key would hand out 3 next;
    // AUTOINCREMENT remembers 4 and gives 5.
    file.run({"DELETE FROM tripPoint WHERE id = 4"});
    insertPoint(*db, "a", 5.0);
    EXPECT_EQ(file.text("SELECT max(id) FROM tripPoint"), "5");
    EXPECT_EQ(file.text("SELECT count(*) FROM trip"), "1");  // trips are untouched
}

TEST(TripStoreTest, TripRowsRefuseADuplicateIdPointsNeedNoTripRowAndDeleteAllLeavesPoints) {
    StoreFile file;
    auto db = file.db();
    ASSERT_TRUE(db->tripQueries()->insert(Trip{"a", "first"}).ok());
    auto duplicate = db->tripQueries()->insert(Trip{"a", "second"});
    ASSERT_FALSE(duplicate.ok());
    // The primary code is shared by all kinds of constraint failure; SQLite's extended code would
    // name the primary key in particular.
    EXPECT_EQ(duplicate.error().primaryCode(), SQLITE_CONSTRAINT);
    // The first row must survive: an insert that replaced on conflict would show "second" here.
    EXPECT_EQ(file.text("SELECT group_concat(started_at) FROM trip"), "first");

    insertPoint(*db, "no such trip", 1.0);  // foreign keys are not enforced
    ASSERT_TRUE(db->tripQueries()->deleteALL().ok());
    EXPECT_EQ(file.text("SELECT count(*) FROM trip"), "0");
    EXPECT_EQ(file.text("SELECT count(*) FROM tripPoint"), "1");
}

TEST(TripStoreTest, MapperFormsReceiveTheColumnsInTableOrder) {
    StoreFile file;
    auto db = file.db();
    ASSERT_TRUE(db->tripQueries()->insert(Trip{"a", std::nullopt}).ok());
    insertPoint(*db, "a", 7.0, "GPS_ON");

    auto trips =
        db->tripQueries()
            ->selectAll<std::string>([](const std::string& id, const std::optional<std::string>& started) {
                return id + "/" + started.value_or("none");
            })
            .executeAsList();
    ASSERT_TRUE(trips.ok());
    EXPECT_THAT(*trips, ElementsAre("a/none"));

    auto points = db->tripPointQueries()
                      ->selectToProcess<std::string>(
                          10,
                          [](std::int64_t id, const std::string& trip, double lat, double lon,
                             std::optional<double> timestamp, std::optional<std::int64_t> processed,
                             const std::string& kind) {
                              // to_string prints six decimals, so the pieces are "1", "a",
                              // "4.000000" for 1.5 + 2.5, "7.000000", "0" and "GPS_ON". Reading
                              // processed without a check relies on the insert storing 0 rather
                              // than null.
                              return std::to_string(id) + trip + std::to_string(lat + lon) +
                                     std::to_string(*timestamp) + std::to_string(*processed) + kind;
                          })
                      .executeAsList();
    ASSERT_TRUE(points.ok());
    EXPECT_THAT(*points, ElementsAre("1a4.0000007.0000000GPS_ON"));
}

// Counts its calls in a plain int that the test reads as soon as a write returns, so listeners
// have to be told before the write hands back its result.
class CountingListener final : public QueryListener {
public:
    void queryResultsChanged() override { ++calls; }
    int calls = 0;
};

TEST(TripStoreTest, EachWriteTellsTheListenersOfTheSelectsWhoseRowsItChanges) {
    StoreFile file;
    auto db = file.db();
    auto& trips = *db->tripQueries();
    auto& points = *db->tripPointQueries();
    auto selectAll = trips.selectAll();
    auto selectAllTripPoints = trips.selectAllTripPoints("a");
    auto selectToProcess = points.selectToProcess(10);
    auto all = std::make_shared<CountingListener>();
    auto ofTrip = std::make_shared<CountingListener>();
    auto pending = std::make_shared<CountingListener>();
    // None of the three selects is ever executed: a listener has to be told even if no rows were
    // fetched before.
    selectAll.addListener(all);
    selectAllTripPoints.addListener(ofTrip);
    selectToProcess.addListener(pending);

    // The writes run in this order on one store, and the later ones build on the earlier: the
    // point inserted gets id 1, which the marking calls then use. The three numbers are the calls
    // expected for selectAll, selectAllTripPoints and selectToProcess.
    const struct {
        const char* write;
        std::function<SqlResult<void>()> run;
        int all, ofTrip, pending;
    } cases[] = {
        {"insert",
         [&] {
             return trips.insert(Trip{"a", std::nullopt});
         },
         1, 0, 0},
        {"insertTripPoint", [&] { return trips.insertTripPoint("a", 0, 0, 1.0, "LOCATION"); }, 0, 1, 1},
        {"markProcessed", [&] { return points.markProcessed("a", 1); }, 0, 1, 1},
        {"markUnProcessed", [&] { return points.markUnProcessed("a", 1); }, 0, 1, 1},
        {"markProcessedUsingTimestamp", [&] { return points.markProcessedUsingTimestamp(1.0); }, 0, 1, 1},
        {"markUnProcessedUsingTimestamp", [&] { return points.markUnProcessedUsingTimestamp(1.0); }, 0, 1, 1},
        {"deleteProcessedPoints", [&] { return points.deleteProcessedPoints(); }, 0, 1, 1},
        {"deleteALL", [&] { return trips.deleteALL(); }, 1, 0, 0},
    };
    // By the time deleteProcessedPoints runs, the only point has been unmarked, so it deletes
    // nothing and still expects one call each. Listeners are told by the table written, not by the
    // rows that really changed.
    for (const auto& c : cases) {
        // Reset before each write, so the numbers are for that write alone and a double
        // notification would show as 2.
        all->calls = ofTrip->calls = pending->calls = 0;
        ASSERT_TRUE(c.run().ok()) << c.write;
        EXPECT_EQ(all->calls, c.all) << c.write;
        EXPECT_EQ(ofTrip->calls, c.ofTrip) << c.write;
        EXPECT_EQ(pending->calls, c.pending) << c.write;
    }
}

TEST(TripStoreTest, RowsCompareByBitPatternsAndPrintEveryFieldWithNullForAbsentOnes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TripPoint point{1, "t", 1.5, -2.0, std::nullopt, std::nullopt, "LOCATION"};
    EXPECT_EQ(point.description(),
              "TripPoint [\n  id: 1\n  trip_id: t\n  lat: 1.5\n  lon: -2.0\n  timestamp: null\n"
              "  processed: null\n  eventType: LOCATION\n]");
    EXPECT_EQ((Trip{"x", std::nullopt}).description(), "Trip [\n  id: x\n  started_at: null\n]");

    TripPoint withNan = point;
    withNan.lat = nan;
    // A NaN is unequal to itself as a double; comparing bits makes the row equal to itself.
    EXPECT_EQ(withNan, withNan);
    TripPoint positiveZero = point;
    positiveZero.lon = 0.0;
    TripPoint negativeZero = point;
    negativeZero.lon = -0.0;
    // As doubles 0.0 and -0.0 are equal, but their sign bits differ, so the rows differ.
    EXPECT_NE(positiveZero, negativeZero);
    EXPECT_NE(positiveZero.hash(), negativeZero.hash());
    EXPECT_EQ(point.hash(), TripPoint(point).hash());
    // 31 x hash("a") + 0 for the absent start.
    EXPECT_EQ((Trip{"a", std::nullopt}).hash(), 31 * 97);
}

}  // namespace
}  // namespace vyn
