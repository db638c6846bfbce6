#include "cassowary/Objective.hpp"

#include <algorithm>

namespace vyn {

double Objective::Level::coefficientFor(Symbol symbol) const {
    const double* coefficient = cells.find(symbol);
    return coefficient == nullptr ? 0.0 : *coefficient;
}

void Objective::Level::add(Symbol symbol, double coefficient) {
    double& cell = cells[symbol];
    cell += coefficient;
    if (Row::nearZero(cell)) {
        cells.erase(symbol);
    }
}

void Objective::Level::add(const Row& row, double coefficient) {
    constant += row.constant() * coefficient;
    for (const Row::Cell& cell : row.cells()) {
        add(cell.symbol(), cell.coefficient() * coefficient);
    }
}

Objective::Level& Objective::level(float priority) {
    auto found = std::lower_bound(levels_.begin(), levels_.end(), priority,
                                  [](const Level& level, float wanted) { return level.priority > wanted; });
    if (found == levels_.end() || found->priority != priority) {
        found = levels_.insert(found, Level{priority, 0.0, {}});
    }
    return *found;
}

void Objective::insert(Symbol symbol, float level, double coefficient) {
    this->level(level).add(symbol, coefficient);
}

void Objective::insert(const Row& row, float level, double coefficient) {
    this->level(level).add(row, coefficient);
}

void Objective::remove(Symbol symbol) {
    for (Level& level : levels_) {
        level.cells.erase(symbol);
    }
}

void Objective::substitute(Symbol symbol, const Row& row) {
    for (Level& level : levels_) {
        const double* coefficient = level.cells.find(symbol);
        if (coefficient != nullptr) {
            double factor = *coefficient;
            level.cells.erase(symbol);
            level.add(row, factor);
        }
    }
}

bool Objective::isDecidedAbove(const Level& level, Symbol symbol) const {
    for (const Level* above = levels_.data(); above != &level; ++above) {
        if (above->cells.find(symbol) != nullptr) {
            return true;
        }
    }
    return false;
}

Symbol Objective::enteringSymbol() const {
    // A symbol's sign is decided at the highest level where it appears; lower levels cannot overturn it.
    // Within a level the highest id wins: the choice then does not depend on where the hash put it, and as
    // ids are handed out in order (reused ones aside) the highest mostly belong to the constraints just
    // added, so pivoting them keeps changes local rather than spreading an old, widely shared symbol
    // through the tableau.
    for (const Level& level : levels_) {
        Symbol entering;
        level.cells.forEach([&](Symbol symbol, double coefficient) {
            if (coefficient < 0.0 && !symbol.isDummy() && (!entering.isValid() || entering < symbol) &&
                !isDecidedAbove(level, symbol)) {
                entering = symbol;
            }
        });
        if (entering.isValid()) {
            return entering;
        }
    }
    return {};
}

bool Objective::lowers(Symbol symbol) const {
    for (const Level& level : levels_) {
        double coefficient = level.coefficientFor(symbol);
        if (!Row::nearZero(coefficient)) {
            return coefficient < 0.0;
        }
    }
    return false;
}

bool Objective::isRatioLess(Symbol a, double aDivisor, Symbol b, double bDivisor) const {
    for (const Level& level : levels_) {
        double aRatio = level.coefficientFor(a) / aDivisor;
        double bRatio = level.coefficientFor(b) / bDivisor;
        if (!Row::nearZero(aRatio - bRatio)) {
            return aRatio < bRatio;
        }
    }
    return false;
}

}  // namespace vyn
