#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "sql/EnclosingTransaction.hpp"
#include "sql/SqlDriver.hpp"
#include "sql/SqlResult.hpp"

namespace vyn {

// The transaction operations that a database object and its query sets carry, over their driver. Rules
// as SqlDriver::transaction: nested calls join the outermost transaction, which rolls back when anything
// inside it failed.
class Transacter {
public:
    explicit Transacter(std::shared_ptr<SqlDriver> driver) : driver_(std::move(driver)) {}
    virtual ~Transacter() = default;

    SqlResult<void> transaction(const std::function<SqlResult<void>()>& body,
                                EnclosingTransaction enclosing = EnclosingTransaction::allowed) {
        return driver_->transaction(body, enclosing);
    }

    // As transaction(), giving the body's value once the transaction has committed (or joined).
    template <class T>
    SqlResult<T> transactionWithResult(const std::function<SqlResult<T>()>& body,
                                       EnclosingTransaction enclosing = EnclosingTransaction::allowed) {
        std::optional<T> value;
        auto outcome = driver_->transaction(
            [&]() -> SqlResult<void> {
                auto result = body();
                if (!result) {
                    return result.error();
                }
                value.emplace(std::move(result).value());
                return {};
            },
            enclosing);
        if (!outcome) {
            return outcome.error();
        }
        return std::move(*value);
    }

    const std::shared_ptr<SqlDriver>& driver() const { return driver_; }

private:
    std::shared_ptr<SqlDriver> driver_;
};

}  // namespace vyn
