#include "cassowary/Tableau.hpp"

#include <limits>
#include <utility>

namespace vyn {

Tableau::Tableau() {
    // Id 0 belongs to the invalid symbol.
    symbols_.append();
}

Symbol Tableau::makeSymbol(Symbol::Kind kind) {
    if (freeIds_.empty()) {
        symbols_.append();
        return Symbol(static_cast<std::uint32_t>(symbols_.size() - 1), kind);
    }
    std::uint32_t id = freeIds_.back();
    freeIds_.pop_back();
    return Symbol(id, kind);
}

void Tableau::releaseSymbol(Symbol symbol) {
    SymbolEntry& entry = symbols_[symbol.id()];
    if (entry.slot != noSlot || !entry.column.empty()) {
        return;
    }
    entry.column.release();
    objective_.remove(symbol);
    freeIds_.push_back(symbol.id());
}

void Tableau::addTerm(Row& row, Symbol symbol, double coefficient) const {
    if (const Row* basic = rowFor(symbol)) {
        row.insert(*basic, coefficient);
    } else {
        row.insert(symbol, coefficient);
    }
}

bool Tableau::addRow(Row row, Symbol marker, Symbol other) {
    // A non-negative constant lets a restricted subject with a negative coefficient start out feasible.
    if (row.constant() < 0.0) {
        row.reverseSign();
    }
    Symbol subject = chooseSubject(row, marker, other);
    if (!subject.isValid()) {
        bool onlyDummies = true;
        for (const Row::Cell& cell : row.cells()) {
            onlyDummies = onlyDummies && cell.symbol().isDummy();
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
        substitute(subject, row);
        placeRow(subject, std::move(row));
    } else if (!addWithArtificialVariable(row)) {
        // The artificial pass may have moved to another basis; return to the optimum of the real objective.
        optimize(objective_);
        return false;
    }
    optimize(objective_);
    return true;
}

Symbol Tableau::chooseSubject(const Row& row, Symbol marker, Symbol other) const {
    // Any unrestricted symbol will do; one in no other row yet (a new variable's) spares substituting it.
    Symbol external;
    for (const Row::Cell& cell : row.cells()) {
        Symbol symbol = cell.symbol();
        if (symbol.isExternal() && (!external.isValid() || columnOf(symbol).empty())) {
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
    placeRow(artificial, row);
    artificial_.emplace();
    artificial_->insert(row, 0.0F, 1.0);
    optimize(*artificial_);
    bool satisfiable = artificial_->isZero();
    artificial_.reset();

    // Pass 2: a row that stays basic holds the new constraint alone, so dropping it undoes the addition.
    // When satisfiable, its basic symbol is replaced by another symbol of the row first.
    if (rowFor(artificial) != nullptr) {
        Row artificialRow = takeRow(artificial);
        if (satisfiable && !artificialRow.cells().empty()) {
            // The pivotable symbol with the highest id, for the same reason as in
            // `Objective::enteringSymbol`.
            Symbol entering = artificialRow.cells().front().symbol();
            for (const Row::Cell& cell : artificialRow.cells()) {
                if (cell.symbol().isPivotable()) {
                    entering = cell.symbol();
                }
            }
            artificialRow.solveFor(artificial, entering);
            substitute(entering, artificialRow);
            placeRow(entering, std::move(artificialRow));
        }
    }

    // Pass 3: the artificial symbol is parametric, hence zero; take its column out.
    SlotSet& column = symbols_[artificial.id()].column;
    column.forEach([this, artificial](std::uint32_t slot) { slots_[slot].row.remove(artificial); });
    column.release();
    releaseSymbol(artificial);
    return satisfiable;
}

void Tableau::removeRow(Symbol marker, Symbol other, float level) {
    for (Symbol error : {marker, other}) {
        if (error.kind() == Symbol::Kind::error) {
            removeObjectiveTerm(error, level);
        }
    }
    removeMarker(marker);
    optimize(objective_);
    releaseSymbol(marker);
    if (other.isValid()) {
        releaseSymbol(other);
    }
}

void Tableau::removeObjectiveTerm(Symbol error, float level) {
    if (const Row* basic = rowFor(error)) {
        objective_.insert(*basic, level, -1.0);
    } else {
        objective_.insert(error, level, -1.0);
    }
}

void Tableau::removeMarker(Symbol marker) {
    // Make the marker basic, then drop its row: the constraint goes with it. A marker that is neither basic
    // nor in any row has nothing depending on it any more.
    if (rowFor(marker) != nullptr) {
        takeRow(marker);
    } else if (Symbol leaving = markerLeavingSymbol(marker); leaving.isValid()) {
        Row row = takeRow(leaving);
        row.solveFor(leaving, marker);
        substitute(marker, row);
    }
}

Symbol Tableau::markerLeavingSymbol(Symbol marker) const {
    // A basic dummy holding the marker belongs to a redundant required equality that says what the removed
    // constraint said: swapping the two keeps it in force, with its dummy parametric at 0. Otherwise prefer a
    // restricted row that stays feasible (the usual ratio test), then any restricted row with the smallest
    // ratio, then an unrestricted row. (Any other row would let the dummy drift off 0 unchecked.)
    constexpr double unbounded = std::numeric_limits<double>::max();
    double bestNegativeRatio = unbounded;
    double bestPositiveRatio = unbounded;
    Symbol dummy;
    Symbol negative;
    Symbol positive;
    Symbol external;
    columnOf(marker).forEach([&](std::uint32_t slot) {
        const auto& [basic, row] = slots_[slot];
        double coefficient = row.coefficientFor(marker);
        if (basic.isDummy()) {
            dummy = basic;
        } else if (basic.isExternal()) {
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
    });
    if (dummy.isValid()) {
        return dummy;
    }
    if (negative.isValid()) {
        return negative;
    }
    return positive.isValid() ? positive : external;
}

bool Tableau::shiftConstant(Symbol marker, double shift) {
    // An edit keeps the room rows and columns have grown: the next edit moves them back and forth again.
    storage_ = Row::Storage::keep;
    infeasible_.clear();
    applyShift(marker, shift);
    bool feasible = dualOptimize();
    if (!feasible) {
        // The old constant was feasible, so shifting back and repairing always succeeds.
        applyShift(marker, -shift);
        dualOptimize();
    }
    storage_ = Row::Storage::fit;
    return feasible;
}

void Tableau::applyShift(Symbol marker, double shift) {
    // The changed constraint is the old one with the marker replaced by (marker + shift), so every
    // occurrence of the marker absorbs the shift; no row is rebuilt.
    if (std::uint32_t slot = symbols_[marker.id()].slot; slot != noSlot) {
        Row& row = slots_[slot].row;
        row.addConstant(-shift);
        if (isInfeasible(marker, row)) {
            infeasible_.push_back(marker);
        }
        return;
    }
    columnOf(marker).forEach([&](std::uint32_t slot) {
        auto& [basic, row] = slots_[slot];
        row.addConstant(row.coefficientFor(marker) * shift);
        if (isInfeasible(basic, row)) {
            infeasible_.push_back(basic);
        }
    });
}

double Tableau::valueOf(Symbol symbol) const {
    const Row* row = rowFor(symbol);
    return row == nullptr ? 0.0 : row->constant();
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
    // Ties go to the highest id, the order `Objective::enteringSymbol` uses, so that the choice does not
    // depend on the order of the column.
    double bestRatio = std::numeric_limits<double>::max();
    Symbol leaving;
    columnOf(entering).forEach([&](std::uint32_t slot) {
        const auto& [basic, row] = slots_[slot];
        double coefficient = row.coefficientFor(entering);
        if (basic.isExternal() || coefficient >= 0.0) {
            return;
        }
        double ratio = -row.constant() / coefficient;
        if (ratio < bestRatio || (ratio == bestRatio && leaving < basic)) {
            bestRatio = ratio;
            leaving = basic;
        }
    });
    return leaving;
}

bool Tableau::dualOptimize() {
    while (!infeasible_.empty()) {
        Symbol leaving = infeasible_.back();
        infeasible_.pop_back();
        const Row* row = rowFor(leaving);
        if (row == nullptr || !isInfeasible(leaving, *row)) {
            continue;
        }
        Symbol entering = dualEnteringSymbol(*row);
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
    for (const Row::Cell& cell : row.cells()) {
        Symbol symbol = cell.symbol();
        double coefficient = cell.coefficient();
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
    // The row keeps its slot: only its basic symbol changes, so the columns of its other cells stay right.
    std::uint32_t slot = std::exchange(symbols_[leaving.id()].slot, noSlot);
    Row& row = slots_[slot].row;
    row.solveFor(leaving, entering);
    symbols_[leaving.id()].column.insert(slot);
    slots_[slot].basic = entering;
    substitute(entering, row);
    symbols_[entering.id()].slot = slot;
}

void Tableau::substitute(Symbol symbol, const Row& row) {
    // Every row holding the symbol loses it, so its column ends up empty. (`row` does not hold the symbol,
    // so the column does not change while the rows do.)
    SlotSet& column = symbols_[symbol.id()].column;
    column.forEach([&](std::uint32_t slot) {
        auto& [basic, tableauRow] = slots_[slot];
        if (tableauRow.substitute(symbol, row, storage_, columnAdder(slot), columnRemover(slot)) &&
            isInfeasible(basic, tableauRow)) {
            infeasible_.push_back(basic);
        }
    });
    if (storage_ == Row::Storage::keep) {
        column.clear();
    } else {
        column.release();
    }
    objective_.substitute(symbol, row);
    if (artificial_) {
        artificial_->substitute(symbol, row);
    }
}

const Row* Tableau::rowFor(Symbol basic) const {
    std::uint32_t slot = symbols_[basic.id()].slot;
    return slot == noSlot ? nullptr : &slots_[slot].row;
}

void Tableau::placeRow(Symbol basic, Row row) {
    std::uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.append();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    for (const Row::Cell& cell : row.cells()) {
        symbols_[cell.symbol().id()].column.insert(slot);
    }
    row.fit();
    slots_[slot] = Slot{basic, std::move(row)};
    symbols_[basic.id()].slot = slot;
}

Row Tableau::takeRow(Symbol basic) {
    std::uint32_t slot = std::exchange(symbols_[basic.id()].slot, noSlot);
    Row row = std::exchange(slots_[slot], Slot{Symbol(), Row()}).row;
    for (const Row::Cell& cell : row.cells()) {
        symbols_[cell.symbol().id()].column.erase(slot);
    }
    freeSlots_.push_back(slot);
    return row;
}

const SlotSet& Tableau::columnOf(Symbol symbol) const {
    return symbols_[symbol.id()].column;
}

}  // namespace vyn
