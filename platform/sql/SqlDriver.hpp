#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sql/EnclosingTransaction.hpp"
#include "sql/QueryListener.hpp"
#include "sql/SqlConnection.hpp"
#include "sql/SqlCursor.hpp"
#include "sql/SqlDriverConfiguration.hpp"
#include "sql/SqlFileHold.hpp"
#include "sql/SqlPreparedStatement.hpp"
#include "sql/SqlResult.hpp"
#include "sql/StatementCaching.hpp"

namespace vyn {

// The SQL driver over one database file: it runs statements, transactions and query listeners on one
// connection that it opens at its first statement and keeps for its whole life.
//
// Opening: the file is opened (created when missing) with the configured busy time-out and foreign-key
// setting; the journal mode is switched when the file is in another one (in WAL mode, commits are not flushed
// to disk one by one: synchronous=NORMAL, which a killed process cannot undo); then, in one transaction, the
// schema creates a new file (user version 0) or migrates an older one, and the user version is written.
// A file newer than the schema fails every statement and is left unchanged. When opening fails, the
// connection is closed and the next statement tries again from the start.
//
// Damage found while in use: when the driver replaces damaged files, a statement run on its own (execute) or
// a whole transaction that fails because the file turned out damaged is run once more on a new file (the
// damaged one is moved aside as at opening, with what was written to it before). The other drivers of the
// process on the same file open the new one at their next statement; none moves it aside again.
//
// Errors are values: every failure returns SQLite's extended code and message; nothing is thrown to the
// caller and no failure leaves an SQLite transaction open.
//
// Transactions: a transaction opened inside another joins it; the outermost one commits when its body and
// everything inside it succeeded, and rolls back otherwise. A statement that fails inside a transaction
// fails the whole transaction, and the statements after it in that transaction are refused.
//
// Threads: any thread may call; callers are served one at a time, and a transaction keeps other threads
// waiting until it ends. Listeners run on the thread whose write (or commit) triggered them, with no lock
// of the driver held.
class SqlDriver {
public:
    using Binder = std::function<void(SqlPreparedStatement&)>;
    // Steps through the rows with SqlCursor::next() and reads them; an error it returns fails the query.
    using RowReader = std::function<SqlResult<void>(SqlCursor&)>;

    // Opens nothing: the connection is made by the first statement.
    explicit SqlDriver(SqlDriverConfiguration configuration);
    ~SqlDriver();
    SqlDriver(const SqlDriver&) = delete;
    SqlDriver& operator=(const SqlDriver&) = delete;

    // Runs a statement that yields no rows (INSERT, UPDATE, DELETE, DDL) with the parameters `binder`
    // binds. Gives the number of rows it changed.
    SqlResult<std::int64_t> execute(std::string_view sql, const Binder& binder = {},
                                    StatementCaching caching = StatementCaching::reuse);
    // Runs a select and hands its rows to `reader`.
    SqlResult<void> executeQuery(std::string_view sql, const RowReader& reader, const Binder& binder = {},
                                 StatementCaching caching = StatementCaching::reuse);

    // Runs `body` in a transaction (see above). EnclosingTransaction::forbidden refuses to run inside an
    // open transaction (SQLITE_MISUSE). A body that throws rolls the transaction back (SQLITE_ABORT).
    SqlResult<void> transaction(const std::function<SqlResult<void>()>& body,
                                EnclosingTransaction enclosing = EnclosingTransaction::allowed);
    // True when the calling thread is inside a transaction of this driver.
    bool isInTransaction() const;

    // Registers `listener` under each of `queryKeys` (a query's name or a table's, as the writer uses). The
    // driver does not keep a listener alive (a listener often holds the query, which holds the driver): it
    // is dropped once its owner lets it go.
    void addListener(const std::vector<std::string>& queryKeys, std::shared_ptr<QueryListener> listener);
    void removeListener(const std::vector<std::string>& queryKeys,
                        const std::shared_ptr<QueryListener>& listener);
    // Tells every listener under any of `queryKeys`, each once: now, or after the outermost transaction
    // around the caller commits (nothing when it rolls back).
    void notifyListeners(const std::vector<std::string>& queryKeys);

    const SqlDriverConfiguration& configuration() const { return configuration_; }

private:
    struct OpenTransaction {
        int depth = 0;
        // The first failure inside the transaction; it dooms the whole of it.
        std::optional<SqlError> failure;
        std::unordered_set<std::string> keysToNotify;
    };

    template <class Value>
    SqlResult<Value> retriedOnce(const std::function<SqlResult<Value>()>& attempt);
    // Makes room for another try after `failure`; false when another try cannot do better.
    bool recoverFrom(const SqlError& failure);
    void closeConnection();
    SqlResult<void> ensureOpen();
    SqlResult<std::unique_ptr<SqlConnection>> openConnection();
    void applyFileMode() const;
    void setAsideDamagedFile(const std::string& what) const;
    SqlResult<void> prepareFile();
    // Switches the journal mode as configured; the mode the file is in afterwards.
    SqlResult<std::string> settleJournalMode();
    SqlResult<void> boundWriteAheadLog();
    SqlResult<void> bringSchemaUpToDate();
    SqlResult<void> runStatement(std::string_view sql, StatementCaching caching,
                                 const std::function<SqlResult<void>(SqlStatement&)>& use);
    SqlResult<void> runTransaction(const std::function<SqlResult<void>()>& body,
                                   EnclosingTransaction enclosing);
    SqlResult<void> runOutermost(const std::function<SqlResult<void>()>& body,
                                 std::unordered_set<std::string>& committedKeys);
    SqlResult<void> runNested(const std::function<SqlResult<void>()>& body);
    void notifyNow(const std::vector<std::string>& queryKeys);

    const SqlDriverConfiguration configuration_;
    mutable std::recursive_mutex mutex_;
    std::unique_ptr<SqlConnection> connection_;
    std::optional<SqlFileHold> hold_;
    bool isOpening_ = false;
    bool isFileReady_ = false;
    OpenTransaction transaction_;
    std::atomic<std::thread::id> transactionOwner_{};

    std::mutex listenersMutex_;
    std::unordered_map<std::string, std::vector<std::weak_ptr<QueryListener>>> listeners_;
};

}  // namespace vyn
