#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vyn {

// A column of the solver's tableau (internal to the solver). External symbols stand for user variables and
// are unrestricted; slack and error symbols are restricted to be >= 0; dummy symbols are fixed at 0 and only
// mark required equalities so that they can be found again for removal.
struct Symbol {
    enum class Kind : std::uint8_t { invalid, external, slack, error, dummy };

    std::uint64_t id = 0;
    Kind kind = Kind::invalid;

    bool isValid() const { return kind != Kind::invalid; }
    bool isExternal() const { return kind == Kind::external; }
    bool isDummy() const { return kind == Kind::dummy; }
    // Whether the simplex may bring it into the basis.
    bool isPivotable() const { return kind == Kind::slack || kind == Kind::error; }

    bool operator==(const Symbol& other) const { return id == other.id; }
    bool operator<(const Symbol& other) const { return id < other.id; }
};

}  // namespace vyn

template <>
struct std::hash<vyn::Symbol> {
    std::size_t operator()(const vyn::Symbol& symbol) const { return std::hash<std::uint64_t>{}(symbol.id); }
};
