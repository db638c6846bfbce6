/*
 * Runs a key-value store kept in a JSON file through restarts, type conversions, damaged files and
 * failed writes. A second store object on the same path plays the part of a restart, so its
 * answers have to come from disk. Tests use a file in the fixture's own temporary folder, except
 * the one for the shared standard store, which works on the sandbox path. Log checks go through
 * one capturing sink that outlives the tests and is cleared before each. The rule behind the
 * failure cases is that a refused write changes neither the value in memory nor the file.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "DescriptorsExhausted.hpp"
#include "foundation/SandboxPaths.hpp"
#include "foundation/UserDefaults.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

// Binary mode keeps the bytes exact, which the comparison with damaged content relies on. A file
// that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    // The unnamed stream is closed at the end of this statement, so the bytes are on file before a
    // store opens it.
    std::ofstream(path, std::ios::binary) << contents;
}

class UserDefaultsTest : public testing::Test {
protected:
    static std::shared_ptr<CapturingLogSink> sink() {
        // The static local registers the sink on first use only; adding one per test would leave
        // the logger with a growing list of sinks.
        static auto instance = [] {
            auto s = std::make_shared<CapturingLogSink>();
            Logger::addSink(s);
            return s;
        }();
        return instance;
    }
    void SetUp() override { sink()->clear(); }

    test::TemporaryDirectory folder_;
    // Has to stay below folder_, because members are initialised in declaration order and this one
    // reads the folder's path.
    std::filesystem::path file_ = folder_.path() / "defaults.json";
};

TEST_F(UserDefaultsTest, ValuesSurviveARestart) {
    {
        UserDefaults defaults(file_);
        // Above 2147483647, so a value cut to 32 bits anywhere on the way would show up.
        defaults.setInteger(5'000'000'000, "big");
        defaults.setDouble(0.1, "ratio");
        defaults.setBool(true, "is_logged_in");
        defaults.setObject("user-42", "user_id");
        // An empty text is a stored value: it reads back as "" and not as nullopt, unlike the
        // removed key.
        defaults.setObject("", "empty");
        defaults.setObject(NotificationValue::List{1, "x", NotificationValue::Dictionary{{"k", false}}},
                           "nested");
        defaults.setObject("gone", "removed");
        defaults.removeObjectForKey("removed");
    }
    UserDefaults restarted(file_);
    EXPECT_EQ(restarted.integerForKey("big"), 5'000'000'000);
    EXPECT_EQ(restarted.doubleForKey("ratio"), 0.1);
    EXPECT_TRUE(restarted.boolForKey("is_logged_in"));
    EXPECT_EQ(restarted.stringForKey("user_id"), "user-42");
    EXPECT_EQ(restarted.stringForKey("empty"), "");
    EXPECT_EQ(restarted.objectForKey("nested"), NotificationValue(NotificationValue::List{
                                                    1, "x", NotificationValue::Dictionary{{"k", false}}}));
    EXPECT_EQ(restarted.objectForKey("removed"), std::nullopt);
}

TEST_F(UserDefaultsTest, StandardLivesUnderTheSandboxAndReloadsAsARestartWould) {
    auto& defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.file(), SandboxPaths::root() / "Library" / "Preferences" / "defaults.json");
    defaults.setDouble(12.5, "userHomeLat");
    // Another writer of the same file, as the previous run would have been.
    UserDefaults(defaults.file()).setObject("Pune", "userHomeAddress");
    // After the reset the shared store has to answer from the file. The other writer started from
    // a file that already held 12.5, so its save kept that key and added the address.
    defaults.resetForTesting();
    EXPECT_EQ(defaults.doubleForKey("userHomeLat"), 12.5);
    EXPECT_EQ(defaults.stringForKey("userHomeAddress"), "Pune");
}

TEST_F(UserDefaultsTest, AbsentKeysReadAsDefaults) {
    UserDefaults defaults(file_);
    EXPECT_EQ(defaults.integerForKey("none"), 0);
    EXPECT_EQ(defaults.doubleForKey("none"), 0.0);
    EXPECT_FALSE(defaults.boolForKey("none"));
    EXPECT_EQ(defaults.stringForKey("none"), std::nullopt);
    EXPECT_EQ(defaults.objectForKey("none"), std::nullopt);
}

TEST_F(UserDefaultsTest, GettersConvertBetweenKinds) {
    UserDefaults defaults(file_);
    struct Case {
        NotificationValue stored;
        std::int64_t integer;
        double real;
        bool flag;
        std::optional<std::string> text;
    };
    // Text converts by its leading number: "12abc" gives 12, and "3.7" gives 3 as an integer but
    // 3.7 as a double. "YES" has no leading number and reads as 0, yet counts as true. Twenty
    // nines exceed 64 bits, so the integer stops at INT64_MAX while the double is 1e20. A list
    // converts to zero, false and no text.
    const Case cases[] = {
        {NotificationValue(std::int64_t{7}), 7, 7.0, true, "7"},
        {NotificationValue(2.75), 2, 2.75, true, "2.75"},
        {NotificationValue(true), 1, 1.0, true, "1"},
        {NotificationValue(false), 0, 0.0, false, "0"},
        {NotificationValue("12abc"), 12, 12.0, true, "12abc"},
        {NotificationValue("3.7"), 3, 3.7, true, "3.7"},
        {NotificationValue("YES"), 0, 0.0, true, "YES"},
        {NotificationValue("true"), 0, 0.0, true, "true"},
        {NotificationValue("no"), 0, 0.0, false, "no"},
        {NotificationValue("99999999999999999999"), INT64_MAX, 1e20, true, "99999999999999999999"},
        {NotificationValue(NotificationValue::List{1}), 0, 0.0, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // All cases share one key, so a refused write must end the test; the getters would
        // otherwise be judged against the previous case's value.
        ASSERT_TRUE(defaults.setObject(c.stored, "k"));
        SCOPED_TRACE(defaults.stringForKey("k").value_or("<list>"));
        EXPECT_EQ(defaults.integerForKey("k"), c.integer);
        EXPECT_DOUBLE_EQ(defaults.doubleForKey("k"), c.real);
        EXPECT_EQ(defaults.boolForKey("k"), c.flag);
        EXPECT_EQ(defaults.stringForKey("k"), c.text);
    }
}

TEST_F(UserDefaultsTest, NonFiniteDoublesSurviveARestart) {
    // JSON numbers have no spelling for infinity, so this passes only if the store has another way
    // to save it.
    UserDefaults(file_).setDouble(std::numeric_limits<double>::infinity(), "inf");
    UserDefaults restarted(file_);
    EXPECT_EQ(restarted.doubleForKey("inf"), std::numeric_limits<double>::infinity());
}

TEST_F(UserDefaultsTest, DamagedFileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
    // Well-formed JSON, but nested 100,000 arrays deep, which could exhaust the stack of a
    // recursive parser. The store has to treat it as damaged instead of crashing.
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& damaged :
         {std::string("{not json"), std::string("[1, 2]"), std::string(), std::string("\xff\xfe"), deep}) {
        SCOPED_TRACE(damaged.substr(0, 16));
        sink()->clear();
        // Emptying the folder removes the copy and the new file left by the previous round, so a
        // count of one speaks for this round alone.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        writeFile(file_, damaged);

        UserDefaults defaults(file_);
        EXPECT_EQ(defaults.stringForKey("anything"), std::nullopt);
        EXPECT_TRUE(sink()->contains("damaged"));
        int asideCount = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            if (entry.path().filename().string().starts_with("defaults.json.corrupt-")) {
                ++asideCount;
                // The copy keeps the original bytes, so the user's data can still be recovered by
                // hand.
                EXPECT_EQ(readFile(entry.path()), damaged);
            }
        }
        EXPECT_EQ(asideCount, 1);

        defaults.setBool(true, "fresh");
        EXPECT_TRUE(UserDefaults(file_).boolForKey("fresh"));
    }
}

TEST_F(UserDefaultsTest, FailedWriteKeepsTheOldFileAndTheOldValue) {
    // A file name so long that no temporary name can be made beside it: every write fails, even as root.
    const auto file = folder_.path() / (std::string(250, 'd') + ".json");
    writeFile(file, R"({"kept":"old"})");
    UserDefaults defaults(file);
    EXPECT_FALSE(defaults.setObject("new", "kept"));
    EXPECT_FALSE(defaults.removeObjectForKey("kept"));

    EXPECT_EQ(defaults.stringForKey("kept"), "old");
    EXPECT_EQ(readFile(file), R"({"kept":"old"})");
    EXPECT_TRUE(sink()->contains("not saved"));
}

TEST_F(UserDefaultsTest, ATextThatIsNotUtf8IsRefusedAndLaterWritesStillSave) {
    UserDefaults defaults(file_);
    ASSERT_TRUE(defaults.setObject("u-1", "user_id"));
    // The byte 0xff never occurs in UTF-8, and 0xc3 opens a two-byte sequence that is cut short
    // here. The second call shows that the check reaches into lists.
    EXPECT_FALSE(defaults.setObject(std::string("u\xff"), "user_id"));
    EXPECT_FALSE(defaults.setObject(NotificationValue::List{std::string("\xc3")}, "list"));
    EXPECT_EQ(defaults.stringForKey("user_id"), "u-1");
    EXPECT_EQ(defaults.objectForKey("list"), std::nullopt);

    // A refused text left in memory would spoil every later save of the whole store, so a good
    // write has to succeed afterwards.
    EXPECT_TRUE(defaults.setObject("s-2", "trip_session_id"));
    UserDefaults restarted(file_);
    EXPECT_EQ(restarted.stringForKey("trip_session_id"), "s-2");
    EXPECT_EQ(restarted.stringForKey("user_id"), "u-1");
}

TEST_F(UserDefaultsTest, AFileThatCannotBeOpenedNowIsLeftAloneAndReadAtTheNextAccess) {
    ASSERT_TRUE(UserDefaults(file_).setObject("u-1", "user_id"));
    const std::string stored = readFile(file_);

    std::unique_ptr<UserDefaults> defaults;
    {
        // Limits the failure to construction, one read and one write. The store object itself
        // lives on past this scope and has to recover without being rebuilt.
        test::DescriptorsExhausted exhausted;
        defaults = std::make_unique<UserDefaults>(file_);
        EXPECT_EQ(defaults->stringForKey("user_id"), std::nullopt);
        // Saving now would replace the stored values with this one alone.
        EXPECT_FALSE(defaults->setObject("s-2", "trip_session_id"));
    }
    EXPECT_TRUE(sink()->contains("will retry"));
    EXPECT_EQ(readFile(file_), stored);
    // A file that could not be opened is not known to be damaged, so no copy may be set aside.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("defaults.json.corrupt-"));
    }

    // This access loads the file at last, and only then may the store save; the last check proves
    // that the new key joined user_id instead of replacing it.
    EXPECT_EQ(defaults->stringForKey("user_id"), "u-1");
    EXPECT_TRUE(defaults->setObject("s-2", "trip_session_id"));
    EXPECT_EQ(UserDefaults(file_).stringForKey("user_id"), "u-1");
}

TEST_F(UserDefaultsTest, OpaqueObjectsAreRefused) {
    struct Rect {
        double x;
    };
    UserDefaults defaults(file_);
    defaults.setObject("before", "k");
    // A plain C++ struct has no JSON form, so it is refused both alone and inside a list, and the
    // earlier value stays.
    EXPECT_FALSE(defaults.setObject(NotificationValue(AnyValue(Rect{1})), "k"));
    EXPECT_FALSE(defaults.setObject(NotificationValue::List{NotificationValue(AnyValue(Rect{1}))}, "k"));
    EXPECT_EQ(defaults.stringForKey("k"), "before");
}

TEST_F(UserDefaultsTest, FileFoldersItMakesAndDamagedCopiesArePrivateToTheUser) {
    const auto nested = folder_.path() / "Library" / "Preferences" / "defaults.json";
    UserDefaults(nested).setBool(true, "k");
    const auto modeOf = [](const std::filesystem::path& path) {
        // The mask drops special mode bits such as set-group-ID, which a folder may inherit, and
        // leaves the nine access bits to compare.
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    using std::filesystem::perms;
    EXPECT_EQ(modeOf(nested), perms::owner_read | perms::owner_write);
    EXPECT_EQ(modeOf(nested.parent_path()), perms::owner_all);
    EXPECT_EQ(modeOf(nested.parent_path().parent_path()), perms::owner_all);

    writeFile(file_, "{not json");
    // Starts the damaged file readable by others, so the copy passes only if its mode is tightened
    // to 0600 and not merely carried along.
    std::filesystem::permissions(file_, perms(0644));
    // Construction alone has to set the file aside; no getter runs before the folder is searched.
    UserDefaults damaged(file_);
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        if (entry.path().filename().string().starts_with("defaults.json.corrupt-")) {
            ++asideCount;
            EXPECT_EQ(modeOf(entry.path()), perms::owner_read | perms::owner_write);
        }
    }
    EXPECT_EQ(asideCount, 1);
}

}  // namespace
}  // namespace vyn
