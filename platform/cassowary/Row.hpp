#pragma once

#include <utility>
#include <vector>

#include "cassowary/Symbol.hpp"

namespace vyn {

// A linear form constant + Σ coefficient × symbol (internal to the solver). In the tableau it is the
// right-hand side of `basic = row`; while a constraint is being added it is the left-hand side of `row = 0`.
// Cells are kept sorted by symbol, so adding one row into another is a single merge; coefficients that
// cancel to (almost) zero are dropped, so a symbol is in `cells` only when it matters.
class Row {
public:
    using Cell = std::pair<Symbol, double>;
    using Cells = std::vector<Cell>;

    explicit Row(double constant = 0.0) : constant_(constant) {}

    double constant() const { return constant_; }
    const Cells& cells() const { return cells_; }
    double coefficientFor(Symbol symbol) const;

    void addConstant(double amount) { constant_ += amount; }
    void insert(Symbol symbol, double coefficient);
    void insert(const Row& row, double coefficient);
    void remove(Symbol symbol);
    void reverseSign();

    // Turns `row = 0` into `symbol = row'`: `symbol` leaves the cells.
    void solveFor(Symbol symbol);
    // Turns `basic = row` into `entering = row'`.
    void solveFor(Symbol basic, Symbol entering);
    // Replaces `symbol` by `row`; returns whether it was present.
    bool substitute(Symbol symbol, const Row& row);

    static bool nearZero(double value) { return value < epsilon && value > -epsilon; }
    static constexpr double epsilon = 1.0e-8;

private:
    Cells::iterator find(Symbol symbol);
    Cells::const_iterator find(Symbol symbol) const;

    Cells cells_;
    double constant_;
};

}  // namespace vyn
