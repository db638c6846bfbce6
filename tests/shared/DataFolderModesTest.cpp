/*
 * Checks the permission bits of the folders that hold preferences, keychain, analytics and
 * database data, by calling stat on the real file system. The fixture points VYN_HOME into a
 * temporary directory, so each path under test is derived from that variable. One test runs every
 * part once and expects 0700 throughout the tree; the other gives the queue a path outside that
 * tree and expects the folders above its own to stay as they were.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventQueue.hpp"
#include "analytics/SEGAnalyticsConfiguration.hpp"
#include "database/DatabaseDriver.hpp"
#include "foundation/SandboxPaths.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

namespace fs = std::filesystem;

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky, so a
// folder's 040700 comes back as 0700.
unsigned folderModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Points the sandbox at a folder of its own for one test, and back afterwards.
class DataFolderModesTest : public testing::Test {
protected:
    void SetUp() override {
        previousHome_ = std::getenv("VYN_HOME");
        ::setenv("VYN_HOME", root().c_str(), 1);
    }
    void TearDown() override { ::setenv("VYN_HOME", previousHome_.c_str(), 1); }

    fs::path root() const { return base_.path() / "sandbox"; }
    fs::path support() const { return root() / "Library" / "Application Support"; }

    // Every folder the framework keeps its data in, once each part has run.
    std::vector<fs::path> dataFolders() const {
        return {root(),
                root() / "Library",
                root() / "Library" / "Preferences",
                root() / "Library" / "Keychains",
                support(),
                support() / "analytics",
                support() / "databases"};
    }

    static void useEveryDataFolder() {
        SandboxPaths::preferencesDirectory();
        SandboxPaths::keychainDirectory();
        // The queue is built just for what its constructor does to the folders, and is dropped
        // again when the helper returns.
        AnalyticsEventQueue queue(SEGAnalyticsConfiguration::configurationWithWriteKey("key").queueFile, 10);
        ASSERT_TRUE(databaseDriver()->execute("SELECT 1").ok());
    }

    test::TemporaryDirectory base_;
    std::string previousHome_;
};

TEST_F(DataFolderModesTest, EveryDataFolderIsTheOwnersAloneWhetherNewOrLeftOpenBefore) {
    for (const bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "found 0755" : "made now");
        fs::remove_all(root());
        if (leftOpen) {
            for (const auto& folder : dataFolders()) {
                fs::create_directories(folder);
                // An explicit chmod gives exactly 0755 whatever the umask took away when the
                // folder was created.
                ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
            }
        }
        useEveryDataFolder();
        for (const auto& folder : dataFolders()) {
            EXPECT_EQ(folderModeOf(folder), 0700u) << folder;
        }
    }
}

TEST_F(DataFolderModesTest, FoldersOutsideTheSandboxKeepTheirMode) {
    const auto outside = base_.path() / "elsewhere";
    fs::create_directories(outside);
    ASSERT_EQ(::chmod(outside.c_str(), 0755), 0);
    // Both levels above the queue's folder start at 0755, so tightening either one would show up
    // below.
    ASSERT_EQ(::chmod(base_.path().c_str(), 0755), 0);

    AnalyticsEventQueue queue(outside / "analytics" / "queue.jsonl", 10);

    EXPECT_EQ(folderModeOf(outside / "analytics"), 0700u);
    EXPECT_EQ(folderModeOf(outside), 0755u);
    EXPECT_EQ(folderModeOf(base_.path()), 0755u);
}

}  // namespace
}  // namespace vyn
