#include "cassowary/Objective.hpp"

#include <algorithm>

namespace vyn {

double Objective::Level::coefficientFor(Symbol symbol) const {
    const double* coefficient = cells.find(symbol);
    return coefficient == nullptr ? 0.0 : *coefficient;
}

Objective::Level& Objective::level(float priority) {
    auto found = std::lower_bound(levels_.begin(), levels_.end(), priority,
                                  [](const Level& level, float wanted) { return level.priority > wanted; });
    if (found == levels_.end() || found->priority != priority) {
        found = levels_.insert(found, Level{priority, 0.0, {}});
    }
    return *found;
}

void Objective::add(Level& level, Symbol symbol, double coefficient) {
    double& cell = level.cells[symbol];
    cell += coefficient;
    if (Row::nearZero(cell)) {
        level.cells.erase(symbol);
    }
    refresh(symbol);
}

void Objective::add(Level& level, const Row& row, double coefficient) {
    level.constant += row.constant() * coefficient;
    for (const Row::Cell& cell : row.cells()) {
        add(level, cell.symbol(), cell.coefficient() * coefficient);
    }
}

void Objective::refresh(Symbol symbol) {
    // A symbol's sign is decided at the highest level where it appears; lower levels cannot overturn it.
    if (const float* listed = candidatePriorities_.find(symbol)) {
        candidates_.erase(Candidate{*listed, symbol});
        candidatePriorities_.erase(symbol);
    }
    if (symbol.isDummy()) {
        return;
    }
    for (const Level& level : levels_) {
        if (const double* coefficient = level.cells.find(symbol)) {
            if (*coefficient < 0.0) {
                candidates_.insert(Candidate{level.priority, symbol});
                candidatePriorities_[symbol] = level.priority;
            }
            return;
        }
    }
}

void Objective::insert(Symbol symbol, float level, double coefficient) {
    add(this->level(level), symbol, coefficient);
}

void Objective::insert(const Row& row, float level, double coefficient) {
    add(this->level(level), row, coefficient);
}

void Objective::remove(Symbol symbol) {
    for (Level& level : levels_) {
        level.cells.erase(symbol);
    }
    refresh(symbol);
}

void Objective::substitute(Symbol symbol, const Row& row) {
    for (Level& level : levels_) {
        const double* coefficient = level.cells.find(symbol);
        if (coefficient != nullptr) {
            double factor = *coefficient;
            level.cells.erase(symbol);
            add(level, row, factor);
        }
    }
    refresh(symbol);
}

Symbol Objective::enteringSymbol() const {
    // Within a level the highest id wins: the choice then does not depend on where the hash put it, and as
    // ids are handed out in order (reused ones aside) the highest mostly belong to the constraints just
    // added, so pivoting them keeps changes local rather than spreading an old, widely shared symbol
    // through the tableau.
    return candidates_.empty() ? Symbol() : candidates_.begin()->symbol;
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
