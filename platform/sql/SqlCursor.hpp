#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sql/SqlStatement.hpp"

namespace vyn {

// What a row reader sees of a running select: next() moves to the following row and the getters read its
// columns (numbered from 0; absent for NULL). A failing step ends the rows; the driver then reports the
// step's error in place of the reader's result.
class SqlCursor {
public:
    explicit SqlCursor(SqlStatement& statement) : statement_(statement) {}

    // True when a row is available; false when the rows are done or stepping failed.
    bool next();

    std::optional<std::string> getString(int column) const { return statement_.getString(column); }
    std::optional<std::int64_t> getLong(int column) const { return statement_.getLong(column); }
    std::optional<double> getDouble(int column) const { return statement_.getDouble(column); }
    bool isNull(int column) const { return statement_.isNull(column); }

    const std::optional<SqlError>& stepError() const { return stepError_; }

private:
    SqlStatement& statement_;
    // Stepping a finished statement would start it over.
    bool isFinished_ = false;
    std::optional<SqlError> stepError_;
};

}  // namespace vyn
