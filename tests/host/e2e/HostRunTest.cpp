// The sample host run as a person runs it: the vyn-host program on a trace, then what it wrote (screens,
// summary), what it said, the framework's store it left behind and what the scoring server received.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Progress.hpp"
#include "TextFile.hpp"
#include "server/ScoringServer.hpp"

namespace vyn::test {
namespace {

using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// text match in the calling test.
std::string readFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// `status` is the exit code, or -1 when the program was ended by a signal.
struct Outcome {
    int status = -1;
    std::string out;
    std::string errors;
};

// A started vyn-host (or, with `host` false, the program the arguments name), its output and errors caught
// in files of `scratch`.
struct Started {
    pid_t child = -1;
    fs::path outPath;
    fs::path errorPath;

    // Waits for the exit before reading, because the files are complete only then. Call it once
    // per run: the wait reaps the child, and a second one would fail, leave the local `status` at
    // 0 and report a normal exit.
    Outcome finish() const {
        int status = 0;
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outPath), readFile(errorPath)};
    }
};

// Returns as soon as the child is forked, so several runs can go at once. Output goes to files and
// not to pipes, so a child that prints a lot never blocks while the test is busy elsewhere. Runs
// that overlap need different `scratch` folders, as the file names are fixed.
Started startHost(const std::vector<std::string>& arguments, const fs::path& scratch, bool host = true) {
    fs::create_directories(scratch);
    const auto outPath = scratch / "stdout.txt";
    const auto errorPath = scratch / "stderr.txt";
    std::vector<std::string> words;
    if (host) {
        words.push_back(VYN_HOST_PROGRAM);
    }
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers refer to the strings inside `words`, which must not change from here until
    // execv. All of this is built before the fork, leaving the child only the redirection and the
    // exec.
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    // execv finds the end of the arguments by this null entry.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errors = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        // execv does not search PATH, so the first word has to be a path to the program. It
        // returns only when it fails.
        execv(argv[0], argv.data());
        // _exit skips the exit handlers and the stream buffers copied from the test process, which
        // would otherwise run or be written a second time. 127 then reaches the test as the run's
        // status.
        _exit(127);
    }
    return {child, outPath, errorPath};
}

Outcome runHost(const std::vector<std::string>& arguments, const fs::path& scratch, bool host = true) {
    return startHost(arguments, scratch, host).finish();
}

// Trip points the framework still holds in the store the run left behind.
int pendingPoints(const fs::path& out) {
    const auto store = out / "sandbox" / "Library" / "Application Support" / "databases" / "vyn.db";
    sqlite3* opened = nullptr;
    // Opened read-only, so a missing store is an error and not a new, empty database.
    if (sqlite3_open_v2(store.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed.
        // Closing a null handle does nothing.
        sqlite3_close(opened);
        ADD_FAILURE() << "cannot open " << store;
        return -1;
    }
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, &sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db.get(), "SELECT COUNT(*) FROM tripPoint", -1, &prepared, nullptr);
    // Declared after `db` and so destroyed before it: sqlite3_close refuses to close a connection
    // that still has an unfinalized statement.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
    // If the query could not be prepared, for example because the table is absent, the step yields
    // no row and the result is -1, which no caller can take for "nothing pending".
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0) : -1;
}

std::vector<std::string> screenFiles(const fs::path& out) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out / "screens")) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order. The two-digit prefixes make the sorted names follow
    // the order of the visits, with index.png last.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each run its own named folder below one scratch folder. The process id in that folder's
// name keeps test processes running at the same time apart.
class HostRunTest : public testing::Test {
protected:
    static fs::path scratch() {
        return fs::path(testing::TempDir()) / ("vyn-host-" + std::to_string(getpid()));
    }
    // Runs after each suite that uses this fixture, the derived one included, so no test may count
    // on files left by another suite.
    static void TearDownTestSuite() { fs::remove_all(scratch()); }
    fs::path folder(const std::string& name) const { return scratch() / name; }
    static std::string trace(const std::string& name) { return (fs::path(VYN_TRACES_DIR) / name).string(); }
};

TEST_F(HostRunTest, TheCityDriveIsDetectedUploadedAndEveryScreenWritten) {
    // Lives in the test process and outlasts the run, so the trips it received can be compared
    // with the summary afterwards.
    ScoringServer server;
    ASSERT_TRUE(server.start());
    const auto out = folder("city");
    const auto outcome = runHost({"--out", out.string(), "--server", server.baseUrl()}, folder("city-io"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    // What the person watching read: the phases with their counts, the return to the app said as such, and
    // last the trip with its score and alerts, and the totals.
    EXPECT_THAT(outcome.out, HasSubstr("replay: done, 1 trip(s) detected"));
    // The leading space matters: without it "10 left" would match too.
    EXPECT_THAT(outcome.out, HasSubstr(" 0 left"));
    // The number uploaded during the drive depends on timing and may be zero, but the number
    // recorded may not.
    EXPECT_THAT(outcome.out,
                testing::ContainsRegex("\nuploads: [0-9]+ of [1-9][0-9]* points recorded were uploaded "
                                       "during the drive, [0-9]+ to go\n"));
    EXPECT_THAT(outcome.out,
                HasSubstr("\nframework: back in the app after the drive, merchant user validated again\n"));
    EXPECT_THAT(outcome.out, HasSubstr("\ntimes: the trace's times (its first fix at t_s 0.0 s"));
    // Matches the trip's line both in the printed output and in summary.txt. The trip has to start
    // within ten minutes of 08:00, and the trailing group needs at least one alert, so a trip
    // without alerts does not match.
    const auto tripLine =
        "\n  trip 1: 2024-03-01 08:0[0-9]:[0-9]{2} to 08:[0-9]{2}:[0-9]{2} UTC, [1-9][0-9]*\\.[0-9] km, "
        "[0-9]+\\.[0-9] min, score [0-9]+ \\((GOOD|AVERAGE|BAD)\\), alerts: ([0-9]+ "
        "(hard braking|over-speeding|rapid acceleration)(, )?)+; points recorded [0-9]+, points uploaded "
        "[0-9]+\n";
    // The closing `$` requires the totals to be the last thing printed.
    EXPECT_THAT(outcome.out,
                testing::ContainsRegex(std::string("trips detected: 1") + tripLine +
                                       "totals: [0-9.]+ km in [0-9.]+ min of trips; [0-9]+ points "
                                       "recorded, [0-9]+ uploaded, 0 left on the phone\n$"));

    // Every screen a user reaches, in the order visited, each a PNG, and the index of all of them.
    EXPECT_THAT(
        screenFiles(out),
        testing::ElementsAre("01-permission.png", "02-home-trip-score.png", "03-lifetime.png",
                             "04-removal-sheet.png", "05-past-trips.png", "06-trip-alerts-map.png",
                             "07-trip-alerts-list.png", "08-location-picker.png", "09-settings.png",
                             "10-onboarding.png", "11-login-chooser.png", "12-login-mobile.png",
                             "13-login-one-time-password.png", "14-login-email.png", "15-login-password.png",
                             "16-login-signup.png", "17-login-registration.png", "index.png"));
    for (const auto& name : screenFiles(out)) {
        // A PNG file starts with one non-ASCII byte followed by the letters "PNG", hence the
        // offset of 1.
        EXPECT_EQ(readFile(out / "screens" / name).substr(1, 3), "PNG") << name;
    }

    // Back home after the drive, the trip-score tab shows the trip just driven (not its empty state), and
    // the past-trips list holds it.
    const auto summary = readFile(out / "summary.txt");
    // Anchored at the start of the file: the trip count and the trip's line come before everything
    // else.
    EXPECT_THAT(summary, testing::ContainsRegex(std::string("^trips detected: 1") + tripLine));
    // Cut at the heading so that the next three checks cannot be met by text standing earlier in
    // the summary.
    const auto home = summary.substr(summary.find("home screen shows:"));
    EXPECT_THAT(home, HasSubstr("\n  LAST TRIP\n"));
    EXPECT_THAT(home, testing::ContainsRegex("\n  You drove [0-9.]+ km in [0-9]+ min\n"));
    EXPECT_THAT(home, HasSubstr("\n  Remove The Trip\n"));
    EXPECT_THAT(summary, HasSubstr("past trips listed: 1\n"));

    // One trip, every point of it uploaded and none left on the phone.
    EXPECT_THAT(summary, HasSubstr("trips detected: 1\n"));
    const auto trips = server.trips();
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_GT(trips.front().locations.size(), 100u);
    const auto recorded = summary.find("points recorded ");
    ASSERT_NE(recorded, std::string::npos);
    // 16 is the length of "points recorded ". stoi stops at the first non-digit, so "points
    // recorded 812, points uploaded 812" gives 812, and the uploaded number must then be the same.
    const int recordedCount = std::stoi(summary.substr(recorded + 16));
    EXPECT_THAT(summary, HasSubstr("points uploaded " + std::to_string(recordedCount) + "\n"));
    // Compares the phone's side as well: the summary's numbers are the host's own account, while
    // this reads the store itself.
    EXPECT_EQ(pendingPoints(out), 0);
    EXPECT_THAT(summary, HasSubstr("peak memory: "));
}

TEST_F(HostRunTest, AWalkWithALateFixDetectsNoTripAndASecondRunReplacesTheFirstsFiles) {
    const auto out = folder("walk");
    fs::create_directories(out / "screens");
    // Files planted as if by an earlier run. The stale screen must disappear, and the count of 7
    // would fail the summary check if the old file survived.
    std::ofstream(out / "screens" / "99-stale.png") << "left by an earlier run";
    std::ofstream(out / "summary.txt") << "trips detected: 7\n";
    // The walk with its third and fourth fixes delivered the wrong way round, as a phone may.
    std::istringstream lines(readFile(trace("walk.csv")));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    ASSERT_GT(rows.size(), 5u);
    // rows[0] is the header, so indexes 3 and 4 are the third and fourth fixes.
    std::swap(rows[3], rows[4]);
    const auto walk = folder("walk-trace") / "walk-late-fix.csv";
    fs::create_directories(walk.parent_path());
    std::ofstream file(walk);
    for (const auto& row : rows) {
        file << row << '\n';
    }
    // Flushes the rows to disk before the host reads them; the stream object itself lives until
    // the end of the test.
    file.close();

    // No --server is passed, and the summary is expected to say that an in-process server was
    // used.
    const auto outcome = runHost({"--trace", walk.string(), "--out", out.string()}, folder("walk-io"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const auto summary = readFile(out / "summary.txt");
    EXPECT_THAT(summary,
                HasSubstr("trips detected: 0 (no trip was detected)\n  why: no automotive activity in "
                          "the trace"));
    EXPECT_THAT(summary, HasSubstr("(in-process stand-in)"));
    EXPECT_THAT(screenFiles(out), Not(testing::Contains("99-stale.png")));
    EXPECT_THAT(screenFiles(out), testing::Contains("02-home-trip-score.png"));
}

// One run that must be refused: `status` is the exact exit code expected and `says` a part of the
// error output.
struct RefusedRun {
    // Used in folder names and as the gtest case name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    std::string traceText;  // empty: no trace file of the test's own
    std::vector<std::string> arguments;
    int status;
    const char* says;
};

class RefusedRunTest : public HostRunTest, public testing::WithParamInterface<RefusedRun> {};

// Builds the command line from --out, the case's trace if it has one, and the case's own
// arguments, then checks the exit code, the message and that no screen was drawn.
TEST_P(RefusedRunTest, SaysWhatIsWrongExitsNonZeroAndWritesNoScreens) {
    const auto& run = GetParam();
    const auto out = folder(std::string("refused-") + run.name);
    std::vector<std::string> arguments{"--out", out.string()};
    if (!run.traceText.empty()) {
        const auto file = folder(std::string("trace-") + run.name) / "trace.csv";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << run.traceText;
        arguments.insert(arguments.end(), {"--trace", file.string()});
    }
    // The run's own arguments last: an option at the end of the line is where a missing value shows.
    arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());

    const auto outcome = runHost(arguments, folder(std::string("refused-io-") + run.name));

    EXPECT_EQ(outcome.status, run.status);
    // Only a part is compared, so a case can leave out what varies, such as the scratch folder in
    // front of "trace.csv:3: ".
    EXPECT_THAT(outcome.errors, HasSubstr(run.says));
    // One short message, straight after what was said before it.
    EXPECT_LT(outcome.errors.size(), 2'000u);
    EXPECT_THAT(outcome.out, Not(HasSubstr("\n\n")));
    // The first screen of a normal run stands for all of them here.
    EXPECT_FALSE(fs::exists(out / "screens" / "01-permission.png"));
}

// Starts a server just to obtain an address, then stops it, so the returned URL has a valid form
// but nothing is listening there. It is called while gtest builds the table of cases, before any
// test runs.
std::string unreachableServer() {
    ScoringServer gone;
    gone.start();
    const auto url = gone.baseUrl();
    gone.stop();
    return url;
}

INSTANTIATE_TEST_SUITE_P(
    Host, RefusedRunTest,
    testing::Values(
        RefusedRun{"BadNumber",
                   "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity\n0,12.9,77.6,0,-1,5,stationary\n"
                   "1,twelve,77.6,0,-1,5,stationary\n",
                   {},
                   3,
                   "trace.csv:3: "},
        RefusedRun{"MissingFile", "", {"--trace", "/nonexistent/drive.csv"}, 3, "/nonexistent/drive.csv"},
        RefusedRun{"UnreachableServer", "", {"--server", unreachableServer()}, 4, "could not start against"},
        RefusedRun{
            "BadActivity",
            "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity\n0,12.9,77.6,0,-1,5,automotive+flying\n",
            {},
            3,
            "trace.csv:2: unknown activity \"automotive+flying\""},
        RefusedRun{"GapOfYears",
                   "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity\n0,12.9,77.6,0,-1,5,walking\n"
                   "1e9,12.9,77.6,0,-1,5,walking\n",
                   {},
                   3,
                   "trace.csv:3: t_s is more than a week (604800 s) from the start"},
        RefusedRun{"HugeField",
                   "t_s,lat,lng,speed_mps,course_deg,accuracy_m,activity\n0," + std::string(5'000'000, '1') +
                       "x,77.6,0,-1,5,walking\n",
                   {},
                   3,
                   "trace.csv:2: lat is not a number: \"111"},
        RefusedRun{"TraceIsAFolder", "", {"--trace", "/tmp"}, 3, "/tmp: is a folder"},
        RefusedRun{"TraceIsADevice", "", {"--trace", "/dev/zero"}, 3, "/dev/zero: is not a regular file"},
        RefusedRun{"UnknownOption", "", {"--fast", "--realtime"}, 2, "unknown option: --fast"},
        RefusedRun{"UnknownOptionLast", "", {"--bogus"}, 2, "unknown option: --bogus"},
        RefusedRun{"SpeedWithoutRealTime", "", {"--speed", "4"}, 2, "add --realtime"},
        RefusedRun{"BadSpeed", "", {"--realtime", "--speed", "0"}, 2, "not a speed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A recorded drive and what it must give. `name` is both the trace's file name without its
// extension and the folder of the run's output.
struct RealDrive {
    const char* name;
    std::size_t trips;
    // The stationary break between trips, in seconds of the trace: the first trip ends in it.
    double breakFrom = 0;
    // The break's bounds are read only for drives with two trips; the others leave them at 0.
    double breakTo = 0;
};

// Points the run's summary says were recorded in all, checked to be all uploaded and none left.
std::size_t recordedAndAllUploaded(const std::string& summary) {
    // The comma picks the totals line, since a trip's line has a number after "points recorded".
    const auto totals = summary.find("points recorded, ");
    if (totals == std::string::npos) {
        ADD_FAILURE() << "no totals in\n" << summary;
        return 0;
    }
    // Goes back from the match to the nearest "; " and reads the number after it: in "min of
    // trips; 812 points recorded, 812 uploaded" that is 812.
    const auto recorded = std::stoul(summary.substr(summary.rfind("; ", totals) + 2));
    // Builds the expected text from the recorded number, so a single missing upload, or a point
    // left over, breaks the match.
    EXPECT_THAT(summary.substr(totals), testing::StartsWith("points recorded, " + std::to_string(recorded) +
                                                            " uploaded, 0 left on the phone\n"));
    return recorded;
}

// On the trace's own seconds (the virtual clock starts at 2024-03-01 08:00:00 UTC): the first trip ends in
// the break, the second starts as the car drives off after it.
void expectSplitAtTheBreak(std::vector<StoredTrip> trips, const RealDrive& drive) {
    // Sorts its own copy, so the order in which the server lists the trips does not matter. The
    // caller must have checked that there are two, as both are indexed below.
    std::sort(trips.begin(), trips.end(),
              [](const auto& a, const auto& b) { return a.startedAt() < b.startedAt(); });
    // The constant is 2024-03-01 08:00:00 UTC in epoch milliseconds, so 1,709,286,630,000 becomes
    // second 6630. A missing time counts as 0 and lands far below zero, which fails the lower
    // bounds.
    const auto second = [](std::optional<std::int64_t> time) {
        return static_cast<double>(time.value_or(0) - 1'709'280'000'000) / 1000;
    };
    EXPECT_GE(second(trips[0].endTime), drive.breakFrom);
    EXPECT_LE(second(trips[0].endTime), drive.breakTo);
    // The start has some slack around the end of the break: with `breakTo` 7100, anything from
    // 7040 to 7220 passes.
    EXPECT_GE(second(trips[1].startedAt()), drive.breakTo - 60);
    EXPECT_LE(second(trips[1].startedAt()), drive.breakTo + 120);
}

// Recorded drives, replayed as the phone of a driver who opened the app where the drive begins; the three
// runs go side by side.
TEST_F(HostRunTest, RealDrivesGiveTheirTripsAndUploadEveryRecordedPoint) {
    const std::vector<RealDrive> drives{
        {"regensburg_geko", 1}, {"munich_petuelring", 1}, {"switzerland_z205", 2, 6630, 7100}};
    // One server per drive keeps the trips of simultaneous runs apart. They have to stay alive
    // until the second loop has read them.
    std::vector<std::unique_ptr<ScoringServer>> servers;
    std::vector<Started> runs;
    // Every run is started here before the first is waited for, which is what makes them overlap.
    for (const auto& drive : drives) {
        servers.push_back(std::make_unique<ScoringServer>());
        ASSERT_TRUE(servers.back()->start());
        runs.push_back(startHost({"--trace", trace(std::string(drive.name) + ".csv"), "--out",
                                  folder(drive.name).string(), "--server", servers.back()->baseUrl()},
                                 folder(std::string(drive.name) + "-io")));
    }
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const auto& drive = drives[i];
        SCOPED_TRACE(drive.name);
        // Waits in starting order; a run that ends sooner simply leaves its output in its files
        // until its turn.
        const auto outcome = runs[i].finish();
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        const auto summary = readFile(folder(drive.name) / "summary.txt");
        EXPECT_THAT(summary, testing::StartsWith("trips detected: " + std::to_string(drive.trips) + "\n"));
        const auto recorded = recordedAndAllUploaded(summary);
        EXPECT_GT(recorded, 100u);
        EXPECT_EQ(pendingPoints(folder(drive.name)), 0);
        const auto trips = servers[i]->trips();
        // Has to stop the test on a mismatch, because the check of the break indexes the first two
        // trips.
        ASSERT_EQ(trips.size(), drive.trips);
        std::size_t received = 0;
        // Each kind apart: a trip's start shares its time stamp with its first fix.
        for (const auto& trip : trips) {
            // Adds up everything the server holds for the trip. For example, 800 locations, 4 GPS
            // states, a start and an end make 806, and the sum over all trips must equal the
            // number the phone recorded.
            received += trip.locations.size() + trip.gpsStates.size() + (trip.startTime ? 1 : 0) +
                        (trip.endTime ? 1 : 0) + (trip.falseTripDetectedAt ? 1 : 0);
        }
        EXPECT_EQ(received, recorded);
        if (drive.trips == 2) {
            expectSplitAtTheBreak(trips, drive);
        }
    }
}

// Goes through a shell because the working directory must change for the host alone, not for the
// test process. `exec` replaces the shell, so the status caught is the host's own, and a failed
// `cd` ends the command with a non-zero status.
TEST_F(HostRunTest, RelativePathsAreTakenFromTheFolderTheHostIsStartedIn) {
    const auto launch = folder("launch");
    fs::create_directories(launch / "drives");
    fs::copy_file(trace("walk.csv"), launch / "drives" / "mine.csv");
    // ./run starts the host in the folder the person started ./run in.
    const auto outcome = runHost(
        {"/bin/sh", "-c",
         "cd '" + launch.string() + "' && exec " VYN_HOST_PROGRAM " --trace drives/mine.csv --out out"},
        folder("launch-io"), false);
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    // The summary names the trace as it was typed, not as an absolute path.
    EXPECT_THAT(readFile(launch / "out" / "summary.txt"), HasSubstr("\ntrace: drives/mine.csv ("));
}

// TextFile::write returns nothing on success and a message on failure. /dev/full can be opened but
// refuses written data, so this covers an error that appears only after the file was opened.
TEST(TextFileTest, AFullDeviceIsAFailureSaidAsSuch) {
    EXPECT_EQ(TextFile::write("/dev/full", "trips detected: 1\n"),
              "cannot write it: No space left on device");
    const auto written = fs::path(testing::TempDir()) / ("text-file-" + std::to_string(getpid()));
    EXPECT_EQ(TextFile::write(written, "trips detected: 1\n"), std::nullopt);
    EXPECT_EQ(readFile(written), "trips detected: 1\n");
    fs::remove(written);
    // The folder does not exist, so opening fails; only the presence of a message is checked, not
    // its wording.
    EXPECT_NE(TextFile::write("/nonexistent/summary.txt", "x"), std::nullopt);
}

TEST(ProgressTest, OutsideATerminalALongRunSaysALineEveryTenth) {
    std::ostringstream lines;
    Progress progress(lines, Progress::Style::lines);
    // Steps of 7 jump over most tenths: 98 is followed by 105, which must give the 10% line, and
    // the calls up to 196 must add none. The loop ends at 994, so the call after it is needed to
    // reach 100%.
    for (std::size_t done = 0; done <= 1000; done += 7) {
        progress.advance("replay", done, 1000);
    }
    progress.advance("replay", 1000, 1000);
    std::istringstream said(lines.str());
    std::vector<std::string> shown;
    for (std::string line; std::getline(said, line);) {
        // Drops whatever follows " (" on the line and keeps the label and percentage; a line
        // without it is kept whole.
        shown.push_back(line.substr(0, line.find(" (")));
    }
    EXPECT_THAT(shown, testing::ElementsAre("replay: 0%", "replay: 10%", "replay: 20%", "replay: 30%",
                                            "replay: 40%", "replay: 50%", "replay: 60%", "replay: 70%",
                                            "replay: 80%", "replay: 90%", "replay: 100%"));
    std::ostringstream quiet;
    // Half done would be worth a line in the other style, so empty output here comes from the
    // quiet style.
    Progress(quiet, Progress::Style::quiet).advance("replay", 500, 1000);
    EXPECT_EQ(quiet.str(), "");
}

// Help has to succeed with no other argument. The options that take a value are checked together
// with the word that names it.
TEST_F(HostRunTest, HelpListsEveryOption) {
    const auto outcome = runHost({"--help"}, folder("help-io"));
    EXPECT_EQ(outcome.status, 0);
    for (const char* option : {"--trace FILE", "--out DIR", "--server URL", "--realtime", "--speed N",
                               "--merchant-id", "--token"}) {
        EXPECT_THAT(outcome.out, HasSubstr(option));
    }
}

}  // namespace
}  // namespace vyn::test
