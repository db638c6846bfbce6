#include "sql/SqlConnection.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace vyn {
namespace {

// SQLite keeps only the state of its latest call on a handle, so call this right after the
// failure, before the handle is used again. Without a handle, only the generic text for the code
// is available.
SqlError connectionError(sqlite3* database, int code) {
    if (database == nullptr) {
        return SqlError{code, sqlite3_errstr(code)};
    }
    return SqlError{sqlite3_extended_errcode(database), sqlite3_errmsg(database)};
}

// Gives the lower-case name, so "WAL" becomes "wal", or nothing for a mode outside the list. The
// result is joined into SQL text, so only these fixed words may pass.
std::optional<std::string> knownJournalMode(std::string_view mode) {
    static constexpr std::array<std::string_view, 6> modes{"delete", "truncate", "persist",
                                                           "memory", "wal",      "off"};
    std::string lower(mode);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(modes.begin(), modes.end(), lower) == modes.end()) {
        return std::nullopt;
    }
    return lower;
}

}  // namespace

void SqlConnection::Closer::operator()(sqlite3* database) const {
    // Closing a null handle does nothing, so a failed open needs no special case.
    sqlite3_close_v2(database);
}

SqlResult<std::unique_ptr<SqlConnection>> SqlConnection::open(const std::string& path,
                                                              std::chrono::milliseconds busyTimeout) {
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the code is checked, because SQLite usually hands back a handle even
    // when opening fails, and that handle must be closed too.
    auto connection = std::make_unique<SqlConnection>(handle);
    if (code != SQLITE_OK) {
        return connectionError(handle, code);
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, static_cast<int>(busyTimeout.count()));
    // Schema texts may write a text default in double quotes; make sure SQLite reads it as a literal
    // whatever its build-time default.
    code = sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
    if (code != SQLITE_OK) {
        return connectionError(handle, code);
    }
    return connection;
}

SqlConnection::SqlConnection(sqlite3* database) : database_(database) {}

SqlConnection::~SqlConnection() = default;

SqlResult<SqlStatement> SqlConnection::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    int code =
        sqlite3_prepare_v2(database_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != SQLITE_OK) {
        return connectionError(database_.get(), code);
    }
    // SQLite reports success with a null statement for empty text or a lone comment.
    if (statement == nullptr) {
        return SqlError{SQLITE_MISUSE, "the SQL text holds no statement"};
    }
    return SqlStatement(statement);
}

SqlResult<void> SqlConnection::withStatement(std::string_view sql, StatementCaching caching,
                                             const std::function<SqlResult<void>(SqlStatement&)>& use) {
    // The cached copy leaves the cache while it runs, so a nested use of the same text prepares its own.
    decltype(cache_)::node_type cached;
    if (caching == StatementCaching::reuse) {
        if (auto found = cache_.find(sql); found != cache_.end()) {
            // Taking out the whole map node keeps its key and statement together, so putting it
            // back needs no new string or preparation.
            cached = cache_.extract(found);
        }
    }
    std::optional<SqlStatement> fresh;
    if (cached.empty()) {
        auto prepared = prepare(sql);
        if (!prepared) {
            return prepared.error();
        }
        fresh.emplace(std::move(prepared).value());
    }
    SqlStatement& statement = cached.empty() ? *fresh : cached.mapped();

    auto result = use(statement);
    // These run even when `use` failed, so a cached statement begins its next use at the first row
    // with no parameters left over.
    statement.reset();
    statement.clearBindings();

    // Neither insertion replaces an entry that is already there. When a nested use of the same
    // text finishes first, its copy stays in the cache and the outer one is discarded on return,
    // leaving one statement per text.
    if (caching == StatementCaching::reuse) {
        if (!cached.empty()) {
            cache_.insert(std::move(cached));
        } else {
            cache_.try_emplace(std::string(sql), std::move(*fresh));
        }
    }
    return result;
}

SqlResult<void> SqlConnection::run(std::string_view sql, StatementCaching caching) {
    return withStatement(sql, caching, [](SqlStatement& statement) { return statement.stepToEnd(); });
}

SqlResult<std::optional<std::string>> SqlConnection::readText(std::string_view pragma) {
    std::optional<std::string> text;
    auto result =
        withStatement(pragma, StatementCaching::once, [&](SqlStatement& statement) -> SqlResult<void> {
            auto row = statement.step();
            if (!row) {
                return row.error();
            }
            if (*row) {
                text = statement.getString(0);
            }
            return {};
        });
    if (!result) {
        return result.error();
    }
    return text;
}

SqlResult<std::int64_t> SqlConnection::readInteger(std::string_view pragma) {
    auto text = readText(pragma);
    if (!text) {
        return text.error();
    }
    if (!text->has_value()) {
        return SqlError{SQLITE_ERROR, std::string(pragma) + " gave no value"};
    }
    std::int64_t value = 0;
    const std::string& digits = **text;
    auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must consume the whole text: "12x" stops at the x and is refused, as are empty text
    // and values too large for 64 bits.
    if (failure != std::errc() || end != digits.data() + digits.size()) {
        return SqlError{SQLITE_MISMATCH, std::string(pragma) + " gave no integer"};
    }
    return value;
}

SqlResult<bool> SqlConnection::isIntact() {
    auto verdict = readText("PRAGMA quick_check");
    if (!verdict) {
        // Damage that stops the check itself is still an answer, so it becomes false instead of an
        // error.
        if (verdict.error().isDamage()) {
            return false;
        }
        return verdict.error();
    }
    // SQLite gives the single row "ok" for a sound file and descriptions of problems otherwise, so
    // the first row decides. No row also counts as not intact.
    return *verdict == std::optional<std::string>("ok");
}

SqlResult<std::string> SqlConnection::journalMode() {
    auto mode = readText("PRAGMA journal_mode");
    if (!mode) {
        return mode.error();
    }
    return mode->value_or("");
}

SqlResult<std::string> SqlConnection::setJournalMode(std::string_view mode) {
    auto known = knownJournalMode(mode);
    if (!known) {
        return SqlError{SQLITE_MISUSE, "unknown journal mode " + std::string(mode)};
    }
    auto result = readText("PRAGMA journal_mode=" + *known);
    if (!result) {
        return result.error();
    }
    return result->value_or("");
}

SqlResult<std::int64_t> SqlConnection::userVersion() {
    return readInteger("PRAGMA user_version");
}

SqlResult<void> SqlConnection::setUserVersion(std::int64_t version) {
    return run("PRAGMA user_version = " + std::to_string(version));
}

SqlResult<std::int64_t> SqlConnection::pageSize() {
    return readInteger("PRAGMA page_size");
}

SqlResult<bool> SqlConnection::foreignKeys() {
    auto enforced = readInteger("PRAGMA foreign_keys");
    if (!enforced) {
        return enforced.error();
    }
    return *enforced != 0;
}

SqlResult<void> SqlConnection::setForeignKeys(bool enforced) {
    return run(enforced ? "PRAGMA foreign_keys = ON" : "PRAGMA foreign_keys = OFF");
}

std::int64_t SqlConnection::changes() const {
    // Rows changed by triggers or foreign-key actions are not counted.
    return sqlite3_changes64(database_.get());
}

bool SqlConnection::isInTransaction() const {
    // Autocommit is off between BEGIN and its end. Asking SQLite also covers the errors after
    // which it rolls back by itself.
    return sqlite3_get_autocommit(database_.get()) == 0;
}

}  // namespace vyn
