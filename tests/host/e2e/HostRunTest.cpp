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

#include "server/ScoringServer.hpp"

namespace vyn::test {
namespace {

using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string errors;
};

// Runs vyn-host with `arguments`, its output and errors caught in files of `scratch`.
Outcome runHost(const std::vector<std::string>& arguments, const fs::path& scratch) {
    fs::create_directories(scratch);
    const auto outPath = scratch / "stdout.txt";
    const auto errorPath = scratch / "stderr.txt";
    std::vector<std::string> words{VYN_HOST_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errors = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outPath), readFile(errorPath)};
}

// Trip points the framework still holds in the store the run left behind.
int pendingPoints(const fs::path& out) {
    const auto store = out / "sandbox" / "Library" / "Application Support" / "databases" / "vyn.db";
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(store.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(opened);
        ADD_FAILURE() << "cannot open " << store;
        return -1;
    }
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, &sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db.get(), "SELECT COUNT(*) FROM tripPoint", -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0) : -1;
}

std::vector<std::string> screenFiles(const fs::path& out) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out / "screens")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class HostRunTest : public testing::Test {
protected:
    static fs::path scratch() {
        return fs::path(testing::TempDir()) / ("vyn-host-" + std::to_string(getpid()));
    }
    static void TearDownTestSuite() { fs::remove_all(scratch()); }
    fs::path folder(const std::string& name) const { return scratch() / name; }
    static std::string trace(const std::string& name) { return (fs::path(VYN_TRACES_DIR) / name).string(); }
};

TEST_F(HostRunTest, TheCityDriveIsDetectedUploadedAndEveryScreenWritten) {
    ScoringServer server;
    ASSERT_TRUE(server.start());
    const auto out = folder("city");
    const auto outcome = runHost({"--out", out.string(), "--server", server.baseUrl()}, folder("city-io"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    // What the person watching read: the phases with their counts.
    EXPECT_THAT(outcome.out, HasSubstr("replay: done, 1 trip(s) detected"));
    EXPECT_THAT(outcome.out, HasSubstr(" 0 left"));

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
        EXPECT_EQ(readFile(out / "screens" / name).substr(1, 3), "PNG") << name;
    }

    // Back home after the drive, the trip-score tab shows the trip just driven (not its empty state), and
    // the past-trips list holds it.
    const auto summary = readFile(out / "summary.txt");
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
    const int recordedCount = std::stoi(summary.substr(recorded + 16));
    EXPECT_THAT(summary, HasSubstr("points uploaded " + std::to_string(recordedCount) + "\n"));
    EXPECT_EQ(pendingPoints(out), 0);
    EXPECT_THAT(summary, HasSubstr("peak memory: "));
}

TEST_F(HostRunTest, AWalkWithALateFixDetectsNoTripAndASecondRunReplacesTheFirstsFiles) {
    const auto out = folder("walk");
    fs::create_directories(out / "screens");
    std::ofstream(out / "screens" / "99-stale.png") << "left by an earlier run";
    std::ofstream(out / "summary.txt") << "trips detected: 7\n";
    // The walk with its third and fourth fixes delivered the wrong way round, as a phone may.
    std::istringstream lines(readFile(trace("walk.csv")));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    ASSERT_GT(rows.size(), 5u);
    std::swap(rows[3], rows[4]);
    const auto walk = folder("walk-trace") / "walk-late-fix.csv";
    fs::create_directories(walk.parent_path());
    std::ofstream file(walk);
    for (const auto& row : rows) {
        file << row << '\n';
    }
    file.close();

    const auto outcome = runHost({"--trace", walk.string(), "--out", out.string()}, folder("walk-io"));
    ASSERT_EQ(outcome.status, 0) << outcome.errors;

    const auto summary = readFile(out / "summary.txt");
    EXPECT_THAT(summary, HasSubstr("trips detected: 0 (no trip was detected)"));
    EXPECT_THAT(summary, HasSubstr("(in-process stand-in)"));
    EXPECT_THAT(screenFiles(out), Not(testing::Contains("99-stale.png")));
    EXPECT_THAT(screenFiles(out), testing::Contains("02-home-trip-score.png"));
}

struct RefusedRun {
    const char* name;
    std::string traceText;  // empty: no trace file of the test's own
    std::vector<std::string> arguments;
    int status;
    const char* says;
};

class RefusedRunTest : public HostRunTest, public testing::WithParamInterface<RefusedRun> {};

TEST_P(RefusedRunTest, SaysWhatIsWrongExitsNonZeroAndWritesNoScreens) {
    const auto& run = GetParam();
    const auto out = folder(std::string("refused-") + run.name);
    auto arguments = run.arguments;
    if (!run.traceText.empty()) {
        const auto file = folder(std::string("trace-") + run.name) / "trace.csv";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << run.traceText;
        arguments.insert(arguments.end(), {"--trace", file.string()});
    }
    arguments.insert(arguments.end(), {"--out", out.string()});

    const auto outcome = runHost(arguments, folder(std::string("refused-io-") + run.name));

    EXPECT_EQ(outcome.status, run.status);
    EXPECT_THAT(outcome.errors, HasSubstr(run.says));
    EXPECT_FALSE(fs::exists(out / "screens" / "01-permission.png"));
}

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
        RefusedRun{"UnknownOption", "", {"--fast"}, 2, "unknown argument: --fast"},
        RefusedRun{"SpeedWithoutRealTime", "", {"--speed", "4"}, 2, "add --realtime"},
        RefusedRun{"BadSpeed", "", {"--realtime", "--speed", "0"}, 2, "not a speed"}),
    [](const auto& info) { return std::string(info.param.name); });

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
