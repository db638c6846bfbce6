#pragma once

#include <utility>
#include <variant>

#include "di/DIError.hpp"

namespace vyn {

// An instance from the container, or the DIError that prevented it. Reading the value of a failed result
// is a programming error (std::bad_variant_access).
template <class T>
class [[nodiscard]] DIResult {
public:
    DIResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    DIResult(DIError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const DIError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, DIError> state_;
};

}  // namespace vyn
