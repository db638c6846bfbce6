/*
 * Checks how CSV text becomes a DriveTrace, and that two recorded traces have the shape other
 * tests can build on. The parsing tests feed text straight to DriveTrace::parse, and the loading
 * tests go through files and compare the error a bad one gives. The city drive and walk tests take
 * their trace from a cache shared by the whole process, then reduce its rows to a top speed, a
 * number of hard brakes and a sequence of activities. Parsing and loading both answer with a
 * variant, so a test has to check which alternative it holds before reading it.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "corelocation/CLLocation.hpp"
#include "sim/DriveTrace.hpp"

namespace vyn {
namespace {

// A drop of 3.5 m/s within one second is 12.6 km/h. A deceleration of exactly this value already
// counts as hard.
constexpr double kHardBrake = 3.5;  // m/s², between rows one second apart

// Parses a trace on first use and returns the cached one afterwards. The reference stays valid for
// the rest of the run because a std::map doesn't move its elements when others are added. A trace
// that can't be loaded is reported as a test failure with its line and reason, then cached as an
// empty one, so later calls with that name get the empty trace without a second report.
const DriveTrace& load(const char* name) {
    static std::map<std::string, DriveTrace> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        auto result = DriveTrace::load(std::string(VYN_TRACES_DIR) + "/" + name);
        if (auto* error = std::get_if<DriveTrace::Error>(&result)) {
            ADD_FAILURE() << name << ":" << error->line << ": " << error->reason;
            result = DriveTrace({});
        }
        found = cache.emplace(name, std::get<DriveTrace>(std::move(result))).first;
    }
    return found->second;
}

// Starts from 0, so an empty trace has a top speed of 0 and a negative speed can't become the
// result.
double topSpeed(const DriveTrace& trace) {
    double top = 0;
    for (const auto& row : trace.rows()) {
        top = std::max(top, row.speed_mps);
    }
    return top;
}

// Separate stretches of braking harder than kHardBrake.
int hardBrakes(const DriveTrace& trace) {
    int count = 0;
    bool braking = false;
    const auto& rows = trace.rows();
    // Starts at the second row because each step compares a row with the one before it; a trace of
    // no rows or one row has no brakes. The rows must go forward in time, since the speed lost is
    // divided by the gap between them.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double deceleration =
            (rows[i - 1].speed_mps - rows[i].speed_mps) / (rows[i].t_s - rows[i - 1].t_s);
        const bool hard = deceleration >= kHardBrake;
        // Adds one only where a hard stretch begins. Speeds of 20, 16, 12, 12 and 8 m/s one second
        // apart give decelerations of 4, 4, 0 and 4: the first two are one stretch, the 0 ends it
        // and the last starts another, so the count is 2.
        count += hard && !braking;
        braking = hard;
    }
    return count;
}

// Folds neighbouring rows with the same activity into one entry. An activity that comes back later
// is listed again: stationary, stationary, automotive, stationary gives three entries.
std::vector<ActivityKinds> activitySequence(const DriveTrace& trace) {
    std::vector<ActivityKinds> sequence;
    for (const auto& row : trace.rows()) {
        if (sequence.empty() || sequence.back() != row.activity) {
            sequence.push_back(row.activity);
        }
    }
    return sequence;
}

TEST(DriveTraceTest, ParsingRefusesBadTextAtItsFirstBadLine) {
    const std::string header = std::string(DriveTrace::kHeader) + "\n";
    struct Case {
        const char* name;
        std::string text;
        std::size_t line;  // 0: accepted
    };
    const std::vector<Case> cases = {
        {"valid", header + "0,12.9,77.6,0,-1,5,stationary\n1.5,12.9,77.6,2.5,90,5,automotive\n", 0},
        {"CR LF and blank lines", header + "0,12.9,77.6,0,-1,5,walking\r\n\r\n2,12.9,77.6,1,0,5,walking", 0},
        {"header only", header, 0},
        {"empty", "", 1},
        {"other header", "t,lat,lng,speed,course,accuracy,activity\n", 1},
        {"six fields", header + "0,12.9,77.6,0,-1,5\n", 2},
        {"eight fields", header + "0,12.9,77.6,0,-1,5,walking,x\n", 2},
        {"not a number", header + "0,12.9,77.6,0,-1,5,walking\n1,12.9,east,0,-1,5,walking\n", 3},
        {"trailing junk in a number", header + "0,12.9x,77.6,0,-1,5,walking\n", 2},
        {"not finite", header + "0,nan,77.6,0,-1,5,walking\n", 2},
        {"off the globe", header + "0,91,77.6,0,-1,5,walking\n", 2},
        {"negative accuracy", header + "0,12.9,77.6,0,-1,-5,walking\n", 2},
        {"a late fix", header + "5,12.9,77.6,0,-1,5,walking\n4,12.9,77.6,0,-1,5,walking\n", 0},
        {"unknown activity", header + "0,12.9,77.6,0,-1,5,flying\n", 2},
        {"kinds at once", header + "0,12.9,77.6,0,-1,5,automotive+stationary\n", 0},
        {"an unknown kind among them", header + "0,12.9,77.6,0,-1,5,automotive+flying\n", 2},
        {"a kind named twice", header + "0,12.9,77.6,0,-1,5,walking+walking\n", 2},
        {"an empty kind", header + "0,12.9,77.6,0,-1,5,automotive+\n", 2},
        {"the latest time a replay reaches", header + "604800,12.9,77.6,0,-1,5,walking\n", 0},
        {"a second later", header + "604801,12.9,77.6,0,-1,5,walking\n", 2},
        {"a gap of years between two fixes",
         header + "0,12.9,77.6,0,-1,5,walking\n1e9,12.9,77.6,0,-1,5,walking\n", 3},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto result = DriveTrace::parse(testCase.text);
        if (testCase.line == 0) {
            EXPECT_TRUE(std::holds_alternative<DriveTrace>(result));
        } else {
            ASSERT_TRUE(std::holds_alternative<DriveTrace::Error>(result));
            EXPECT_EQ(std::get<DriveTrace::Error>(result).line, testCase.line);
        }
    }
    // std::get throws if the text was refused, so this also depends on the first case being
    // accepted.
    const auto valid = std::get<DriveTrace>(DriveTrace::parse(cases[0].text));
    ASSERT_EQ(valid.rows().size(), 2u);
    EXPECT_DOUBLE_EQ(valid.rows()[1].t_s, 1.5);
    EXPECT_DOUBLE_EQ(valid.rows()[1].course_deg, 90);
    EXPECT_EQ(valid.rows()[1].activity, ActivityKind::automotive);
    EXPECT_DOUBLE_EQ(valid.duration(), 1.5);
}

TEST(DriveTraceTest, SeveralKindsAtOnceAreOneSampleWithEachFlagSet) {
    const auto parsed =
        DriveTrace::parse(std::string(DriveTrace::kHeader) + "\n0,12.9,77.6,0,-1,5,stationary+automotive\n");
    ASSERT_TRUE(std::holds_alternative<DriveTrace>(parsed));
    const auto kinds = std::get<DriveTrace>(parsed).rows().front().activity;
    EXPECT_EQ(kinds.name(), "stationary+automotive");
    const auto sample = kinds.sample();
    EXPECT_TRUE(sample.automotive());
    EXPECT_TRUE(sample.stationary());
    EXPECT_FALSE(sample.walking() || sample.running() || sample.cycling() || sample.unknown());
}

// The huge text stands once where a number belongs and once where an activity belongs, as the two
// are refused for different reasons but must both keep the message short.
TEST(DriveTraceTest, ABadFieldOfAnyLengthIsQuotedByItsFirstCharacters) {
    const std::string huge(1'000'000, 'x');
    for (const auto& row : {"0," + huge + ",77.6,0,-1,5,walking", "0,12.9,77.6,0,-1,5," + huge}) {
        const auto parsed = DriveTrace::parse(std::string(DriveTrace::kHeader) + "\n" + row + "\n");
        ASSERT_TRUE(std::holds_alternative<DriveTrace::Error>(parsed));
        const auto& reason = std::get<DriveTrace::Error>(parsed).reason;
        // The limit covers the whole message, although the field has a million characters; on
        // failure only the first 200 are printed, so the log stays readable too.
        EXPECT_LT(reason.size(), 200u) << reason.substr(0, 200);
        EXPECT_THAT(reason, testing::HasSubstr("\"xxxxxxxx"));
        EXPECT_THAT(reason, testing::HasSubstr("1000000 characters"));
    }
}

TEST(DriveTraceTest, LoadingRefusesWhatIsNotARegularFileOrIsTooLarge) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder =
        std::filesystem::path(testing::TempDir()) / ("drive-trace-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto large = folder / "large.csv";
    // The temporary stream is closed at the end of this statement, so the header is on disk before
    // the file is resized.
    std::ofstream(large) << DriveTrace::kHeader << '\n';
    // Extends the file to one byte past the limit without writing the contents out.
    std::filesystem::resize_file(large, DriveTrace::kMaxBytes + 1);
    struct Case {
        std::filesystem::path path;
        const char* says;
    };
    // Reading /dev/zero never reaches an end, so a loader has to refuse it by its type and not by
    // how much it has read.
    for (const auto& [path, says] : {Case{folder, "is a folder"}, Case{"/dev/zero", "not a regular file"},
                                     Case{large, "larger than 64 MB"}}) {
        SCOPED_TRACE(path);
        const auto result = DriveTrace::load(path);
        ASSERT_TRUE(std::holds_alternative<DriveTrace::Error>(result));
        EXPECT_THAT(std::get<DriveTrace::Error>(result).reason, testing::HasSubstr(says));
    }
    std::filesystem::remove_all(folder);
}

TEST(DriveTraceTest, ALateFixKeepsItsPlaceInTheFileAndTheDurationSpansEarliestToLatest) {
    const auto parsed = DriveTrace::parse(std::string(DriveTrace::kHeader) +
                                          "\n2,12.9,77.6,0,-1,5,walking\n9,12.9,77.7,0,-1,5,walking\n"
                                          "1,12.8,77.6,0,-1,5,walking\n6,12.9,77.8,0,-1,5,walking\n");
    ASSERT_TRUE(std::holds_alternative<DriveTrace>(parsed));
    const auto& trace = std::get<DriveTrace>(parsed);
    std::vector<double> times;
    for (const auto& row : trace.rows()) {
        times.push_back(row.t_s);
    }
    EXPECT_THAT(times, testing::ElementsAre(2, 9, 1, 6));
    // The latest time is 9 and the earliest 1, which makes 8. Taking the last row minus the first
    // would give 6 - 2 = 4.
    EXPECT_DOUBLE_EQ(trace.duration(), 8);
}

TEST(DriveTraceTest, AMissingFileIsAnError) {
    const auto result = DriveTrace::load("/nonexistent/trace.csv");
    EXPECT_TRUE(std::holds_alternative<DriveTrace::Error>(result));
}

TEST(DriveTraceTest, CityDriveLeavesHomeSpeedsBrakesHardTwiceAndEndsOnFoot) {
    const auto& trace = load("city-drive.csv");
    EXPECT_NEAR(trace.duration(), 15 * 60, 1);
    // Speeds are in metres per second: 80 km/h is about 22.2 m/s.
    EXPECT_GT(topSpeed(trace), 80 / 3.6);
    EXPECT_EQ(hardBrakes(trace), 2);
    // Three entries for the whole drive also mean that no row in between falls back to another
    // activity, not even for a moment.
    EXPECT_THAT(
        activitySequence(trace),
        testing::ElementsAre(ActivityKind::stationary, ActivityKind::automotive, ActivityKind::walking));
    const auto& first = trace.rows().front();
    const auto& last = trace.rows().back();
    EXPECT_EQ(first.speed_mps, 0);
    EXPECT_GT(CLLocation(first.lat, first.lng).distance(CLLocation(last.lat, last.lng)), 2'000)
        << "it goes somewhere";
}

TEST(DriveTraceTest, WalkNeverLooksLikeADrive) {
    const auto& trace = load("walk.csv");
    EXPECT_NEAR(trace.duration(), 3 * 60, 1);
    // 2.5 m/s is 9 km/h.
    EXPECT_LT(topSpeed(trace), 2.5);
    EXPECT_EQ(hardBrakes(trace), 0);
    for (const auto& row : trace.rows()) {
        EXPECT_NE(row.activity, ActivityKind::automotive);
    }
}

}  // namespace
}  // namespace vyn
