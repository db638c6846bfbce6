#pragma once

#include <cstdint>

namespace vyn {

// A column of the solver's tableau (internal to the solver). External symbols stand for user variables and
// are unrestricted; slack and error symbols are restricted to be >= 0; dummy symbols are fixed at 0 and only
// mark required equalities so that they can be found again for removal. Packed into 32 bits, since every
// cell of the tableau holds one; the tableau hands ids out again once their symbols are gone, so that they
// stay dense and few.
class Symbol {
public:
    enum class Kind : std::uint8_t { invalid, external, slack, error, dummy };
    static constexpr std::uint32_t maxId = (std::uint32_t{1} << 29U) - 1U;

    Symbol() = default;
    Symbol(std::uint32_t id, Kind kind) : bits_(id << kindBits | static_cast<std::uint32_t>(kind)) {}

    std::uint32_t id() const { return bits_ >> kindBits; }
    Kind kind() const { return static_cast<Kind>(bits_ & kindMask); }

    bool isValid() const { return kind() != Kind::invalid; }
    bool isExternal() const { return kind() == Kind::external; }
    bool isDummy() const { return kind() == Kind::dummy; }
    // Whether the simplex may bring it into the basis.
    bool isPivotable() const { return kind() == Kind::slack || kind() == Kind::error; }

    // Ids are unique among live symbols, so comparing whole words compares ids.
    bool operator==(const Symbol& other) const { return bits_ == other.bits_; }
    bool operator<(const Symbol& other) const { return bits_ < other.bits_; }

private:
    static constexpr unsigned kindBits = 3;
    static constexpr std::uint32_t kindMask = (1U << kindBits) - 1U;

    std::uint32_t bits_ = 0;
};

}  // namespace vyn
