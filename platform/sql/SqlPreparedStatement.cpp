/*
 * Forwards each bind to the wrapped statement and hands the outcome to keep(), so a binder can
 * issue its binds in a row without checking them.
 */
#include "sql/SqlPreparedStatement.hpp"

namespace vyn {

void SqlPreparedStatement::keep(SqlResult<void> result) {
    // If binds 2 and 5 both fail, the error of 2 stays.
    if (!result && !firstError_) {
        firstError_ = result.error();
    }
}

void SqlPreparedStatement::bindString(int index, std::optional<std::string_view> value) {
    keep(statement_.bindString(index, value));
}

void SqlPreparedStatement::bindLong(int index, std::optional<std::int64_t> value) {
    keep(statement_.bindLong(index, value));
}

void SqlPreparedStatement::bindDouble(int index, std::optional<double> value) {
    keep(statement_.bindDouble(index, value));
}

void SqlPreparedStatement::bindNull(int index) {
    keep(statement_.bindNull(index));
}

}  // namespace vyn
