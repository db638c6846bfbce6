/*
 * Checks a keychain that stores texts by service and account in a JSON file. The tests cover what
 * survives a new instance on the same file, the file's permissions, and what happens when the file
 * is damaged, cannot be opened or cannot be written. They also check that stored texts are kept
 * out of the log, through a capturing sink that several tests share.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "DescriptorsExhausted.hpp"
#include "foundation/Keychain.hpp"
#include "foundation/SandboxPaths.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

namespace fs = std::filesystem;

// The sink is registered once, on first use, and stays for the rest of the process. Its lines add
// up across tests, so a text found in it may come from an earlier one.
std::shared_ptr<CapturingLogSink> keychainSink() {
    static auto instance = [] {
        auto s = std::make_shared<CapturingLogSink>();
        Logger::addSink(s);
        return s;
    }();
    return instance;
}

// The file's path is built from the folder, so the folder must be declared first. The Keychains
// folder does not exist yet, and the keychain has to create it when it writes.
class KeychainTest : public testing::Test {
protected:
    test::TemporaryDirectory folder_;
    fs::path file_ = folder_.path() / "Keychains" / "keychain.json";
};

TEST_F(KeychainTest, SharedFileIsOwnerOnlyInAnOwnerOnlyFolder) {
    // The shared keychain works in the sandbox folder and not in the fixture's, so the test
    // removes its item at the end.
    auto& keychain = Keychain::shared();
    EXPECT_EQ(keychain.file(), SandboxPaths::root() / "Library" / "Keychains" / "keychain.json");
    ASSERT_TRUE(keychain.replace("vyn", "auth_token", "eyJhbGciOi.token"));

    // The mask leaves the owner, group and other bits. The file must be 0600 and its folder 0700.
    EXPECT_EQ(fs::status(keychain.file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(keychain.file().parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(keychain.remove("vyn", "auth_token"));
}

TEST_F(KeychainTest, AbsentAndEmptyItemsDifferAndSurviveARestart) {
    {
        // The block ends this instance, so the one made after it has to get its items from the
        // file.
        Keychain keychain(file_);
        EXPECT_EQ(keychain.get("vyn", "merchant_user_token"), std::nullopt);
        // An empty text is a stored item and reads back as "", while an absent item reads as no
        // value.
        ASSERT_TRUE(keychain.replace("vyn", "merchant_user_token", ""));
        ASSERT_TRUE(keychain.replace("vyn", "auth_token", "first"));
        ASSERT_TRUE(keychain.replace("vyn", "auth_token", "second"));
        ASSERT_TRUE(keychain.replace("other", "auth_token", "elsewhere"));
    }
    Keychain restarted(file_);
    EXPECT_EQ(restarted.get("vyn", "merchant_user_token"), "");
    EXPECT_EQ(restarted.get("vyn", "auth_token"), "second");
    EXPECT_EQ(restarted.get("other", "auth_token"), "elsewhere");
    EXPECT_EQ(fs::status(file_.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

    EXPECT_TRUE(restarted.remove("vyn", "auth_token"));
    // Removing an item that is already gone still counts as success.
    EXPECT_TRUE(restarted.remove("vyn", "auth_token"));
    EXPECT_EQ(Keychain(file_).get("vyn", "auth_token"), std::nullopt);
    EXPECT_EQ(Keychain(file_).get("other", "auth_token"), "elsewhere");
}

TEST_F(KeychainTest, TextsReadOrWrittenNeverReachALogLine) {
    auto sink = keychainSink();
    Keychain keychain(file_);
    ASSERT_TRUE(keychain.replace("vyn", "auth_token", "written-secret-value"));
    // Written by an earlier run: known to this process only once read.
    std::ofstream(file_)
        << R"({"items":[{"service":"vyn","account":"merchant_user_token","text":"stored-earlier-value"}]})";
    // This read has to come before the log call, because it is how the keychain learns of a text
    // that it did not write itself.
    ASSERT_EQ(keychain.get("vyn", "merchant_user_token"), "stored-earlier-value");

    Logger::i("header auth-token: written-secret-value, token=stored-earlier-value");
    EXPECT_FALSE(sink->contains("written-secret-value"));
    EXPECT_FALSE(sink->contains("stored-earlier-value"));
    EXPECT_TRUE(sink->contains("header auth-token: <redacted>"));
}

TEST_F(KeychainTest, DamagedFileIsMovedAsideAndReadsAsEmpty) {
    auto sink = keychainSink();
    fs::create_directories(file_.parent_path());
    // This is valid JSON, but the item has no account and no text, so a wrong shape counts as
    // damage just like broken syntax.
    std::ofstream(file_) << R"({"items":[{"service":"vyn"}]})";

    Keychain keychain(file_);
    EXPECT_EQ(keychain.get("vyn", "auth_token"), std::nullopt);
    EXPECT_TRUE(sink->contains("keychain file"));
    EXPECT_TRUE(keychain.replace("vyn", "auth_token", "after-damage"));
    EXPECT_EQ(keychain.get("vyn", "auth_token"), "after-damage");
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
        aside += entry.path().filename().string().starts_with("keychain.json.corrupt-") ? 1 : 0;
    }
    // Exactly one file was set aside, so the write that followed started a new file and did not
    // treat it as damaged.
    EXPECT_EQ(aside, 1);
}

TEST_F(KeychainTest, AFileThatCannotBeOpenedNowKeepsItsItemsForTheNextAccess) {
    Keychain keychain(file_);
    ASSERT_TRUE(keychain.replace("vyn", "auth_token", "live-token"));
    {
        // Opening the file fails for as long as this object lives. The block must end before the
        // folder is listed below, since that needs a descriptor as well.
        test::DescriptorsExhausted exhausted;
        EXPECT_EQ(keychain.get("vyn", "auth_token"), std::nullopt);
        // Writing now would drop the items it could not read.
        EXPECT_FALSE(keychain.replace("vyn", "merchant_user_token", "other"));
        EXPECT_FALSE(keychain.remove("vyn", "auth_token"));
    }
    EXPECT_TRUE(keychainSink()->contains("will retry"));
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
        // A file that cannot be opened is not a damaged one. It stays in place, and the token is
        // there again at the next access.
        EXPECT_FALSE(entry.path().filename().string().starts_with("keychain.json.corrupt-"));
    }
    EXPECT_EQ(keychain.get("vyn", "auth_token"), "live-token");
}

TEST_F(KeychainTest, ATextThatIsNotUtf8IsRefusedAndChangesNothing) {
    Keychain keychain(file_);
    ASSERT_TRUE(keychain.replace("vyn", "auth_token", "before"));
    // The byte FF does not occur in UTF-8, and JSON text has to be UTF-8. The refusal must leave
    // the old item in place and the keychain usable for the next write.
    EXPECT_FALSE(keychain.replace("vyn", "auth_token", "to\xffken"));
    EXPECT_EQ(keychain.get("vyn", "auth_token"), "before");
    EXPECT_TRUE(keychain.replace("vyn", "auth_token", "after"));
    EXPECT_EQ(keychain.get("vyn", "auth_token"), "after");
}

TEST_F(KeychainTest, FailedWriteChangesNothing) {
    // The name has 250 + 5 = 255 bytes, the most that common Linux file systems allow, so a longer
    // name derived from it cannot be created.
    const fs::path file = folder_.path() / (std::string(250, 'k') + ".json");
    Keychain keychain(file);
    EXPECT_FALSE(keychain.replace("vyn", "auth_token", "never-stored"));
    // The text must not stay in memory after the failed write, or this instance would report an
    // item that the file does not hold.
    EXPECT_EQ(keychain.get("vyn", "auth_token"), std::nullopt);
}

}  // namespace
}  // namespace vyn
