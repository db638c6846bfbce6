#include "cassowary/Objective.hpp"

namespace vyn {

void Objective::insert(Symbol symbol, float level, double coefficient) {
    levels_[level].insert(symbol, coefficient);
}

void Objective::insert(const Row& row, float level, double coefficient) {
    levels_[level].insert(row, coefficient);
}

void Objective::remove(Symbol symbol) {
    for (auto& [level, row] : levels_) {
        row.remove(symbol);
    }
}

void Objective::substitute(Symbol symbol, const Row& row) {
    for (auto& [level, levelRow] : levels_) {
        levelRow.substitute(symbol, row);
    }
}

Symbol Objective::enteringSymbol() const {
    // A symbol's sign is decided at the highest level where it appears; lower levels cannot overturn it.
    for (auto level = levels_.begin(); level != levels_.end(); ++level) {
        for (const auto& [symbol, coefficient] : level->second.cells()) {
            if (coefficient >= 0.0 || symbol.isDummy()) {
                continue;
            }
            bool decidedAbove = false;
            for (auto above = levels_.begin(); above != level && !decidedAbove; ++above) {
                decidedAbove = above->second.coefficientFor(symbol) != 0.0;
            }
            if (!decidedAbove) {
                return symbol;
            }
        }
    }
    return {};
}

bool Objective::isRatioLess(Symbol a, double aDivisor, Symbol b, double bDivisor) const {
    for (const auto& [level, row] : levels_) {
        double aRatio = row.coefficientFor(a) / aDivisor;
        double bRatio = row.coefficientFor(b) / bDivisor;
        if (!Row::nearZero(aRatio - bRatio)) {
            return aRatio < bRatio;
        }
    }
    return false;
}

bool Objective::isZero() const {
    for (const auto& [level, row] : levels_) {
        if (!Row::nearZero(row.constant())) {
            return false;
        }
    }
    return true;
}

}  // namespace vyn
