#pragma once

#include <utility>
#include <variant>

#include "json/JsonError.hpp"

namespace vyn {

// A value or the JsonError that stood in its way. Reading `value()` of a failed result, or `error()` of a
// good one, is a programming error (checked by std::get).
template <typename T>
class JsonResult {
public:
    JsonResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    JsonResult(JsonError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const JsonError& error() const { return std::get<1>(state_); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::variant<T, JsonError> state_;
};

}  // namespace vyn
