#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "sql/SqlError.hpp"

namespace vyn {

// The outcome of an SQL operation: a value, or the SqlError that prevented it. Reading the value of a
// failed result is a programming error (std::bad_variant_access).
template <class T>
class [[nodiscard]] SqlResult {
public:
    SqlResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    SqlResult(SqlError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const SqlError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, SqlError> state_;
};

// An operation that yields nothing but may fail. A default-constructed result is a success.
template <>
class [[nodiscard]] SqlResult<void> {
public:
    SqlResult() = default;
    SqlResult(SqlError error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }

    const SqlError& error() const { return error_.value(); }

private:
    std::optional<SqlError> error_;
};

}  // namespace vyn
