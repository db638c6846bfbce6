/*
 * Runs statements and transactions under one recursive lock, on a connection that ensureOpen makes
 * and prepares when needed. Public calls pass through runStatement or runTransaction; execute and
 * an outermost transaction get one more attempt when recoverFrom has cleared a damaged file away.
 * The shared transaction_ record carries depth, failure and pending keys between calls, so a
 * statement's failure reaches the commit decision even if the body ignores it. Listeners are told
 * of the keys after the commit, once runTransaction has left its lock's scope. Listener
 * registrations have a lock of their own.
 */
#include "sql/SqlDriver.hpp"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "log/Logger.hpp"

namespace vyn {
namespace {

// The four-iterator std::equal compares lengths too, so a mere prefix does not match. SQLite
// reports "wal" where the configuration may say "WAL", hence the folded case.
bool sameName(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// Code run inside the driver (binders, row readers, transaction bodies) may throw; its failure becomes an
// error value here so that nothing leaves the layer as an exception.
template <class Body>
SqlResult<void> guarded(const Body& body, std::string_view what) {
    try {
        return body();
    } catch (const std::exception& exception) {
        return SqlError{SQLITE_ABORT, std::string(what) + " threw: " + exception.what()};
    } catch (...) {
        return SqlError{SQLITE_ABORT, std::string(what) + " threw"};
    }
}

// A binder returns nothing, so a failed bind shows only in firstError; looking there before the
// first step keeps the statement from running with a parameter missing.
SqlResult<void> bind(const SqlDriver::Binder& binder, SqlStatement& statement) {
    if (!binder) {
        return {};
    }
    SqlPreparedStatement parameters(statement);
    binder(parameters);
    if (parameters.firstError()) {
        return *parameters.firstError();
    }
    return {};
}

SqlError refusedAfter(const SqlError& failure) {
    return SqlError{SQLITE_ABORT, "refused: the transaction has already failed (" + failure.message + ")"};
}

}  // namespace

SqlDriver::SqlDriver(SqlDriverConfiguration configuration) : configuration_(std::move(configuration)) {}

SqlDriver::~SqlDriver() = default;

// At most two runs: the second result is final, even if it is damage again. recoverFrom only
// closes and clears away; the second attempt opens the new file through ensureOpen.
template <class Value>
SqlResult<Value> SqlDriver::retriedOnce(const std::function<SqlResult<Value>()>& attempt) {
    auto result = attempt();
    if (result || !recoverFrom(result.error())) {
        return result;
    }
    return attempt();
}

bool SqlDriver::recoverFrom(const SqlError& failure) {
    std::lock_guard lock(mutex_);
    if (transaction_.depth > 0) {
        return false;  // the outermost transaction decides
    }
    if (!failure.isDamage() || !configuration_.replaceDamagedFile) {
        return false;
    }
    // An opening that failed has already dropped its hold, so it is not tried again here; the next
    // statement starts over.
    if (!hold_) {
        return false;
    }
    // Another connection may have set it aside already: then the new file is used as it is.
    hold_->setAside([&] {
        connection_.reset();  // closed before it moves
        setAsideDamagedFile("was damaged while in use (" + failure.message +
                            "); the rows written to it so far stay in it");
    });
    // The hold goes as well, even when this driver moved nothing: the next opening must take one
    // that knows the file's present generation.
    closeConnection();
    return true;
}

// Clearing isFileReady_ with the connection makes the next ensureOpen repeat the journal settings
// and the schema check, which a new file needs in full.
void SqlDriver::closeConnection() {
    connection_.reset();
    hold_.reset();
    isFileReady_ = false;
}

// Call with mutex_ held. Either the connection is open and prepared afterwards, or everything is
// closed again and the next call starts from nothing. A stale connection is kept while a
// transaction is open, since closing it would lose that transaction.
SqlResult<void> SqlDriver::ensureOpen() {
    if (connection_ && hold_ && hold_->isStale() && transaction_.depth == 0) {
        // Another connection of this process set the file aside: this one is open on the moved file.
        closeConnection();
    }
    // While isOpening_ is set, the schema's own statements come back through here; they must use
    // the half-prepared connection, or prepareFile would call itself without end.
    if (connection_ && (isFileReady_ || isOpening_)) {
        return {};
    }
    if (!connection_) {
        // Taken before the file is opened: if another connection moves the file in between, this
        // hold turns out stale instead of vouching for the moved file.
        hold_.emplace(configuration_.path);
        auto opened = openConnection();
        if (!opened) {
            hold_.reset();
            return opened.error();
        }
        connection_ = std::move(opened).value();
        // SQLite ignores a change of foreign-key enforcement inside a transaction, so it is set
        // before the schema's transaction begins.
        if (auto keys = connection_->setForeignKeys(configuration_.foreignKeys); !keys) {
            closeConnection();
            return keys.error();
        }
    }
    isOpening_ = true;
    auto prepared = prepareFile();
    isOpening_ = false;
    if (!prepared) {
        closeConnection();
        return prepared.error();
    }
    isFileReady_ = true;
    return {};
}

// Expects hold_ to be taken already. The intactness check is made only when damaged files are to
// be replaced, and the replacement is not checked again.
SqlResult<std::unique_ptr<SqlConnection>> SqlDriver::openConnection() {
    applyFileMode();
    auto opened = SqlConnection::open(configuration_.path, configuration_.busyTimeout);
    if (!opened || !configuration_.replaceDamagedFile) {
        return opened;
    }
    auto intact = (*opened)->isIntact();
    if (!intact || *intact) {
        // Intact, or it cannot be told now: the file stays, and its statements report what goes wrong.
        return opened;
    }
    hold_->setAside([&] {
        opened->reset();  // closed before it moves
        setAsideDamagedFile("is not an intact database");
    });
    // The file at the path is another now, whoever moved this one.
    opened->reset();
    // If another connection moved the file first, setAside did nothing and the old hold would stay
    // one generation behind, so ensureOpen would close the new connection as stale. A new hold
    // starts from the current generation.
    hold_.emplace(configuration_.path);
    applyFileMode();
    return SqlConnection::open(configuration_.path, configuration_.busyTimeout);
}

void SqlDriver::applyFileMode() const {
    if (!configuration_.fileMode || configuration_.path == ":memory:") {
        return;
    }
    // By path only: closing a descriptor of the file would drop every lock this process holds on it, those of
    // connections already open included, and another process would then take the file for unused and delete
    // its write-ahead log with the commits in it.
    const auto mode = static_cast<mode_t>(*configuration_.fileMode);
    // An existing file gives EEXIST, which is the usual case and no failure. For a new one the
    // umask may strip bits from the mode, which the comparison below then notices and restores.
    if (::mknod(configuration_.path.c_str(), S_IFREG | mode, 0) != 0 && errno != EEXIST) {
        return;  // the open that follows fails and reports
    }
    struct stat status {};
    // The mask leaves the permission bits and drops the file type: with 0600 configured, a file at
    // 0644 is changed and one at 0600 is not touched.
    if (::stat(configuration_.path.c_str(), &status) == 0 && (status.st_mode & 07777) != mode) {
        ::chmod(configuration_.path.c_str(), mode);
    }
}

// The caller closes its own connection first, so that SQLite is not left writing to the file under
// its new name.
void SqlDriver::setAsideDamagedFile(const std::string& what) const {
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // The journal files keep their suffix after the new name, where SQLite looks for them when the set-aside
    // file is opened: without its log, the file lacks every commit not yet copied into it.
    const std::string asideName = configuration_.path + ".corrupt-" + std::to_string(stamp);
    std::string moved;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path file = configuration_.path + suffix;
        const std::filesystem::path aside = asideName + suffix;
        std::error_code failure;
        // The error-code overload does not throw. A journal file that does not exist simply fails
        // to move and is left out of the logged list.
        std::filesystem::rename(file, aside, failure);
        if (!failure) {
            // Kept for inspection, not for everyone.
            ::chmod(aside.c_str(), 0600);
            moved += (moved.empty() ? "" : ", ") + aside.string();
        }
    }
    Logger::e("database " + configuration_.path + " " + what + "; moved to " +
              (moved.empty() ? std::string("nowhere (rename failed)") : moved) + "; starting a new one");
}

// The order matters: SQLite cannot enter or leave WAL mode, nor change the synchronous level,
// inside a transaction, so both are settled before the schema opens one.
SqlResult<void> SqlDriver::prepareFile() {
    auto mode = settleJournalMode();
    if (!mode) {
        return mode.error();
    }
    // In WAL mode a commit is in the log once it returns, so it survives a killed process without a flush
    // of its own; only a power loss can take the latest commits, and it leaves the file intact.
    if (sameName(*mode, "wal")) {
        if (auto relaxed = connection_->run("PRAGMA synchronous = NORMAL"); !relaxed) {
            return relaxed.error();
        }
        if (auto bounded = boundWriteAheadLog(); !bounded) {
            return bounded;
        }
    }
    if (configuration_.schema) {
        return bringSchemaUpToDate();
    }
    return {};
}

// The checkpoint threshold is counted in pages but the size limit in bytes, so the page size has
// to be read from the file: 100 pages of 4096 bytes give a limit of 409600.
SqlResult<void> SqlDriver::boundWriteAheadLog() {
    if (!configuration_.walCheckpointPages) {
        return {};
    }
    const int pages = *configuration_.walCheckpointPages;
    if (auto checkpoints = connection_->run("PRAGMA wal_autocheckpoint = " + std::to_string(pages));
        !checkpoints) {
        return checkpoints;
    }
    auto pageSize = connection_->pageSize();
    if (!pageSize) {
        return pageSize.error();
    }
    // Widened before multiplying: 1000000 pages of 4096 bytes make 4096000000, more than a 32-bit
    // int holds.
    return connection_->run("PRAGMA journal_size_limit = " +
                            std::to_string(static_cast<std::int64_t>(pages) * *pageSize));
}

// With no mode configured the file's own mode is still returned, so prepareFile can apply the WAL
// settings to a file that was in WAL mode already.
SqlResult<std::string> SqlDriver::settleJournalMode() {
    auto current = connection_->journalMode();
    if (!current || !configuration_.journalMode) {
        return current;
    }
    const std::string& wanted = *configuration_.journalMode;
    if (sameName(*current, wanted)) {
        return current;
    }
    auto switched = connection_->setJournalMode(wanted);
    if (!switched) {
        return switched.error();
    }
    // SQLite answers a switch it did not make with the mode still in force, not with an error, so
    // the answer has to be compared.
    if (!sameName(*switched, wanted)) {
        return SqlError{SQLITE_ERROR, "the journal mode stays " + *switched + " instead of " + wanted};
    }
    return switched;
}

// Goes straight to runOutermost, since ensureOpen is already at work under the lock. Keys the
// schema's statements announce are collected and dropped.
SqlResult<void> SqlDriver::bringSchemaUpToDate() {
    const SqlSchema& schema = *configuration_.schema;
    std::unordered_set<std::string> ignoredKeys;
    return runOutermost(
        [&]() -> SqlResult<void> {
            // Read inside the transaction: if another connection created or migrated the file
            // while this one waited for the write lock, the new version is seen here and nothing
            // is done twice.
            auto version = connection_->userVersion();
            if (!version) {
                return version.error();
            }
            const std::int64_t target = schema.version();
            if (*version == target) {
                return {};
            }
            if (*version > target) {
                return SqlError{SQLITE_ERROR, "the database has schema version " + std::to_string(*version) +
                                                  ", newer than " + std::to_string(target)};
            }
            // With target 3, version 0 creates the schema, version 1 migrates from 1 to 3, and
            // version 5 was refused above.
            auto changed = *version == 0 ? schema.create(*this) : schema.migrate(*this, *version, target);
            if (!changed) {
                return changed.error();
            }
            // Written in the same transaction as the tables, so a rollback or a killed process
            // cannot leave one without the other.
            return connection_->setUserVersion(target);
        },
        ignoredKeys);
}

// The lock is held while `use` runs, and it is recursive, so a binder or reader may call the
// driver again on the same thread.
SqlResult<void> SqlDriver::runStatement(std::string_view sql, StatementCaching caching,
                                        const std::function<SqlResult<void>(SqlStatement&)>& use) {
    std::lock_guard lock(mutex_);
    // A transaction's thread keeps the lock until it ends, so a depth above 0 seen here belongs to
    // the calling thread.
    if (transaction_.depth > 0 && transaction_.failure) {
        return refusedAfter(*transaction_.failure);
    }
    if (auto opened = ensureOpen(); !opened) {
        return opened.error();
    }
    auto result =
        guarded([&] { return connection_->withStatement(sql, caching, use); }, "a statement's callback");
    if (!result) {
        // Recorded even if the caller drops the result, so the outermost transaction cannot commit
        // around it. An error from the binder or the reader counts too.
        if (transaction_.depth > 0) {
            transaction_.failure = result.error();
        } else if (connection_->isInTransaction()) {
            // A statement outside our transactions must not leave one behind (a BEGIN run by hand).
            (void)connection_->run("ROLLBACK");
        }
    }
    return result;
}

SqlResult<std::int64_t> SqlDriver::execute(std::string_view sql, const Binder& binder,
                                           StatementCaching caching) {
    return retriedOnce<std::int64_t>([&]() -> SqlResult<std::int64_t> {
        std::int64_t changed = 0;
        auto result = runStatement(sql, caching, [&](SqlStatement& statement) -> SqlResult<void> {
            if (auto bound = bind(binder, statement); !bound) {
                return bound;
            }
            if (auto ran = statement.stepToEnd(); !ran) {
                return ran;
            }
            // Read while the lock is still held, before another statement on this connection can
            // replace the count.
            changed = connection_->changes();
            return {};
        });
        if (!result) {
            return result.error();
        }
        return changed;
    });
}

// Not retried, unlike execute: the reader may have taken some rows before a step failed, and a
// second run would hand them over again.
SqlResult<void> SqlDriver::executeQuery(std::string_view sql, const RowReader& reader, const Binder& binder,
                                        StatementCaching caching) {
    return runStatement(sql, caching, [&](SqlStatement& statement) -> SqlResult<void> {
        if (auto bound = bind(binder, statement); !bound) {
            return bound;
        }
        SqlCursor cursor(statement);
        auto read = reader(cursor);
        // Comes before the reader's own result: the reader only sees next() return false, so it
        // would report success for rows that were cut short.
        if (cursor.stepError()) {
            return *cursor.stepError();
        }
        return read;
    });
}

// A joined transaction is not repeated by itself; its failure goes out to the outermost one. There
// the body may run twice, so whatever it does outside the database must bear repeating.
SqlResult<void> SqlDriver::transaction(const std::function<SqlResult<void>()>& body,
                                       EnclosingTransaction enclosing) {
    if (isInTransaction()) {
        return runTransaction(body, enclosing);
    }
    return retriedOnce<void>([&] { return runTransaction(body, enclosing); });
}

SqlResult<void> SqlDriver::runTransaction(const std::function<SqlResult<void>()>& body,
                                          EnclosingTransaction enclosing) {
    // Filled only by a successful commit and used after the lock's scope has ended, so slow
    // listeners do not keep other threads from the database.
    std::unordered_set<std::string> committedKeys;
    {
        std::lock_guard lock(mutex_);
        if (transaction_.depth > 0) {
            if (enclosing == EnclosingTransaction::forbidden) {
                return SqlError{SQLITE_MISUSE, "a transaction is already open"};
            }
            return runNested(body);
        }
        if (auto opened = ensureOpen(); !opened) {
            return opened.error();
        }
        if (auto outcome = runOutermost(body, committedKeys); !outcome) {
            return outcome;
        }
    }
    notifyNow(std::vector<std::string>(committedKeys.begin(), committedKeys.end()));
    return {};
}

// Needs mutex_ held, a connection and no open transaction. If BEGIN fails, transaction_ and its
// owner are untouched; from there on, success and failure both pass through the reset at the end.
SqlResult<void> SqlDriver::runOutermost(const std::function<SqlResult<void>()>& body,
                                        std::unordered_set<std::string>& committedKeys) {
    // IMMEDIATE takes the write lock up front: a deferred transaction that later upgrades can fail at
    // once with SQLITE_BUSY, without waiting for the busy time-out.
    if (auto begun = connection_->run("BEGIN IMMEDIATE", StatementCaching::reuse); !begun) {
        return begun;
    }
    transaction_ = OpenTransaction{};
    transaction_.depth = 1;
    transactionOwner_ = std::this_thread::get_id();

    auto outcome = guarded(body, "the transaction body");
    // A body may report success although a statement in it failed; the recorded failure then still
    // prevents the commit. When the body returns an error, that error is the one reported.
    std::optional<SqlError> failure = outcome ? transaction_.failure : outcome.error();
    if (!failure) {
        if (auto committed = connection_->run("COMMIT", StatementCaching::reuse); !committed) {
            failure = committed.error();
        }
    }
    // SQLite rolls back by itself on some errors, such as a full disk, and a ROLLBACK would then
    // fail. A COMMIT refused as busy, by contrast, leaves the transaction open.
    if (failure && connection_->isInTransaction()) {
        (void)connection_->run("ROLLBACK", StatementCaching::reuse);
    }
    if (!failure) {
        // Moved out before the record is reset below; after a failure they are discarded with it.
        committedKeys = std::move(transaction_.keysToNotify);
    }
    transaction_ = OpenTransaction{};
    transactionOwner_ = std::thread::id{};
    if (failure) {
        return *failure;
    }
    return {};
}

// No savepoint is set, so an inner body's work cannot be undone alone: its failure is recorded and
// the outermost transaction rolls everything back.
SqlResult<void> SqlDriver::runNested(const std::function<SqlResult<void>()>& body) {
    if (transaction_.failure) {
        return refusedAfter(*transaction_.failure);
    }
    ++transaction_.depth;
    auto outcome = guarded(body, "the transaction body");
    --transaction_.depth;
    if (!outcome && !transaction_.failure) {
        transaction_.failure = outcome.error();
    }
    if (transaction_.failure) {
        // If the inner body reported success over a failed statement, its caller gets the recorded
        // failure; otherwise it gets the body's own error.
        return outcome ? SqlResult<void>(*transaction_.failure) : outcome;
    }
    return {};
}

// Needs no lock, so it does not wait for another thread's transaction. Between transactions the
// owner is the default id, which equals no running thread's.
bool SqlDriver::isInTransaction() const {
    return transactionOwner_.load() == std::this_thread::get_id();
}

void SqlDriver::addListener(const std::vector<std::string>& queryKeys,
                            std::shared_ptr<QueryListener> listener) {
    std::lock_guard lock(listenersMutex_);
    for (const auto& key : queryKeys) {
        auto& registered = listeners_[key];
        // Registering the same listener again under a key leaves one entry, and entries whose
        // listeners are gone are swept out on the way.
        std::erase_if(registered,
                      [&](const auto& known) { return known.expired() || known.lock() == listener; });
        registered.push_back(listener);
    }
}

void SqlDriver::removeListener(const std::vector<std::string>& queryKeys,
                               const std::shared_ptr<QueryListener>& listener) {
    std::lock_guard lock(listenersMutex_);
    for (const auto& key : queryKeys) {
        if (auto found = listeners_.find(key); found != listeners_.end()) {
            std::erase_if(found->second,
                          [&](const auto& known) { return known.expired() || known.lock() == listener; });
            // An emptied key is erased, so the map does not grow with queries that came and went.
            if (found->second.empty()) {
                listeners_.erase(found);
            }
        }
    }
}

void SqlDriver::notifyListeners(const std::vector<std::string>& queryKeys) {
    if (isInTransaction()) {
        std::lock_guard lock(mutex_);
        // A set, so a key announced by many writes in one transaction is kept once. The record is
        // this thread's own, as it owns the open transaction.
        transaction_.keysToNotify.insert(queryKeys.begin(), queryKeys.end());
        return;
    }
    notifyNow(queryKeys);
}

void SqlDriver::notifyNow(const std::vector<std::string>& queryKeys) {
    // Holding shared pointers keeps each listener alive through its call even if its owner lets go
    // meanwhile. They are called after listenersMutex_ is released, because a listener that adds
    // or removes registrations would otherwise lock it twice.
    std::vector<std::shared_ptr<QueryListener>> toTell;
    {
        std::lock_guard lock(listenersMutex_);
        for (const auto& key : queryKeys) {
            auto found = listeners_.find(key);
            if (found == listeners_.end()) {
                continue;
            }
            for (const auto& registered : found->second) {
                auto listener = registered.lock();
                // A listener registered under two of the keys is found twice but added once.
                if (listener && std::find(toTell.begin(), toTell.end(), listener) == toTell.end()) {
                    toTell.push_back(std::move(listener));
                }
            }
        }
    }
    for (const auto& listener : toTell) {
        // The write is already done, so a throwing listener is logged and the ones after it still
        // get their call.
        try {
            listener->queryResultsChanged();
        } catch (const std::exception& exception) {
            Logger::e(std::string("a query listener threw: ") + exception.what());
        }
    }
}

}  // namespace vyn
