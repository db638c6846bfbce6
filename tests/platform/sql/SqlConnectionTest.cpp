#include <gmock/gmock.h>
#include <sqlite3.h>

#include "sql/SqlConnection.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

class SqlConnectionTest : public testing::Test {
protected:
    // Gives null when the file can't be opened, with SQLite's message in the failure, so each test
    // checks the pointer before using it.
    std::unique_ptr<SqlConnection> openFile() {
        auto opened =
            SqlConnection::open((directory_.path() / "test.db").string(), std::chrono::milliseconds(100));
        EXPECT_TRUE(opened) << (opened ? "" : opened.error().message);
        return opened ? std::move(opened).value() : nullptr;
    }

    test::TemporaryDirectory directory_;
};

TEST_F(SqlConnectionTest, OpenCreatesTheFileAndFailsWithSqliteCodeWhenItCannot) {
    auto connection = openFile();
    ASSERT_TRUE(connection);
    EXPECT_TRUE(std::filesystem::exists(directory_.path() / "test.db"));

    // SQLite creates a missing database file but not the folders above it.
    auto missing = SqlConnection::open((directory_.path() / "no-such-folder" / "x.db").string(),
                                       std::chrono::milliseconds(100));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().primaryCode(), SQLITE_CANTOPEN);
    EXPECT_FALSE(missing.error().message.empty());
}

TEST_F(SqlConnectionTest, PragmasAreReadAndWritten) {
    auto connection = openFile();
    ASSERT_TRUE(connection);

    EXPECT_EQ(connection->journalMode().value(), "delete");
    // The answer is the mode now in force as SQLite spells it, in lower case, whatever the case of
    // the request.
    EXPECT_EQ(connection->setJournalMode("WAL").value(), "wal");
    EXPECT_EQ(connection->journalMode().value(), "wal");

    EXPECT_EQ(connection->userVersion().value(), 0);
    ASSERT_TRUE(connection->setUserVersion(2));
    EXPECT_EQ(connection->userVersion().value(), 2);

    // SQLite keeps this setting per connection and not in the file, so each new connection has to
    // turn it on again.
    EXPECT_FALSE(connection->foreignKeys().value());
    ASSERT_TRUE(connection->setForeignKeys(true));
    EXPECT_TRUE(connection->foreignKeys().value());
}

TEST_F(SqlConnectionTest, AJournalModeOutsideSqlitesNamesIsRefused) {
    auto connection = openFile();
    ASSERT_TRUE(connection);
    auto refused = connection->setJournalMode("wal; DROP TABLE trip");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, SQLITE_MISUSE);
    // The refusal comes before anything is run: the mode is still that of a new file.
    EXPECT_EQ(connection->journalMode().value(), "delete");
}

TEST_F(SqlConnectionTest, ADoubleQuotedDefaultInASchemaStatementIsText) {
    auto connection = openFile();
    ASSERT_TRUE(connection);
    // In SQL, double quotes mark an identifier. SQLite reads one that matches no column as text
    // only where that leniency is enabled, and this schema depends on it.
    ASSERT_TRUE(connection->run(
        "CREATE TABLE point(id INTEGER PRIMARY KEY, kind TEXT DEFAULT \"LOCATION\" NOT NULL)"));
    ASSERT_TRUE(connection->run("INSERT INTO point(id) VALUES (1)"));

    std::optional<std::string> kind;
    ASSERT_TRUE(connection->withStatement("SELECT kind FROM point", StatementCaching::once,
                                          [&](SqlStatement& statement) -> SqlResult<void> {
                                              EXPECT_TRUE(statement.step().value());
                                              kind = statement.getString(0);
                                              return {};
                                          }));
    EXPECT_EQ(kind, "LOCATION");
}

TEST_F(SqlConnectionTest, CachedStatementsAreReusedAndANestedUseGetsItsOwnCopy) {
    auto connection = openFile();
    ASSERT_TRUE(connection);
    const std::string select = "SELECT ?";
    int depth = 0;
    // A std::function, because the lambda has to name itself to run again inside its own callback.
    std::function<SqlResult<void>(SqlStatement&)> use = [&](SqlStatement& statement) -> SqlResult<void> {
        if (auto bound = statement.bindLong(1, depth); !bound) {
            return bound;
        }
        // The inner runs raise the shared depth, so each run remembers the number it has bound.
        const std::int64_t mine = depth;
        // Goes deeper between binding and stepping, while this run's statement is in use. The runs
        // bind 0, 1 and 2; the third raises the depth to 3 and ends the nesting.
        if (++depth < 3) {
            if (auto inner = connection->withStatement(select, StatementCaching::reuse, use); !inner) {
                return inner;
            }
        }
        // The inner run must not have touched this run's statement.
        EXPECT_TRUE(statement.step().value());
        EXPECT_EQ(statement.getLong(0), mine);
        return {};
    };
    ASSERT_TRUE(connection->withStatement(select, StatementCaching::reuse, use));
    // Three copies were in use at once, but only one is kept for the same SQL.
    EXPECT_EQ(connection->cachedStatementCount(), 1U);

    // Bindings do not leak into the next run.
    ASSERT_TRUE(connection->withStatement(select, StatementCaching::reuse, [](SqlStatement& statement) {
        EXPECT_TRUE(statement.step().value());
        // A parameter that was never bound reads as null; a number here would be left over from an
        // earlier run.
        EXPECT_TRUE(statement.isNull(0));
        return SqlResult<void>();
    }));
    ASSERT_TRUE(connection->run("SELECT 1", StatementCaching::once));
    EXPECT_EQ(connection->cachedStatementCount(), 1U);
}

TEST_F(SqlConnectionTest, BindingAnIndexTheStatementLacksFailsWithRange) {
    auto connection = openFile();
    ASSERT_TRUE(connection);
    auto result = connection->withStatement("SELECT ?", StatementCaching::once, [](SqlStatement& statement) {
        // Parameters are numbered from 1 and this statement has one, so 2 is out of range. The
        // error returned by the callback becomes the result of withStatement.
        return statement.bindString(2, "x");
    });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, SQLITE_RANGE);
}

}  // namespace
}  // namespace vyn
