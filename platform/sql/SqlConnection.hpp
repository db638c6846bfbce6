#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sql/SqlResult.hpp"
#include "sql/SqlStatement.hpp"
#include "sql/StatementCaching.hpp"

struct sqlite3;

namespace vyn {

// One connection to an SQLite file, closed when the object goes, with its cache of prepared statements
// keyed by SQL text. Opened read-write (the file is created when missing) with extended result codes,
// a busy time-out, and double-quoted string literals accepted in schema statements (so a column default
// written "LOCATION" is the text LOCATION). Not thread-safe: its owner serialises access.
class SqlConnection {
public:
    // `path` may be ":memory:" for a private in-memory database.
    static SqlResult<std::unique_ptr<SqlConnection>> open(const std::string& path,
                                                          std::chrono::milliseconds busyTimeout);

    ~SqlConnection();
    // Adopts an open handle; use open().
    explicit SqlConnection(sqlite3* database);
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Runs `use` with the prepared form of `sql`, taken from the cache or prepared now. The statement is
    // reset and its bindings cleared afterwards; with StatementCaching::reuse it then goes back to the
    // cache. A statement already in use (a reader running the same select again) gets a second copy.
    SqlResult<void> withStatement(std::string_view sql, StatementCaching caching,
                                  const std::function<SqlResult<void>(SqlStatement&)>& use);
    // Runs one statement that takes no parameters and ignores any rows it yields.
    SqlResult<void> run(std::string_view sql, StatementCaching caching = StatementCaching::once);

    // PRAGMA journal_mode, read and set; the mode is one of SQLite's names (wal, delete, truncate,
    // persist, memory, off; any letter case). Setting gives the mode SQLite reports afterwards, which
    // stays the old one when SQLite cannot switch (an in-memory database never becomes wal).
    SqlResult<std::string> journalMode();
    SqlResult<std::string> setJournalMode(std::string_view mode);
    // PRAGMA user_version, read and written.
    SqlResult<std::int64_t> userVersion();
    SqlResult<void> setUserVersion(std::int64_t version);
    // PRAGMA page_size, in bytes.
    SqlResult<std::int64_t> pageSize();
    // PRAGMA foreign_keys: whether foreign-key constraints are enforced (SQLite's default: off).
    SqlResult<bool> foreignKeys();
    SqlResult<void> setForeignKeys(bool enforced);

    // Whether the file is an intact database (PRAGMA quick_check): false for a file that is not a database or
    // is damaged (SqlError::isDamage); an error only when that cannot be told (the file is busy, cannot be
    // read now).
    SqlResult<bool> isIntact();

    // Rows changed by the latest INSERT, UPDATE or DELETE on this connection.
    std::int64_t changes() const;
    // True while SQLite has a transaction open on this connection.
    bool isInTransaction() const;
    std::size_t cachedStatementCount() const { return cache_.size(); }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    SqlResult<SqlStatement> prepare(std::string_view sql);
    SqlResult<std::optional<std::string>> readText(std::string_view pragma);
    SqlResult<std::int64_t> readInteger(std::string_view pragma);

    std::unique_ptr<sqlite3, Closer> database_;
    // Declared after the handle so statements are finalised before it closes.
    std::unordered_map<std::string, SqlStatement, TextHash, std::equal_to<>> cache_;
};

}  // namespace vyn
