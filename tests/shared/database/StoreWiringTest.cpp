/*
 * Checks how the trip store is wired together: where the default driver puts its file and with
 * which settings, what the container returns on lookup, and how store objects relate to their
 * drivers. The first test works on the real location below VYN_HOME and clears it beforehand. The
 * last one uses a StoreFile, so it runs on a caller's driver instead.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "ModuleValues.hpp"
#include "database/DatabaseDriver.hpp"
#include "database/DatabaseModule.hpp"
#include "database/DatabaseProvider.hpp"
#include "database/VynDb.hpp"
#include "di/DIHelper.hpp"
#include "shared/database/StoreFile.hpp"

namespace vyn {
namespace {

TEST(StoreWiringTest, TheDriverPutsVynDbUnderApplicationSupportWithTheStoresSettings) {
    // VYN_HOME must be set before this runs: getenv gives null otherwise, and a path cannot be
    // built from null.
    const auto expected = std::filesystem::path(std::getenv("VYN_HOME")) / "Library" / "Application Support" /
                          "databases" / "vyn.db";
    // Without this, a folder or file left by an earlier run would decide the two existence checks
    // below.
    std::filesystem::remove_all(expected.parent_path());

    auto driver = databaseDriver();
    EXPECT_EQ(driver->configuration().path, expected.string());
    EXPECT_TRUE(std::filesystem::is_directory(expected.parent_path()));  // made with the driver
    EXPECT_FALSE(std::filesystem::exists(expected));                     // opened by the first statement
    EXPECT_EQ(driver->configuration().busyTimeout, std::chrono::milliseconds(5000));
    EXPECT_FALSE(driver->configuration().foreignKeys);
    EXPECT_EQ(driver->configuration().journalMode, "WAL");
    EXPECT_EQ(driver->configuration().schema->version(), 2);

    // Making the store object runs no SQL, so it takes this select to create the file.
    ASSERT_TRUE(VynDb(driver).tripQueries()->selectAll().executeAsList().ok());
    EXPECT_TRUE(std::filesystem::exists(expected));
}

TEST(StoreWiringTest, TheContainerHandsOutOneStoreObjectAndANewDriverOnEveryLookup) {
    auto first = di().instance<VynDb>();
    auto second = di().instance<VynDb>();
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(*first, *second);

    auto driverA = di().instance<SqlDriver>(std::string(kVynDbDriverTag));
    auto driverB = di().instance<SqlDriver>(std::string(kVynDbDriverTag));
    ASSERT_TRUE(driverA.ok());
    ASSERT_TRUE(driverB.ok());
    EXPECT_NE(*driverA, *driverB);
    EXPECT_EQ(databaseModule().name(), "database");
}

TEST(StoreWiringTest, ATripRepositoryIsNotBoundSoTheHelperReportsNotFound) {
    auto repository = DIHelper().getTripRepository();
    ASSERT_FALSE(repository.ok());
    EXPECT_EQ(repository.error().kind, DIError::Kind::notFound);
}

TEST(StoreWiringTest, EachProviderHoldsItsOwnStoreObjectOverItsOwnDriver) {
    DatabaseProvider one;
    DatabaseProvider other;
    EXPECT_EQ(one.getVynDatabase(), one.getVynDatabase());
    EXPECT_NE(one.getVynDatabase(), other.getVynDatabase());
    EXPECT_NE(one.getVynDatabase()->driver(), other.getVynDatabase()->driver());
}

TEST(StoreWiringTest, AStoreOverACallersDriverRunsItsStatementsThere) {
    test::StoreFile file;
    VynDb db(file.driver());
    ASSERT_TRUE(db.tripQueries()->insert(Trip{"mine", std::nullopt}).ok());
    // Read through the StoreFile rather than through db, which shows that the row reached the
    // caller's file.
    EXPECT_EQ(file.text("SELECT id FROM trip"), "mine");
}

}  // namespace
}  // namespace vyn
