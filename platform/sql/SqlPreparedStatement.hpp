#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sql/SqlStatement.hpp"

namespace vyn {

// What a binder sees of a statement about to run: only its parameters (numbered from 1). An absent value
// binds SQL NULL. The first failed bind is kept and fails the statement before it runs.
class SqlPreparedStatement {
public:
    explicit SqlPreparedStatement(SqlStatement& statement) : statement_(statement) {}

    void bindString(int index, std::optional<std::string_view> value);
    void bindLong(int index, std::optional<std::int64_t> value);
    void bindDouble(int index, std::optional<double> value);
    void bindNull(int index);

    const std::optional<SqlError>& firstError() const { return firstError_; }

private:
    void keep(SqlResult<void> result);

    SqlStatement& statement_;
    std::optional<SqlError> firstError_;
};

}  // namespace vyn
