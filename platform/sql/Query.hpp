#pragma once

#include <sqlite3.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sql/QueryListener.hpp"
#include "sql/SqlCursor.hpp"
#include "sql/SqlDriver.hpp"
#include "sql/SqlResult.hpp"

namespace vyn {

// A select bound to its parameters and its row mapping. Nothing runs until it is executed; each execution
// runs the statement at that moment on the driver. Listeners are kept by the driver under the query's keys,
// which the writers of the tables it reads notify.
template <class RowType>
class Query {
public:
    // Maps the cursor's current row; an error (a required column that holds NULL, ...) fails the query.
    using Mapper = std::function<SqlResult<RowType>(const SqlCursor&)>;

    // `label` names the query in its text form, e.g. "TripQueries:selectAll".
    Query(std::shared_ptr<SqlDriver> driver, std::vector<std::string> queryKeys, std::string sql,
          SqlDriver::Binder binder, Mapper mapper, std::string label = {})
        : driver_(std::move(driver)),
          queryKeys_(std::move(queryKeys)),
          sql_(std::move(sql)),
          binder_(std::move(binder)),
          mapper_(std::move(mapper)),
          label_(std::move(label)) {}

    // Every row, mapped, in the order SQLite returns them.
    SqlResult<std::vector<RowType>> executeAsList() const {
        std::vector<RowType> rows;
        auto outcome = driver_->executeQuery(
            sql_,
            [&](SqlCursor& cursor) -> SqlResult<void> {
                while (cursor.next()) {
                    auto row = mapper_(cursor);
                    if (!row) {
                        return row.error();
                    }
                    rows.push_back(std::move(row).value());
                }
                return {};
            },
            binder_);
        if (!outcome) {
            return outcome.error();
        }
        return rows;
    }

    // The only row: SQLITE_NOTFOUND when there is none, SQLITE_ERROR when there are more.
    SqlResult<RowType> executeAsOne() const {
        auto row = executeAsOneOrNull();
        if (!row) {
            return row.error();
        }
        if (!row->has_value()) {
            return SqlError{SQLITE_NOTFOUND, name() + " returned no row"};
        }
        return std::move(**row);
    }

    // The only row, or nothing when there is none; SQLITE_ERROR when there are more.
    SqlResult<std::optional<RowType>> executeAsOneOrNull() const {
        std::optional<RowType> only;
        auto outcome = driver_->executeQuery(
            sql_,
            [&](SqlCursor& cursor) -> SqlResult<void> {
                if (!cursor.next()) {
                    return {};
                }
                auto row = mapper_(cursor);
                if (!row) {
                    return row.error();
                }
                if (cursor.next()) {
                    return SqlError{SQLITE_ERROR, name() + " returned more than one row"};
                }
                only.emplace(std::move(row).value());
                return {};
            },
            binder_);
        if (!outcome) {
            return outcome.error();
        }
        return only;
    }

    void addListener(std::shared_ptr<QueryListener> listener) {
        driver_->addListener(queryKeys_, std::move(listener));
    }
    void removeListener(const std::shared_ptr<QueryListener>& listener) {
        driver_->removeListener(queryKeys_, listener);
    }

    const std::string& label() const { return label_; }
    const std::string& sql() const { return sql_; }
    const std::vector<std::string>& queryKeys() const { return queryKeys_; }

private:
    std::string name() const { return label_.empty() ? sql_ : label_; }

    std::shared_ptr<SqlDriver> driver_;
    std::vector<std::string> queryKeys_;
    std::string sql_;
    SqlDriver::Binder binder_;
    Mapper mapper_;
    std::string label_;
};

}  // namespace vyn
