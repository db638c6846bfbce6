/*
 * Wraps the sqlite3 calls for one prepared statement and turns their result codes into SqlResult.
 * A run binds, steps until step() gives false or an error, then resets: SQLite refuses a bind
 * while a statement is in mid-run. The column getters read the row of the latest step, so they
 * have meaning only after step() gave true.
 */
#include "sql/SqlStatement.hpp"

#include <sqlite3.h>

namespace vyn {

void SqlStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlStatement::SqlStatement(sqlite3_stmt* statement) : statement_(statement) {}

SqlError SqlStatement::lastError(int code) const {
    sqlite3* database = sqlite3_db_handle(statement_.get());
    // The connection's message belongs to its latest call, which may not be the one that gave `code`.
    const char* message =
        sqlite3_extended_errcode(database) == code ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    return SqlError{code, message};
}

SqlResult<void> SqlStatement::bindString(int index, std::optional<std::string_view> value) {
    if (!value) {
        return bindNull(index);
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes before it returns, so the view may end before
    // step(). The explicit size means the text needs no terminating zero.
    int code = sqlite3_bind_text64(statement_.get(), index, value->data(), value->size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    if (code != SQLITE_OK) {
        return lastError(code);
    }
    return {};
}

SqlResult<void> SqlStatement::bindLong(int index, std::optional<std::int64_t> value) {
    if (!value) {
        return bindNull(index);
    }
    int code = sqlite3_bind_int64(statement_.get(), index, *value);
    if (code != SQLITE_OK) {
        return lastError(code);
    }
    return {};
}

SqlResult<void> SqlStatement::bindDouble(int index, std::optional<double> value) {
    if (!value) {
        return bindNull(index);
    }
    int code = sqlite3_bind_double(statement_.get(), index, *value);
    if (code != SQLITE_OK) {
        return lastError(code);
    }
    return {};
}

SqlResult<void> SqlStatement::bindNull(int index) {
    int code = sqlite3_bind_null(statement_.get(), index);
    if (code != SQLITE_OK) {
        return lastError(code);
    }
    return {};
}

SqlResult<bool> SqlStatement::step() {
    int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    return lastError(code);
}

// An INSERT without RETURNING ends at the first step; a statement that yields three rows takes
// four.
SqlResult<void> SqlStatement::stepToEnd() {
    for (;;) {
        auto row = step();
        if (!row) {
            return row.error();
        }
        if (!*row) {
            return {};
        }
    }
}

void SqlStatement::reset() {
    // The code returned here repeats the failure of the last step, which step() has already
    // reported, so it is dropped.
    sqlite3_reset(statement_.get());
}

void SqlStatement::clearBindings() {
    sqlite3_clear_bindings(statement_.get());
}

int SqlStatement::columnCount() const {
    return sqlite3_column_count(statement_.get());
}

bool SqlStatement::isNull(int column) const {
    // Ask this before reading the value: SQLite leaves the type undefined once a column has been
    // converted.
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::optional<std::string> SqlStatement::getString(int column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    // Text first, size second: fetching the text may convert the value to UTF-8, and the size must
    // be that of the converted bytes. Building from the size keeps embedded zeros.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    int size = sqlite3_column_bytes(statement_.get(), column);
    return std::string(text, static_cast<std::size_t>(size));
}

std::optional<std::int64_t> SqlStatement::getLong(int column) const {
    // SQLite reads NULL as 0, so this check is what tells it from a stored 0.
    if (isNull(column)) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement_.get(), column);
}

std::optional<double> SqlStatement::getDouble(int column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    return sqlite3_column_double(statement_.get(), column);
}

}  // namespace vyn
