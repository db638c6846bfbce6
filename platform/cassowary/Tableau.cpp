#include "cassowary/Tableau.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace vyn {

namespace {

// How far the marker moves, up for a row where its coefficient is negative and down for one where it is
// positive, before the row's restricted basic symbol reaches zero.
double markerRatio(const Row& row, double coefficient) {
    return (coefficient < 0.0 ? -row.constant() : row.constant()) / coefficient;
}

}  // namespace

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
    if (Symbol subject = chooseSubject(row, marker, other); subject.isValid()) {
        placeNewRow(subject, std::move(row));
        return true;
    }
    // No symbol can take the constant as it stands. The row goes in as it holds at the current solution, and
    // its constant then moves into place as an edit's does: the dual simplex repairs what that breaks, close
    // to where it breaks, or finds that the required rows cannot all hold.
    double shift = row.constant() / row.coefficientFor(marker);
    row.addConstant(-row.constant());
    Symbol subject = zeroRowSubject(row, marker);
    placeNewRow(subject, std::move(row));
    if (shift == 0.0) {
        return true;
    }
    infeasible_.clear();
    applyShift(marker, shift);
    if (dualOptimize()) {
        return true;
    }
    applyShift(marker, -shift);
    dualOptimize();
    removeMarker(marker, 0.0);
    optimize(objective_);
    return false;
}

bool Tableau::addRowDefining(Row& row, Symbol basic) {
    const Row* defining = rowFor(basic);
    if (defining == nullptr || !Row::nearZero(row.constant())) {
        return false;
    }
    Symbol subject = leastSharedSymbol(row, defining->cells());
    if (!subject.isValid()) {
        return false;
    }
    placeNewRow(subject, std::move(row));
    return true;
}

Symbol Tableau::zeroRowSubject(const Row& row, Symbol marker) const {
    // A lone dummy marker: the row is an equality between constants, redundant when the constant was zero;
    // its marker stays basic so that it can be removed later.
    Symbol subject = leastSharedSymbol(row, row.cells());
    return subject.isValid() ? subject : marker;
}

Symbol Tableau::leastSharedSymbol(const Row& row, const Row::Cells& candidates) const {
    // With a zero constant the subject starts at zero, so the row is feasible whatever its sign. A row that
    // holds an external symbol takes an external one, as restricted rows hold none (see the class comment).
    // The one in fewest rows is substituted into fewest; ties go to the highest id, as in
    // `Objective::enteringSymbol`.
    bool holdsExternal =
        std::ranges::any_of(row.cells(), [](const Row::Cell& cell) { return cell.symbol().isExternal(); });
    Symbol subject;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const Row::Cell& cell : candidates) {
        Symbol symbol = cell.symbol();
        bool mayBeBasic = holdsExternal ? symbol.isExternal() : symbol.isPivotable();
        std::size_t shared = columnOf(symbol).size();
        if (mayBeBasic && shared <= fewest && !Row::nearZero(row.coefficientFor(symbol))) {
            subject = symbol;
            fewest = shared;
        }
    }
    return subject;
}

void Tableau::placeNewRow(Symbol subject, Row row) {
    row.solveFor(subject);
    substitute(subject, row);
    placeRow(subject, std::move(row));
    optimize(objective_);
}

Symbol Tableau::chooseSubject(const Row& row, Symbol marker, Symbol other) const {
    // Any unrestricted symbol will do; the one in fewest rows is substituted into fewest, and one in no other
    // row yet (a new variable's) into none. Ties go to the highest id, the newest.
    Symbol external;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const Row::Cell& cell : row.cells()) {
        Symbol symbol = cell.symbol();
        if (std::size_t shared = columnOf(symbol).size(); symbol.isExternal() && shared <= fewest) {
            external = symbol;
            fewest = shared;
        }
    }
    if (external.isValid()) {
        return external;
    }
    // The marker and the other error symbol are new, so they appear in no other row. A negative coefficient
    // lets one start out at the constant. Where the constant is zero, a basic error brings its row into the
    // objective, which may then no longer be at its optimum: the primal simplex would walk degenerate pivots
    // through that row, each one merging it into other rows, without moving the solution. The marker then
    // goes in instead, whatever its sign, as it starts out at zero; where it is a slack it costs nothing,
    // so the objective stays as it was.
    bool holds = Row::nearZero(row.constant());
    for (Symbol candidate : {marker, other}) {
        if (candidate.isPivotable() && row.coefficientFor(candidate) < 0.0 &&
            (!holds || keepsOptimum(candidate, row))) {
            return candidate;
        }
    }
    return holds && marker.isPivotable() ? marker : Symbol();
}

void Tableau::removeRow(Symbol marker, Symbol other, float level) {
    removeObjectiveTerms(marker, other, level);
    finishRemoval(marker, other, 0.0);
}

bool Tableau::detachEdit(Symbol plus, Symbol minus, float level) {
    removeObjectiveTerms(plus, minus, level);
    if (settleFreedEquality(plus, minus)) {
        return true;
    }
    finishRemoval(plus, minus, preferredDirection(plus, minus));
    return false;
}

void Tableau::finishEditRemoval(Symbol plus, Symbol minus) {
    finishRemoval(plus, minus, preferredDirection(plus, minus));
}

bool Tableau::reattachEdit(Symbol plus, Symbol minus, float level) {
    // The tableau stayed at its optimum for every symbol but the two errors, so it is at its optimum again
    // unless one of them still lowers the objective.
    for (Symbol error : {plus, minus}) {
        addError(error, level);
    }
    if (objective_.lowers(plus) || objective_.lowers(minus)) {
        removeObjectiveTerms(plus, minus, level);
        return false;
    }
    return true;
}

void Tableau::removeObjectiveTerms(Symbol marker, Symbol other, float level) {
    for (Symbol error : {marker, other}) {
        if (error.kind() != Symbol::Kind::error) {
            continue;
        }
        if (const Row* basic = rowFor(error)) {
            objective_.insert(*basic, level, -1.0);
        } else {
            objective_.insert(error, level, -1.0);
        }
    }
}

void Tableau::finishRemoval(Symbol marker, Symbol other, double exit) {
    removeMarker(marker, exit);
    optimize(objective_);
    releaseSymbol(marker);
    if (other.isValid()) {
        releaseSymbol(other);
    }
}

bool Tableau::settleFreedEquality(Symbol plus, Symbol minus) {
    // Removing the row straight away would leave the primal simplex to walk the freed variable to its new
    // value one breakpoint at a time, and every step would pivot a symbol that all the rows depending on the
    // variable hold. Moving the constraint's constant instead, as a suggestion does, repairs each row where
    // it breaks; a search on the direction the objective prefers finds the value where it stops preferring
    // one, and the removal that follows has next to nothing left to do.
    if (rowFor(plus) != nullptr || rowFor(minus) != nullptr) {
        return false;
    }
    const auto preferred = [&] { return preferredDirection(plus, minus); };
    double direction = preferred();
    if (direction == 0.0) {
        return false;
    }
    frozen_ = {plus, minus};
    double at = 0.0;
    enum class Reach { preferred, reversed, blocked };
    const auto reach = [&](double distance) {
        if (!shiftConstant(plus, direction * (distance - at))) {
            return Reach::blocked;
        }
        at = distance;
        return preferred() == direction ? Reach::preferred : Reach::reversed;
    };
    double good = 0.0;
    double bad = 0.0;
    bool reversedAtBad = false;
    // The values `good` and a reversed `bad` last replaced: ways back to either side (see below).
    double nearSide = 0.0;
    double farSide = 0.0;
    const auto probe = [&](double distance) {
        Reach reached = reach(distance);
        if (reached == Reach::preferred) {
            nearSide = good;
            good = distance;
            return;
        }
        if (reversedAtBad) {
            farSide = bad;
        }
        bad = distance;
        reversedAtBad = reached == Reach::reversed;
    };
    // The search stops as soon as the objective has turned and the marker can leave back through a row that
    // keeps the optimum: the pivot then moves it the rest of the way, however far that is.
    Symbol exitRow;
    const auto leavesOptimal = [&] {
        double exit = preferred();
        exitRow = exit == 0.0 ? Symbol() : optimalExit(plus, exit);
        return exitRow.isValid();
    };
    bool settled = false;
    const auto probeAndCheck = [&](double distance) {
        probe(distance);
        settled = at == bad && reversedAtBad && leavesOptimal();
    };
    constexpr int searchSteps = 40;
    constexpr double firstStep = 1.0;
    for (double step = firstStep; !settled && bad == 0.0 && step < 1.0e15; step *= 2.0) {
        probeAndCheck(good + step);
    }
    for (int i = 0; !settled && i < searchSteps && bad > good; ++i) {
        probeAndCheck((good + bad) / 2.0);
    }
    // The search ends next to the value where the objective turns, on the side whose basis lets the marker
    // leave through a row that keeps the optimum: each row that meets its limit at that value is then already
    // on that side, moved there by the dual simplex with a pivot local to the row. Otherwise the primal
    // simplex would move such rows over one by one after the removal, each with a pivot through every row
    // that depends on the variable. Which side that is depends on the objective, so the side the search
    // stopped on is tried first. Moving between `good` and `bad` takes rows past their limit by less than the
    // tolerance, which leaves them where they are, so the way to the other side goes round through a value
    // further in on it.
    const auto moveTo = [&](double distance) {
        if (at != distance && shiftConstant(plus, direction * (distance - at))) {
            at = distance;
        }
    };
    if (!settled) {
        if (!reversedAtBad) {
            moveTo(good);
        } else if (at == good && !leavesOptimal()) {
            moveTo(farSide > bad ? farSide : bad);
            moveTo(bad);
        } else if (at == bad) {
            moveTo(nearSide);
            moveTo(good);
        }
        leavesOptimal();
    }
    // Then it lands on that value, where the exit row reads zero, so that the solution is the one without
    // the constraint before the marker leaves.
    if (exitRow.isValid()) {
        const Row& row = *rowFor(exitRow);
        shiftConstant(plus, preferred() * markerRatio(row, row.coefficientFor(plus)));
    }
    frozen_ = {};
    return exitRow.isValid();
}

void Tableau::removeMarker(Symbol marker, double exit) {
    // Make the marker basic, then drop its row: the constraint goes with it. A marker that is neither basic
    // nor in any row has nothing depending on it any more.
    if (rowFor(marker) != nullptr) {
        takeRow(marker);
    } else if (Symbol leaving = markerLeavingSymbol(marker, exit); leaving.isValid()) {
        Row row = takeRow(leaving);
        row.solveFor(leaving, marker);
        substitute(marker, row);
    }
}

namespace {

// A row the marker may leave through. Among rows of equal ratio the one with fewest cells goes: its cells
// are added to every row that holds the marker, so a dense one would fill the tableau. Ties after that go
// to the highest id, so that the choice does not depend on the order of the column.
struct LeavingCandidate {
    Symbol basic;
    double ratio = std::numeric_limits<double>::max();
    std::size_t cells = 0;

    void offer(Symbol candidate, double candidateRatio, std::size_t candidateCells) {
        bool tied = Row::nearZero(candidateRatio - ratio);
        if ((!tied && candidateRatio < ratio) ||
            (tied && (candidateCells < cells || (candidateCells == cells && basic < candidate)))) {
            basic = candidate;
            ratio = candidateRatio;
            cells = candidateCells;
        }
    }
};

}  // namespace

Symbol Tableau::markerLeavingSymbol(Symbol marker, double exit) const {
    if (exit != 0.0) {
        if (Symbol optimal = optimalExit(marker, exit); optimal.isValid()) {
            return optimal;
        }
    }
    // A basic dummy holding the marker belongs to a redundant required equality that says what the removed
    // constraint said: swapping the two keeps it in force, with its dummy parametric at 0. Otherwise prefer a
    // restricted row that stays feasible (the usual ratio test), then any restricted row with the smallest
    // ratio, then an unrestricted row. (Any other row would let the dummy drift off 0 unchecked.)
    LeavingCandidate dummy;
    LeavingCandidate negative;
    LeavingCandidate positive;
    LeavingCandidate external;
    columnOf(marker).forEach([&](std::uint32_t slot) {
        const auto& [basic, row] = slots_[slot];
        double coefficient = row.coefficientFor(marker);
        std::size_t cells = row.cells().size();
        if (basic.isDummy()) {
            dummy.offer(basic, 0.0, cells);
        } else if (basic.isExternal()) {
            external.offer(basic, 0.0, cells);
        } else {
            (coefficient < 0.0 ? negative : positive).offer(basic, markerRatio(row, coefficient), cells);
        }
    });
    for (const LeavingCandidate* candidate : {&dummy, &negative, &positive}) {
        if (candidate->basic.isValid()) {
            return candidate->basic;
        }
    }
    return external.basic;
}

Symbol Tableau::optimalExit(Symbol marker, double exit) const {
    // The marker moves the way the objective prefers (up where `exit` is 1, down where it is -1) until a
    // restricted row reaches zero. Rows that reach it together are as good for feasibility; one whose pivot
    // leaves every cost non-negative spares the primal simplex the degenerate pivots that would move the
    // others over one by one. A dummy row takes precedence (see `markerLeavingSymbol`).
    const auto reached = [&](Symbol basic, double coefficient) {
        return !basic.isExternal() && (exit > 0.0 ? coefficient < 0.0 : coefficient > 0.0);
    };
    double nearest = std::numeric_limits<double>::max();
    bool dummy = false;
    columnOf(marker).forEach([&](std::uint32_t slot) {
        const auto& [basic, row] = slots_[slot];
        double coefficient = row.coefficientFor(marker);
        dummy = dummy || basic.isDummy();
        if (!basic.isDummy() && reached(basic, coefficient)) {
            nearest = std::min(nearest, markerRatio(row, coefficient));
        }
    });
    LeavingCandidate optimal;
    if (dummy) {
        return optimal.basic;
    }
    columnOf(marker).forEach([&](std::uint32_t slot) {
        const auto& [basic, row] = slots_[slot];
        double coefficient = row.coefficientFor(marker);
        if (!basic.isDummy() && reached(basic, coefficient) &&
            Row::nearZero(markerRatio(row, coefficient) - nearest) && keepsOptimum(marker, basic, row)) {
            optimal.offer(basic, nearest, row.cells().size());
        }
    });
    return optimal.basic;
}

bool Tableau::keepsOptimum(Symbol marker, Symbol basic, const Row& row) const {
    // Basic's own cost is 0 and its coefficient -1.
    return !turnsCostNegative(basic, -1.0, marker, row.coefficientFor(marker)) && keepsOptimum(marker, row);
}

bool Tableau::keepsOptimum(Symbol subject, const Row& row) const {
    double subjectCoefficient = row.coefficientFor(subject);
    for (const Row::Cell& cell : row.cells()) {
        Symbol symbol = cell.symbol();
        if (symbol != subject && !symbol.isDummy() &&
            turnsCostNegative(symbol, cell.coefficient(), subject, subjectCoefficient)) {
            return false;
        }
    }
    return true;
}

bool Tableau::turnsCostNegative(Symbol symbol, double coefficient, Symbol subject,
                                double subjectCoefficient) const {
    // Solving a row for the subject changes the cost of each other symbol j of it from d(j) to
    // d(j) - d(subject) × a(j) / a(subject).
    return coefficient > 0.0 ? objective_.isRatioLess(symbol, coefficient, subject, subjectCoefficient)
                             : objective_.isRatioLess(subject, subjectCoefficient, symbol, coefficient);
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
            // The rows still infeasible stay listed: the caller takes the shift back, and the repair that
            // follows has to reach them too, not only the rows the shift moves.
            infeasible_.push_back(leaving);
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
        if (coefficient <= 0.0 || !symbol.isPivotable() || symbol == frozen_[0] || symbol == frozen_[1]) {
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
    symbols_[leaving.id()].column.insert(slot, leaving.id());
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
        column.shed();
    }
    objective_.substitute(symbol, row);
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
        symbols_[cell.symbol().id()].column.insert(slot, cell.symbol().id());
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
