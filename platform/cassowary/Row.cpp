/*
 * Edits a row and solves it for one symbol while keeping its cells sorted. Every lookup here is a
 * binary search, and the merge in the header walks two rows in step, so a cell out of order would
 * be missed or duplicated. The two solveFor overloads rescale the whole row, constant included.
 */
#include "cassowary/Row.hpp"

#include <algorithm>
#include <utility>

namespace vyn {

namespace {

bool symbolLess(const Row::Cell& cell, Symbol symbol) {
    return cell.symbol() < symbol;
}

}  // namespace

Row::Cells::const_iterator Row::find(Symbol symbol) const {
    auto cell = std::lower_bound(cells_.begin(), cells_.end(), symbol, symbolLess);
    return cell != cells_.end() && cell->symbol() == symbol ? cell : cells_.end();
}

Row::Cells::iterator Row::find(Symbol symbol) {
    // The offset turns the const result into a mutable iterator; a missing symbol still maps to
    // end().
    return cells_.begin() + (std::as_const(*this).find(symbol) - cells_.cbegin());
}

double Row::coefficientFor(Symbol symbol) const {
    auto cell = find(symbol);
    return cell == cells_.end() ? 0.0 : cell->coefficient();
}

void Row::insert(Symbol symbol, double coefficient) {
    auto cell = std::lower_bound(cells_.begin(), cells_.end(), symbol, symbolLess);
    if (cell != cells_.end() && cell->symbol() == symbol) {
        cell->setCoefficient(cell->coefficient() + coefficient);
        // Adding -2 to a coefficient of 2 removes the cell, so presence keeps meaning a non-zero
        // coefficient.
        if (nearZero(cell->coefficient())) {
            cells_.erase(cell);
        }
    } else if (!nearZero(coefficient)) {
        cells_.insert(cell, Cell{symbol, coefficient});
    }
}

Row::Cells& Row::mergeBuffer() {
    static thread_local Cells buffer;
    return buffer;
}

void Row::remove(Symbol symbol) {
    auto cell = find(symbol);
    if (cell != cells_.end()) {
        cells_.erase(cell);
    }
}

void Row::reverseSign() {
    constant_ = -constant_;
    for (Cell& cell : cells_) {
        cell.setCoefficient(-cell.coefficient());
    }
}

void Row::solveFor(Symbol symbol) {
    auto cell = find(symbol);
    // The symbol must be present, as its cell is read unchecked. For 0 = 6 + 2s the factor is
    // -0.5, giving s = -3.
    double factor = -1.0 / cell->coefficient();
    cells_.erase(cell);
    constant_ *= factor;
    for (Cell& other : cells_) {
        other.setCoefficient(other.coefficient() * factor);
    }
}

void Row::solveFor(Symbol basic, Symbol entering) {
    // `basic` (never in its own row) takes the cell of `entering`, moved to keep the order, so that the row
    // does not grow: `0 = row - basic` solved for `entering`.
    auto cell = find(entering);
    double factor = -1.0 / cell->coefficient();
    auto position = std::lower_bound(cells_.begin(), cells_.end(), basic, symbolLess);
    if (position <= cell) {
        std::rotate(position, cell, cell + 1);
    } else {
        // The search counted the departing cell too, so once that has moved, the slot for `basic`
        // is one earlier.
        std::rotate(cell, cell + 1, position);
        --position;
    }
    *position = Cell{basic, -1.0};
    // The new -1 cell is scaled as well: b = 6 + 2e becomes e = -3 + 0.5b.
    constant_ *= factor;
    for (Cell& other : cells_) {
        other.setCoefficient(other.coefficient() * factor);
    }
}

}  // namespace vyn
