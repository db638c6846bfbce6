/*
 * Exercises the SQL driver against real SQLite databases: opening and schema setup, values,
 * transactions, change listeners and typed queries. The fixture gives each test one database path
 * and one recording schema, so drivers made through it share a file and add to the same counters.
 * Statements go through a driver, while a plain second connection shows what has really reached
 * the file. A driver opens its database at its first statement, so tests that need the table early
 * run a count or an insert first.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <thread>

#include "sql/Query.hpp"
#include "sql/SqlConnection.hpp"
#include "sql/SqlDriver.hpp"
#include "sql/Transacter.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

using testing::HasSubstr;

// Leaves out id and kind, so SQLite numbers the rows and fills in LOCATION. Parameters count from
// 1, and one that is never bound is stored as NULL.
constexpr const char* kInsert = "INSERT INTO item(name, amount, count) VALUES (?, ?, ?)";

// Version 2 of a one-table schema; version 1 lacked the column kind. Records what the driver asked of it.
class RecordingSchema final : public SqlSchema {
public:
    // A file marked 0 is created, 1 is migrated, 2 is used as it stands and 3 is refused; the
    // tests below cover each case.
    std::int64_t version() const override { return 2; }

    // Counts the call before doing anything, so a creation that fails still shows up in creations.
    // The simulated error comes after CREATE TABLE has succeeded, which leaves a table that the
    // caller has to roll back.
    SqlResult<void> create(SqlDriver& driver) const override {
        ++creations;
        auto created = driver.execute(
            "CREATE TABLE item(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, amount REAL, "
            "count INTEGER, kind TEXT DEFAULT \"LOCATION\" NOT NULL)",
            {}, StatementCaching::once);
        if (!created) {
            return created.error();
        }
        if (failingCreations > 0) {
            --failingCreations;
            return SqlError{SQLITE_IOERR, "disk went away"};
        }
        return {};
    }

    SqlResult<void> migrate(SqlDriver& driver, std::int64_t oldVersion,
                            std::int64_t newVersion) const override {
        migrations.emplace_back(oldVersion, newVersion);
        // SQLite adds a NOT NULL column to a table only with a default that is not NULL; rows
        // already there then read as LOCATION.
        auto altered = driver.execute("ALTER TABLE item ADD COLUMN kind TEXT DEFAULT \"LOCATION\" NOT NULL",
                                      {}, StatementCaching::once);
        if (!altered) {
            return altered.error();
        }
        return {};
    }

    // Mutable because create and migrate are const in the interface but still have to record their
    // calls.
    mutable int creations = 0;
    mutable int failingCreations = 0;
    mutable std::vector<std::pair<std::int64_t, std::int64_t>> migrations;
};

class CountingListener final : public QueryListener {
public:
    void queryResultsChanged() override { ++calls; }
    std::atomic<int> calls = 0;
};

class SqlDriverTest : public testing::Test {
protected:
    // Each call gives an independent driver with its own connection to the fixture's one file. The
    // journal mode stays at the configuration's default, which the first test shows to be WAL.
    std::shared_ptr<SqlDriver> makeDriver(
        std::chrono::milliseconds busyTimeout = std::chrono::milliseconds(5000)) {
        return std::make_shared<SqlDriver>(
            SqlDriverConfiguration{.path = path_, .busyTimeout = busyTimeout, .schema = schema_});
    }

    // A second, plain connection to the same file, as another process would have.
    std::unique_ptr<SqlConnection> inspect() {
        // Opening creates the file if there is none, so tests can lay down an older or newer
        // database before a driver exists. With the short busy timeout, a lock left behind shows
        // up as an error after 100 ms.
        auto opened = SqlConnection::open(path_, std::chrono::milliseconds(100));
        EXPECT_TRUE(opened);
        return std::move(opened).value();
    }

    // Only the name tells rows apart, and names are unique, so inserting one twice is how the
    // tests provoke a constraint error. The result is handed back unchecked for the caller to
    // judge.
    static SqlResult<std::int64_t> insert(SqlDriver& driver, const std::string& name) {
        return driver.execute(kInsert, [&](SqlPreparedStatement& statement) {
            statement.bindString(1, name);
            statement.bindDouble(2, 1.5);
            statement.bindLong(3, 7);
        });
    }

    static std::int64_t count(SqlDriver& driver) {
        // Starts at -1, which no count can give, so a query that never reached its row is not
        // mistaken for an empty table.
        std::int64_t rows = -1;
        auto result =
            driver.executeQuery("SELECT count(*) FROM item", [&](SqlCursor& cursor) -> SqlResult<void> {
                if (cursor.next()) {
                    rows = cursor.getLong(0).value_or(-1);
                }
                return {};
            });
        EXPECT_TRUE(result) << (result ? "" : result.error().message);
        return rows;
    }

    // Reads over a separate connection, so it sees only committed rows; count, on the driver, also
    // sees the writes of the transaction it runs in.
    static std::int64_t countOn(SqlConnection& connection) {
        std::int64_t rows = -1;
        auto result = connection.withStatement("SELECT count(*) FROM item", StatementCaching::once,
                                               [&](SqlStatement& statement) -> SqlResult<void> {
                                                   if (statement.step().value()) {
                                                       rows = statement.getLong(0).value_or(-1);
                                                   }
                                                   return {};
                                               });
        EXPECT_TRUE(result) << (result ? "" : result.error().message);
        return rows;
    }

    // Watches the table item and orders by id, so names come back in the order they were inserted.
    // The last argument is the label that shows up in the query's error messages.
    static Query<std::string> namesQuery(std::shared_ptr<SqlDriver> driver) {
        return Query<std::string>(
            std::move(driver), {"item"}, "SELECT name FROM item ORDER BY id", {},
            [](const SqlCursor& cursor) -> SqlResult<std::string> {
                auto name = cursor.getString(0);
                if (!name) {
                    return SqlError{SQLITE_MISMATCH, "name is NULL"};
                }
                return *name;
            },
            "ItemQueries:names");
    }

    test::TemporaryDirectory directory_;
    // Built from directory_, so it must stay declared after it: members are initialised in the
    // order of declaration.
    std::string path_ = (directory_.path() / "items.db").string();
    std::shared_ptr<RecordingSchema> schema_ = std::make_shared<RecordingSchema>();
};

// Opening and the schema

TEST_F(SqlDriverTest, ANewFileGetsItsTablesVersionAndWalAtTheFirstStatementOnly) {
    auto driver = makeDriver();
    EXPECT_FALSE(std::filesystem::exists(path_)) << "making a driver opens nothing";

    ASSERT_TRUE(insert(*driver, "a"));
    EXPECT_EQ(schema_->creations, 1);
    auto file = inspect();
    EXPECT_EQ(file->userVersion().value(), 2);
    EXPECT_EQ(file->journalMode().value(), "wal");

    // The second driver finds version 2, the schema's own, so neither create nor migrate runs.
    // Both drivers share schema_, so another creation would raise the counter to 2.
    auto second = makeDriver();
    EXPECT_EQ(count(*second), 1);
    EXPECT_EQ(schema_->creations, 1);
    EXPECT_TRUE(schema_->migrations.empty());
}

TEST_F(SqlDriverTest, AnOlderFileIsMigratedAndKeepsItsRows) {
    {
        // Lives only in this block, so the connection is closed before the driver opens the file.
        auto file = inspect();
        ASSERT_TRUE(
            file->run("CREATE TABLE item(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, "
                      "amount REAL, count INTEGER)"));
        ASSERT_TRUE(file->run("INSERT INTO item(name) VALUES ('old')"));
        // The stored version decides the path: 1 leads to migrate, while an unset 0 would lead to
        // create, whose CREATE TABLE would fail on the existing table.
        ASSERT_TRUE(file->setUserVersion(1));
    }
    auto driver = makeDriver();
    std::vector<std::string> kinds;
    ASSERT_TRUE(driver->executeQuery("SELECT kind FROM item", [&](SqlCursor& cursor) -> SqlResult<void> {
        while (cursor.next()) {
            kinds.push_back(cursor.getString(0).value_or("NULL"));
        }
        return {};
    }));
    EXPECT_THAT(kinds, testing::ElementsAre("LOCATION"));
    EXPECT_THAT(schema_->migrations, testing::ElementsAre(std::pair<std::int64_t, std::int64_t>(1, 2)));
    EXPECT_EQ(schema_->creations, 0);
    EXPECT_EQ(inspect()->userVersion().value(), 2);
}

TEST_F(SqlDriverTest, ANewerFileFailsEveryStatementAndIsLeftUnchanged) {
    {
        auto file = inspect();
        ASSERT_TRUE(file->run("CREATE TABLE item(id INTEGER PRIMARY KEY, name TEXT)"));
        ASSERT_TRUE(file->run("INSERT INTO item(name) VALUES ('future')"));
        ASSERT_TRUE(file->setUserVersion(3));
    }
    auto driver = makeDriver();
    // The second round shows that the refusal is repeated, not just given once at the first
    // opening.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto result = insert(*driver, "now");
        ASSERT_FALSE(result);
        EXPECT_THAT(result.error().message, HasSubstr("newer"));
    }
    EXPECT_EQ(schema_->creations, 0);
    EXPECT_TRUE(schema_->migrations.empty());
    auto file = inspect();
    EXPECT_EQ(file->userVersion().value(), 3);
    EXPECT_EQ(countOn(*file), 1);
}

// The failed creation must leave version 0 and no table, because the next statement starts over
// and its CREATE TABLE would fail if item were still there.
TEST_F(SqlDriverTest, AFailedCreationIsRolledBackAndTheNextStatementOpensAgain) {
    schema_->failingCreations = 1;
    auto driver = makeDriver();

    auto first = insert(*driver, "a");
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error().code, SQLITE_IOERR);
    {
        auto file = inspect();
        EXPECT_EQ(file->userVersion().value(), 0);
        EXPECT_FALSE(file->run("SELECT * FROM item")) << "the table of the failed creation must be gone";
    }

    ASSERT_TRUE(insert(*driver, "a"));
    EXPECT_EQ(schema_->creations, 2);
    EXPECT_EQ(inspect()->userVersion().value(), 2);
}

TEST_F(SqlDriverTest, AJournalModeTheFileCannotTakeFailsTheOpening) {
    // An in-memory database cannot use WAL. SQLite keeps the mode memory and reports no error, so
    // the driver has to compare the mode it got with the one it asked for.
    SqlDriver memory(SqlDriverConfiguration{.path = ":memory:", .journalMode = "WAL", .schema = {}});
    auto refused = memory.execute("CREATE TABLE t(x)");
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.error().message, HasSubstr("journal mode stays memory"));

    SqlDriver asItIs(SqlDriverConfiguration{.path = ":memory:", .journalMode = std::nullopt, .schema = {}});
    EXPECT_TRUE(asItIs.execute("CREATE TABLE t(x)"));
}

// Asks through the driver itself, since the synchronous level belongs to a connection and is not
// stored in the file.
TEST_F(SqlDriverTest, OnlyAWalFileLeavesCommitsUnflushedForALaterCheckpoint) {
    struct Case {
        const char* journalMode;
        std::int64_t synchronous;  // 1 NORMAL, 2 FULL (SQLite's default)
    };
    for (const auto& [journalMode, synchronous] : {Case{"WAL", 1}, Case{"DELETE", 2}}) {
        SCOPED_TRACE(journalMode);
        // WAL mode is stored in the database file, so each case starts from a new one; otherwise
        // the DELETE case would open a file left in WAL. Removing a missing file is no error.
        std::filesystem::remove(path_);
        SqlDriver driver(SqlDriverConfiguration{.path = path_, .journalMode = journalMode, .schema = {}});
        std::int64_t level = -1;
        ASSERT_TRUE(driver.executeQuery("PRAGMA synchronous", [&](SqlCursor& cursor) -> SqlResult<void> {
            if (cursor.next()) {
                level = cursor.getLong(0).value_or(-1);
            }
            return {};
        }));
        EXPECT_EQ(level, synchronous);
    }
}

// Statements

TEST_F(SqlDriverTest, ValuesRoundTripThroughParametersAndColumns) {
    struct Row {
        std::optional<std::string> name;
        std::optional<double> amount;
        std::optional<std::int64_t> count;
    };
    // Values that a careless conversion would damage: doubles that short decimal text rounds, the
    // smallest denormal, both ends of the 64-bit range, an empty string and absent numbers. The
    // explicit length 10 keeps the NUL and the text after it, where a plain C string would end
    // after three characters.
    const std::vector<Row> rows{
        {"ünïcode ✓ 'quoted' \"double\"", -1.0 / 3.0, std::numeric_limits<std::int64_t>::min()},
        {std::string("nul\0inside", 10), 0.1, std::numeric_limits<std::int64_t>::max()},
        {"", std::numeric_limits<double>::denorm_min(), 0},
        {"absent", std::nullopt, std::nullopt},
    };
    auto driver = makeDriver();
    for (const auto& row : rows) {
        ASSERT_TRUE(driver->execute(kInsert, [&](SqlPreparedStatement& statement) {
            statement.bindString(1, row.name);
            statement.bindDouble(2, row.amount);
            statement.bindLong(3, row.count);
        }));
    }

    std::vector<Row> read;
    ASSERT_TRUE(
        driver->executeQuery("SELECT name, amount, count FROM item ORDER BY id", [&](SqlCursor& cursor) {
            while (cursor.next()) {
                read.push_back(Row{cursor.getString(0), cursor.getDouble(1), cursor.getLong(2)});
            }
            return SqlResult<void>();
        }));
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].name, rows[i].name) << "row " << i;
        EXPECT_EQ(read[i].count, rows[i].count) << "row " << i;
        // Stops here on a mismatch, because the comparison below dereferences both optionals.
        ASSERT_EQ(read[i].amount.has_value(), rows[i].amount.has_value()) << "row " << i;
        if (rows[i].amount) {
            // Compares the bytes, so a double has to come back bit for bit, not merely compare
            // equal.
            EXPECT_EQ(std::memcmp(&*read[i].amount, &*rows[i].amount, sizeof(double)), 0) << "row " << i;
        }
    }
}

// Runs each bad statement outside a transaction and expects the extended SQLite code, such as
// SQLITE_CONSTRAINT_UNIQUE rather than plain SQLITE_CONSTRAINT.
TEST_F(SqlDriverTest, AFailingStatementGivesSqlitesCodeAndMessage) {
    struct Case {
        const char* what;
        std::string sql;
        SqlDriver::Binder binder;
        int code;
        const char* message;
    };
    // kInsert has three parameters, so binding a fourth is out of range. The constraint cases bind
    // only the name, as amount and count may be NULL.
    const std::vector<Case> cases{
        {"duplicate", kInsert, [](SqlPreparedStatement& s) { s.bindString(1, "taken"); },
         SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: item.name"},
        {"null in NOT NULL", kInsert, [](SqlPreparedStatement& s) { s.bindString(1, std::nullopt); },
         SQLITE_CONSTRAINT_NOTNULL, "NOT NULL constraint failed: item.name"},
        {"syntax", "INSERT INTO item VALUES (,)", {}, SQLITE_ERROR, "syntax error"},
        {"missing table", "DELETE FROM missing", {}, SQLITE_ERROR, "no such table: missing"},
        {"parameter out of range", kInsert, [](SqlPreparedStatement& s) { s.bindString(4, "x"); },
         SQLITE_RANGE, "column index out of range"},
    };
    auto driver = makeDriver();
    ASSERT_TRUE(insert(*driver, "taken"));
    for (const auto& c : cases) {
        auto result = driver->execute(c.sql, c.binder);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error().code, c.code) << c.what;
        EXPECT_THAT(result.error().message, HasSubstr(c.message)) << c.what;
    }
    EXPECT_EQ(count(*driver), 1);
    EXPECT_FALSE(driver->isInTransaction());
}

// The holder keeps the write lock until its body returns, so the waiter's insert must fail as busy
// after its own 100 ms and work again once the holder has committed. The three rows at the end are
// before, held and after.
TEST_F(SqlDriverTest, AWriteWaitsForAnotherConnectionsWriteUpToTheBusyTimeout) {
    auto holder = makeDriver();
    auto waiter = makeDriver(std::chrono::milliseconds(100));
    // Opens the waiter's connection beforehand, so the wait measured later is that of the insert
    // and not of opening.
    ASSERT_TRUE(insert(*waiter, "before"));

    ASSERT_TRUE(holder->transaction([&]() -> SqlResult<void> {
        if (auto held = insert(*holder, "held"); !held) {
            return held.error();
        }
        auto started = std::chrono::steady_clock::now();
        auto blocked = insert(*waiter, "blocked");
        // Ten milliseconds less than the timeout, so slightly coarse timers do not fail the test.
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(90));
        EXPECT_FALSE(blocked);
        if (!blocked) {
            // SQLite has extended busy codes too, so only the primary code is compared.
            EXPECT_EQ(blocked.error().primaryCode(), SQLITE_BUSY);
        }
        return {};
    }));
    EXPECT_TRUE(insert(*waiter, "after"));
    EXPECT_EQ(count(*waiter), 3);
}

// Transactions

TEST_F(SqlDriverTest, AFailingStatementMidTransactionRollsBackEveryWrite) {
    auto driver = makeDriver();
    ASSERT_TRUE(insert(*driver, "kept"));

    // The third insert repeats kept, so a and b, which had succeeded, must go too.
    auto result = driver->transaction([&]() -> SqlResult<void> {
        for (const char* name : {"a", "b", "kept"}) {
            if (auto inserted = insert(*driver, name); !inserted) {
                return inserted.error();
            }
        }
        return {};
    });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, SQLITE_CONSTRAINT_UNIQUE);
    EXPECT_FALSE(driver->isInTransaction());
    EXPECT_EQ(count(*driver), 1);

    // No lock is left behind: another connection can write at once.
    auto other = inspect();
    // BEGIN IMMEDIATE asks for the write lock at once, so it fails if the rolled-back transaction
    // still holds it.
    ASSERT_TRUE(other->run("BEGIN IMMEDIATE"));
    ASSERT_TRUE(other->run("COMMIT"));
    ASSERT_TRUE(insert(*driver, "c"));
    EXPECT_EQ(countOn(*other), 2);
}

// An error ignored by the body still dooms the transaction. The call reports the first error, the
// constraint failure, and not the SQLITE_ABORT that refuses later statements.
TEST_F(SqlDriverTest, AFailedStatementFailsTheTransactionEvenWhenTheBodyCarriesOn) {
    auto driver = makeDriver();
    ASSERT_TRUE(insert(*driver, "taken"));

    std::optional<SqlError> refusal;
    auto result = driver->transaction([&]() -> SqlResult<void> {
        (void)insert(*driver, "a");
        (void)insert(*driver, "taken");
        // The name b would be valid, so this refusal comes from the transaction having failed
        // already.
        auto after = insert(*driver, "b");
        if (!after) {
            refusal = after.error();
        }
        return {};
    });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, SQLITE_CONSTRAINT_UNIQUE);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->code, SQLITE_ABORT);
    EXPECT_EQ(count(*driver), 1);
}

TEST_F(SqlDriverTest, NestedTransactionsJoinTheOutermostOne) {
    auto driver = makeDriver();
    // Opens the file and creates the table, which the other connection needs for its counts.
    ASSERT_TRUE(count(*driver) == 0);
    auto other = inspect();

    ASSERT_TRUE(driver->transaction([&]() -> SqlResult<void> {
        EXPECT_TRUE(insert(*driver, "outer"));
        EXPECT_TRUE(driver->transaction(
            [&] { return insert(*driver, "inner").ok() ? SqlResult<void>() : SqlError{}; }));
        EXPECT_TRUE(driver->isInTransaction());
        EXPECT_EQ(countOn(*other), 0) << "the inner end must not commit";
        return {};
    }));
    EXPECT_EQ(countOn(*other), 2);
}

// Covers both directions: an inner failure that the outer body ignores, and an outer failure after
// an inner success. In each case no row is left.
TEST_F(SqlDriverTest, AFailureAnywhereInNestedTransactionsRollsBackTheWhole) {
    auto driver = makeDriver();
    auto failInside = driver->transaction([&]() -> SqlResult<void> {
        EXPECT_TRUE(insert(*driver, "outer"));
        auto inner = driver->transaction([&]() -> SqlResult<void> {
            EXPECT_TRUE(insert(*driver, "inner"));
            return SqlError{SQLITE_ABORT, "inner gave up"};
        });
        EXPECT_FALSE(inner);
        return {};
    });
    ASSERT_FALSE(failInside);
    // The outer call reports the inner error, though its own body returned success.
    EXPECT_EQ(failInside.error().message, "inner gave up");
    EXPECT_EQ(count(*driver), 0);

    auto failOutside = driver->transaction([&]() -> SqlResult<void> {
        EXPECT_TRUE(driver->transaction(
            [&] { return insert(*driver, "inner").ok() ? SqlResult<void>() : SqlError{}; }));
        return SqlError{SQLITE_ABORT, "outer gave up"};
    });
    ASSERT_FALSE(failOutside);
    EXPECT_EQ(count(*driver), 0);
}

TEST_F(SqlDriverTest, ATransactionThatForbidsAnEnclosingOneIsRefusedInsideOne) {
    auto driver = makeDriver();
    ASSERT_TRUE(driver->transaction([&]() -> SqlResult<void> {
        // The refused call does not doom the transaction around it: the insert of a still commits,
        // and the count below is 1.
        auto refused =
            driver->transaction([&] { return SqlResult<void>(); }, EnclosingTransaction::forbidden);
        EXPECT_FALSE(refused);
        if (!refused) {
            EXPECT_EQ(refused.error().code, SQLITE_MISUSE);
        }
        return insert(*driver, "a").ok() ? SqlResult<void>() : SqlError{};
    }));
    EXPECT_EQ(count(*driver), 1);
    EXPECT_TRUE(driver->transaction([&] { return SqlResult<void>(); }, EnclosingTransaction::forbidden));
}

// The exception must not leave transaction(); it becomes an SQLITE_ABORT error that carries its
// text, after a rollback that removes a.
TEST_F(SqlDriverTest, ABodyThatThrowsRollsBackAndReturnsAnError) {
    auto driver = makeDriver();
    auto result = driver->transaction([&]() -> SqlResult<void> {
        (void)insert(*driver, "a");
        throw std::runtime_error("boom");
    });
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, SQLITE_ABORT);
    EXPECT_THAT(result.error().message, HasSubstr("boom"));
    EXPECT_FALSE(driver->isInTransaction());
    EXPECT_EQ(count(*driver), 0);
}

TEST_F(SqlDriverTest, TransactionWithResultGivesTheValueOnlyWhenItCommits) {
    Transacter transacter(makeDriver());
    SqlDriver& driver = *transacter.driver();

    // The body counts its own uncommitted rows, so the value is already 2 before the commit.
    auto committed = transacter.transactionWithResult<std::int64_t>([&]() -> SqlResult<std::int64_t> {
        (void)insert(driver, "a");
        (void)insert(driver, "b");
        return count(driver);
    });
    ASSERT_TRUE(committed);
    EXPECT_EQ(*committed, 2);

    // The name a exists already, so the body returns the insert's error and the 1 never reaches
    // the caller.
    auto failed = transacter.transactionWithResult<std::int64_t>([&]() -> SqlResult<std::int64_t> {
        auto inserted = insert(driver, "a");
        if (!inserted) {
            return inserted.error();
        }
        return std::int64_t{1};
    });
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, SQLITE_CONSTRAINT_UNIQUE);
    EXPECT_EQ(count(driver), 2);
}

// Each transaction adds two rows, so the committed count stays even and a transaction must see an
// odd one after its first insert. An even count there would mean that another thread's
// half-finished work was visible.
TEST_F(SqlDriverTest, CallsFromSeveralThreadsNeverSeeAnotherThreadsOpenTransaction) {
    auto driver = makeDriver();
    // Also opens the file before the threads start, and gives the parity check an even starting
    // point.
    ASSERT_EQ(count(*driver), 0);
    constexpr int kThreads = 4;
    constexpr int kTransactions = 50;
    std::atomic<int> oddInside = 0;
    std::atomic<int> failures = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it. Thread and round number keep the names unique,
        // as in 2-17-1.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kTransactions; ++i) {
                auto result = driver->transaction([&]() -> SqlResult<void> {
                    (void)insert(*driver, std::to_string(t) + "-" + std::to_string(i) + "-1");
                    if (count(*driver) % 2 == 1) {
                        ++oddInside;
                    }
                    return insert(*driver, std::to_string(t) + "-" + std::to_string(i) + "-2").ok()
                               ? SqlResult<void>()
                               : SqlError{};
                });
                if (!result) {
                    ++failures;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, 0);
    // With 4 threads and 50 transactions each, all 200 see an odd count and 400 rows remain.
    EXPECT_EQ(oddInside, kThreads * kTransactions);
    EXPECT_EQ(count(*driver), 2 * kThreads * kTransactions);
}

// Listeners

TEST_F(SqlDriverTest, ListenersHearOfWritesOnlyAfterTheOutermostCommit) {
    auto driver = makeDriver();
    auto query = namesQuery(driver);
    auto listener = std::make_shared<CountingListener>();
    auto bystander = std::make_shared<CountingListener>();
    query.addListener(listener);
    driver->addListener({"other"}, bystander);

    ASSERT_TRUE(insert(*driver, "a"));
    driver->notifyListeners({"item"});
    EXPECT_EQ(listener->calls, 1) << "outside a transaction: at once";

    ASSERT_TRUE(driver->transaction([&]() -> SqlResult<void> {
        (void)insert(*driver, "b");
        driver->notifyListeners({"item"});
        EXPECT_TRUE(driver->transaction([&] {
            // Names item again at a deeper level; together with the call above it still makes one
            // notification.
            driver->notifyListeners({"item", "item-of-a-view"});
            return SqlResult<void>();
        }));
        EXPECT_EQ(listener->calls, 1) << "not before the outermost commit";
        return {};
    }));
    EXPECT_EQ(listener->calls, 2) << "once per commit, however many writes";

    EXPECT_FALSE(driver->transaction([&]() -> SqlResult<void> {
        (void)insert(*driver, "c");
        driver->notifyListeners({"item"});
        return SqlError{SQLITE_ABORT, "changed my mind"};
    }));
    EXPECT_EQ(listener->calls, 2) << "not after a rollback";

    query.removeListener(listener);
    driver->notifyListeners({"item"});
    EXPECT_EQ(listener->calls, 2);
    EXPECT_EQ(bystander->calls, 0);
}

// The listener runs its query inside the notification, so by then the transaction must be over and
// the driver ready for statements, with the committed row visible.
TEST_F(SqlDriverTest, AListenerMayQueryTheDriverItWasToldAbout) {
    auto driver = makeDriver();
    auto query = namesQuery(driver);
    struct Reader final : QueryListener {
        explicit Reader(Query<std::string> query) : query(std::move(query)) {}
        void queryResultsChanged() override { seen = query.executeAsList().value(); }
        Query<std::string> query;
        std::vector<std::string> seen;
    };
    auto reader = std::make_shared<Reader>(query);
    query.addListener(reader);
    ASSERT_TRUE(driver->transaction([&]() -> SqlResult<void> {
        (void)insert(*driver, "a");
        driver->notifyListeners({"item"});
        return {};
    }));
    EXPECT_THAT(reader->seen, testing::ElementsAre("a"));
}

// Queries

TEST_F(SqlDriverTest, AQueryRunsWhenExecutedAndMapsRowsInOrder) {
    auto driver = makeDriver();
    auto query = namesQuery(driver);
    // The same query object is run again after each insert, so its rows are read at every call and
    // not when it is made.
    EXPECT_THAT(query.executeAsList().value(), testing::IsEmpty());
    // Without rows, executeAsOneOrNull gives an empty optional and executeAsOne an error. More
    // than one row is an error for executeAsOneOrNull, as checked at the end.
    EXPECT_EQ(query.executeAsOneOrNull().value(), std::nullopt);
    auto none = query.executeAsOne();
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().code, SQLITE_NOTFOUND);

    ASSERT_TRUE(insert(*driver, "b"));
    EXPECT_EQ(query.executeAsOne().value(), "b");
    ASSERT_TRUE(insert(*driver, "a"));
    EXPECT_THAT(query.executeAsList().value(), testing::ElementsAre("b", "a"));
    auto many = query.executeAsOneOrNull();
    ASSERT_FALSE(many);
    EXPECT_THAT(many.error().message, HasSubstr("ItemQueries:names returned more than one row"));
}

// The mapper succeeds on 1.5, the amount that insert stores, then fails on the same row once it is
// NULL; its error comes back as the query's own.
TEST_F(SqlDriverTest, AMapperErrorFailsTheQuery) {
    auto driver = makeDriver();
    ASSERT_TRUE(insert(*driver, "a"));
    Query<double> amounts(
        driver, {"item"}, "SELECT amount FROM item WHERE name = ?",
        [](SqlPreparedStatement& statement) { statement.bindString(1, "a"); },
        [](const SqlCursor& cursor) -> SqlResult<double> {
            if (cursor.isNull(0)) {
                return SqlError{SQLITE_MISMATCH, "amount is NULL"};
            }
            return *cursor.getDouble(0);
        });
    EXPECT_EQ(amounts.executeAsOne().value(), 1.5);
    ASSERT_TRUE(driver->execute("UPDATE item SET amount = NULL"));
    auto failed = amounts.executeAsList();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, SQLITE_MISMATCH);
}

// Both queries use the same SQL text, so one prepared statement could not serve them at once:
// resetting it for the inner run would disturb the rows the outer one is still reading. Two outer
// rows, each finding two names, give 2 and 2.
TEST_F(SqlDriverTest, AMapperMayRunTheSameQueryWhileItsRowsAreRead) {
    auto driver = makeDriver();
    ASSERT_TRUE(insert(*driver, "a"));
    ASSERT_TRUE(insert(*driver, "b"));
    auto inner = namesQuery(driver);
    Query<std::size_t> outer(driver, {"item"}, inner.sql(), {},
                             [&](const SqlCursor&) -> SqlResult<std::size_t> {
                                 auto names = inner.executeAsList();
                                 if (!names) {
                                     return names.error();
                                 }
                                 return names->size();
                             });
    EXPECT_THAT(outer.executeAsList().value(), testing::ElementsAre(2U, 2U));
}

}  // namespace
}  // namespace vyn
