#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sql/SqlResult.hpp"

struct sqlite3_stmt;

namespace vyn {

// One prepared SQLite statement, finalised when the object goes. Parameters are numbered from 1 and
// columns from 0, as SQLite numbers them. Not thread-safe: its connection's owner serialises access.
class SqlStatement {
public:
    // Adopts a statement returned by sqlite3_prepare_v2.
    explicit SqlStatement(sqlite3_stmt* statement);

    // Each bind fails with SQLITE_RANGE for an index the statement does not have. Texts are copied.
    SqlResult<void> bindString(int index, std::optional<std::string_view> value);
    SqlResult<void> bindLong(int index, std::optional<std::int64_t> value);
    SqlResult<void> bindDouble(int index, std::optional<double> value);
    SqlResult<void> bindNull(int index);

    // Runs to the next row: true when a row is available, false when the statement is done, or the
    // error SQLite reports (busy after the time-out, a constraint violation, ...).
    SqlResult<bool> step();
    // Steps until the statement is done, passing over any rows it yields.
    SqlResult<void> stepToEnd();
    // Makes the statement ready to run again; bindings are kept until clearBindings().
    void reset();
    void clearBindings();

    int columnCount() const;
    bool isNull(int column) const;
    // Absent when the column holds NULL; other storage classes are converted the way SQLite converts them.
    std::optional<std::string> getString(int column) const;
    std::optional<std::int64_t> getLong(int column) const;
    std::optional<double> getDouble(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    SqlError lastError(int code) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace vyn
