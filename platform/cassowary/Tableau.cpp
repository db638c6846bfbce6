#include "cassowary/Tableau.hpp"

#include <limits>
#include <utility>

namespace vyn {

void Tableau::addTerm(Row& row, Symbol symbol, double coefficient) const {
    auto basic = rows_.find(symbol);
    if (basic != rows_.end()) {
        row.insert(basic->second, coefficient);
    } else {
        row.insert(symbol, coefficient);
    }
}

bool Tableau::addRow(Row row, Symbol marker, Symbol other, std::uint64_t firstNewId) {
    // A non-negative constant lets a restricted subject with a negative coefficient start out feasible.
    if (row.constant() < 0.0) {
        row.reverseSign();
    }
    Symbol subject = chooseSubject(row, marker, other, firstNewId);
    if (!subject.isValid()) {
        bool onlyDummies = true;
        for (const auto& [symbol, coefficient] : row.cells()) {
            onlyDummies = onlyDummies && symbol.isDummy();
        }
        if (onlyDummies) {
            // A required equality between constants: redundant when they agree, contradictory otherwise.
            // A redundant one keeps its marker basic so that it can be removed later.
            if (!Row::nearZero(row.constant())) {
                return false;
            }
            subject = marker;
        }
    }
    if (subject.isValid()) {
        row.solveFor(subject);
        // A new symbol is in no row yet, but a new error symbol is already in the objective.
        if (subject.id < firstNewId) {
            substitute(subject, row);
        } else {
            objective_.substitute(subject, row);
        }
        rows_.emplace(subject, std::move(row));
    } else if (!addWithArtificialVariable(row)) {
        // The artificial pass may have moved to another basis; return to the optimum of the real objective.
        optimize(objective_);
        return false;
    }
    optimize(objective_);
    return true;
}

Symbol Tableau::chooseSubject(const Row& row, Symbol marker, Symbol other, std::uint64_t firstNewId) {
    // Any unrestricted symbol will do; a new one spares substituting it into every row.
    Symbol external;
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (symbol.isExternal() && (!external.isValid() || symbol.id >= firstNewId)) {
            external = symbol;
        }
    }
    if (external.isValid()) {
        return external;
    }
    // The marker and the other error symbol are new, so they appear in no other row.
    for (Symbol candidate : {marker, other}) {
        if (candidate.isPivotable() && row.coefficientFor(candidate) < 0.0) {
            return candidate;
        }
    }
    return {};
}

bool Tableau::addWithArtificialVariable(const Row& row) {
    // Pass 1: add `artificial = row` and minimise the artificial symbol; the row is satisfiable exactly when
    // it can reach zero.
    Symbol artificial = makeSymbol(Symbol::Kind::slack);
    rows_.emplace(artificial, row);
    artificial_.emplace();
    artificial_->insert(row, 0.0F, 1.0);
    optimize(*artificial_);
    bool satisfiable = artificial_->isZero();
    artificial_.reset();

    // Pass 2: a row that stays basic holds the new constraint alone, so dropping it undoes the addition.
    // When satisfiable, its basic symbol is replaced by another symbol of the row first.
    if (rows_.contains(artificial)) {
        Row artificialRow = takeRow(artificial);
        if (satisfiable && !artificialRow.cells().empty()) {
            Symbol entering = artificialRow.cells().begin()->first;
            for (const auto& [symbol, coefficient] : artificialRow.cells()) {
                if (symbol.isPivotable()) {
                    entering = symbol;
                    break;
                }
            }
            artificialRow.solveFor(artificial, entering);
            substitute(entering, artificialRow);
            rows_.emplace(entering, std::move(artificialRow));
        }
    }

    // Pass 3: the artificial symbol is parametric, hence zero; take its column out.
    for (auto& [symbol, tableauRow] : rows_) {
        tableauRow.remove(artificial);
    }
    objective_.remove(artificial);
    return satisfiable;
}

void Tableau::removeRow(Symbol marker, Symbol other, float level) {
    for (Symbol error : {marker, other}) {
        if (error.kind == Symbol::Kind::error) {
            removeObjectiveTerm(error, level);
        }
    }
    removeMarker(marker);
    optimize(objective_);
}

void Tableau::removeObjectiveTerm(Symbol error, float level) {
    auto basic = rows_.find(error);
    if (basic != rows_.end()) {
        objective_.insert(basic->second, level, -1.0);
    } else {
        objective_.insert(error, level, -1.0);
    }
}

void Tableau::removeMarker(Symbol marker) {
    if (rows_.erase(marker) > 0) {
        return;
    }
    // Make the marker basic, then drop its row: the constraint goes with it.
    Symbol leaving = markerLeavingSymbol(marker);
    if (!leaving.isValid()) {
        return;  // the marker's column has vanished, so nothing depends on the constraint any more
    }
    Row row = takeRow(leaving);
    row.solveFor(leaving, marker);
    substitute(marker, row);
}

Symbol Tableau::markerLeavingSymbol(Symbol marker) const {
    // A basic dummy holding the marker belongs to a redundant required equality that says what the removed
    // constraint said: swapping the two keeps it in force, with its dummy parametric at 0. Otherwise prefer a
    // restricted row that stays feasible (the usual ratio test), then any restricted row with the smallest
    // ratio, then an unrestricted row. (Any other row would let the dummy drift off 0 unchecked.)
    constexpr double unbounded = std::numeric_limits<double>::max();
    double bestNegativeRatio = unbounded;
    double bestPositiveRatio = unbounded;
    Symbol negative;
    Symbol positive;
    Symbol external;
    for (const auto& [basic, row] : rows_) {
        double coefficient = row.coefficientFor(marker);
        if (coefficient == 0.0) {
            continue;
        }
        if (basic.isDummy()) {
            return basic;
        }
        if (basic.isExternal()) {
            external = basic;
        } else if (coefficient < 0.0) {
            double ratio = -row.constant() / coefficient;
            if (ratio < bestNegativeRatio) {
                bestNegativeRatio = ratio;
                negative = basic;
            }
        } else {
            double ratio = row.constant() / coefficient;
            if (ratio < bestPositiveRatio) {
                bestPositiveRatio = ratio;
                positive = basic;
            }
        }
    }
    if (negative.isValid()) {
        return negative;
    }
    return positive.isValid() ? positive : external;
}

bool Tableau::shiftConstant(Symbol marker, double shift) {
    infeasible_.clear();
    applyShift(marker, shift);
    if (dualOptimize()) {
        return true;
    }
    // The old constant was feasible, so shifting back and repairing always succeeds.
    applyShift(marker, -shift);
    dualOptimize();
    return false;
}

void Tableau::applyShift(Symbol marker, double shift) {
    // The changed constraint is the old one with the marker replaced by (marker + shift), so every
    // occurrence of the marker absorbs the shift; no row is rebuilt.
    auto basic = rows_.find(marker);
    if (basic != rows_.end()) {
        basic->second.addConstant(-shift);
        if (isInfeasible(marker, basic->second)) {
            infeasible_.push_back(marker);
        }
        return;
    }
    for (auto& [symbol, row] : rows_) {
        double coefficient = row.coefficientFor(marker);
        if (coefficient == 0.0) {
            continue;
        }
        row.addConstant(coefficient * shift);
        if (isInfeasible(symbol, row)) {
            infeasible_.push_back(symbol);
        }
    }
}

double Tableau::valueOf(Symbol symbol) const {
    auto basic = rows_.find(symbol);
    return basic == rows_.end() ? 0.0 : basic->second.constant();
}

bool Tableau::optimize(Objective& objective) {
    for (;;) {
        Symbol entering = objective.enteringSymbol();
        if (!entering.isValid()) {
            return true;
        }
        Symbol leaving = leavingSymbolFor(entering);
        if (!leaving.isValid()) {
            return false;  // unbounded: cannot happen with errors that are all >= 0
        }
        pivot(leaving, entering);
    }
}

Symbol Tableau::leavingSymbolFor(Symbol entering) const {
    double bestRatio = std::numeric_limits<double>::max();
    Symbol leaving;
    for (const auto& [basic, row] : rows_) {
        if (basic.isExternal()) {
            continue;
        }
        double coefficient = row.coefficientFor(entering);
        if (coefficient < 0.0) {
            double ratio = -row.constant() / coefficient;
            if (ratio < bestRatio) {
                bestRatio = ratio;
                leaving = basic;
            }
        }
    }
    return leaving;
}

bool Tableau::dualOptimize() {
    while (!infeasible_.empty()) {
        Symbol leaving = infeasible_.back();
        infeasible_.pop_back();
        auto basic = rows_.find(leaving);
        if (basic == rows_.end() || !isInfeasible(leaving, basic->second)) {
            continue;
        }
        Symbol entering = dualEnteringSymbol(basic->second);
        if (!entering.isValid()) {
            infeasible_.clear();
            return false;
        }
        pivot(leaving, entering);
    }
    return true;
}

Symbol Tableau::dualEnteringSymbol(const Row& row) const {
    Symbol entering;
    double enteringCoefficient = 0.0;
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (coefficient <= 0.0 || !symbol.isPivotable()) {
            continue;
        }
        if (!entering.isValid() ||
            objective_.isRatioLess(symbol, coefficient, entering, enteringCoefficient)) {
            entering = symbol;
            enteringCoefficient = coefficient;
        }
    }
    return entering;
}

bool Tableau::isInfeasible(Symbol basic, const Row& row) {
    if (basic.isDummy()) {
        return !Row::nearZero(row.constant());
    }
    return !basic.isExternal() && row.constant() < -Row::epsilon;
}

void Tableau::pivot(Symbol leaving, Symbol entering) {
    Row row = takeRow(leaving);
    row.solveFor(leaving, entering);
    substitute(entering, row);
    rows_.emplace(entering, std::move(row));
}

void Tableau::substitute(Symbol symbol, const Row& row) {
    for (auto& [basic, tableauRow] : rows_) {
        if (tableauRow.substitute(symbol, row) && isInfeasible(basic, tableauRow)) {
            infeasible_.push_back(basic);
        }
    }
    objective_.substitute(symbol, row);
    if (artificial_) {
        artificial_->substitute(symbol, row);
    }
}

Row Tableau::takeRow(Symbol basic) {
    auto node = rows_.extract(basic);
    return std::move(node.mapped());
}

}  // namespace vyn
