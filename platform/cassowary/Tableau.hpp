#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "cassowary/Objective.hpp"
#include "cassowary/PagedArray.hpp"
#include "cassowary/Row.hpp"
#include "cassowary/SlotSet.hpp"
#include "cassowary/Symbol.hpp"

namespace vyn {

// The simplex tableau behind `Solver` (internal to it): rows `basic = constant + Σ coefficient × parametric`
// kept in augmented simplex form, the lexicographic objective, and the passes of the incremental algorithm:
// add a constraint's row, remove it by its marker, shift a constant and repair feasibility with the dual
// simplex. Restricted basic symbols are always >= 0 and the objective is always at its optimum between calls.
// Restricted rows never hold an external symbol: a new row may take a parametric external as its subject,
// which moves that external off zero and with it the constant of every row holding it, and only rows with an
// unrestricted basic symbol can take that without a check.
//
// Rows stay in numbered slots while pivots change their basic symbols, and each parametric symbol knows the
// slots whose rows hold it, so that a pivot visits only the rows it changes: an edit costs in proportion to
// what it moves, not to the size of the system. Once warmed up, an edit allocates nothing.
class Tableau {
public:
    Tableau();

    Symbol makeSymbol(Symbol::Kind kind);
    // Hands the symbol's id out again once nothing refers to it any more: no row holds it and it is not
    // basic. (A symbol left in the tableau after its constraint has gone keeps its id.)
    void releaseSymbol(Symbol symbol);

    // Adds coefficient × symbol to a new constraint's row, through the symbol's row when it is basic.
    void addTerm(Row& row, Symbol symbol, double coefficient) const;
    // Makes the error symbol of a new constraint cost 1 at `level`.
    void addError(Symbol error, float level) { objective_.insert(error, level, 1.0); }

    // Adds the constraint `row = 0`, marked by `marker` (and `other`, its second error symbol if any), and
    // re-optimises. Returns false when the row contradicts the required rows; the tableau then holds the same
    // constraints as before.
    bool addRow(Row row, Symbol marker, Symbol other);
    // Adds `row = 0`, a constraint that holds at the current solution (its constant is zero), as the new
    // row of `basic`: a parametric symbol of basic's row becomes basic by it instead, so that the rows that
    // hold basic's row through a substitution hold the new constraint's symbols from then on. An edit on a
    // variable that other constraints define would otherwise leave every row that uses the variable
    // tied to the symbols of the constraint that defined it, and each edit would move all of them. Returns
    // false, leaving `row` and the tableau as they were, when the constant is not zero or basic's row has no
    // symbol that may become basic.
    bool addRowDefining(Row& row, Symbol basic);
    // Removes the constraint marked by `marker` whose errors cost 1 at `level`, re-optimises and releases
    // the constraint's symbols.
    void removeRow(Symbol marker, Symbol other, float level);
    // An edit's row comes out in two steps, so that an edit on the same variable added again straight after
    // takes the row back rather than rebuilding what its removal changed in every row that uses the variable.
    // `detachEdit` takes the costs of the errors `plus` and `minus` out of the objective and moves the
    // variable to where the rest of the objective puts it, leaving the errors in the rows with their values
    // at zero: the solution is then the one without the edit. It returns false when it removed the row there
    // and then. While the row is detached, the tableau takes no other change but one of the two below.
    bool detachEdit(Symbol plus, Symbol minus, float level);
    void finishEditRemoval(Symbol plus, Symbol minus);
    // Gives the errors their cost at `level` again. Returns false, changing nothing, where the objective
    // would then not be at its optimum.
    bool reattachEdit(Symbol plus, Symbol minus, float level);
    // Changes the constant of the constraint marked by `marker` without rebuilding anything: `shift` is the
    // constant's change times the marker's coefficient in the constraint's row. Returns false, keeping the
    // old constant, when the new one contradicts the required rows.
    bool shiftConstant(Symbol marker, double shift);

    double valueOf(Symbol symbol) const;
    bool isBasic(Symbol symbol) const { return rowFor(symbol) != nullptr; }

private:
    Symbol chooseSubject(const Row& row, Symbol marker, Symbol other) const;
    Symbol zeroRowSubject(const Row& row, Symbol marker) const;
    // Among `candidates`, the symbol of `row` that may become basic and is in fewest rows.
    Symbol leastSharedSymbol(const Row& row, const Row::Cells& candidates) const;
    void placeNewRow(Symbol subject, Row row);
    void removeObjectiveTerms(Symbol marker, Symbol other, float level);
    void finishRemoval(Symbol marker, Symbol other, double exit);
    // Whether it left the variable where the objective turns, with the marker able to leave there.
    bool settleFreedEquality(Symbol plus, Symbol minus);
    // 1 where raising `plus` lowers the objective, -1 where raising `minus` does, else 0.
    double preferredDirection(Symbol plus, Symbol minus) const {
        return objective_.lowers(plus) ? 1.0 : objective_.lowers(minus) ? -1.0 : 0.0;
    }
    // `exit` is the way the objective prefers the marker to move (1 up, -1 down, 0 no preference).
    void removeMarker(Symbol marker, double exit);
    Symbol markerLeavingSymbol(Symbol marker, double exit) const;
    // A row the marker can leave through, moving the way `exit` says, that keeps the optimum; or none.
    Symbol optimalExit(Symbol marker, double exit) const;
    // Whether making the marker basic through `row`, basic's row, leaves every symbol's cost non-negative.
    bool keepsOptimum(Symbol marker, Symbol basic, const Row& row) const;
    // Whether solving `row = 0`, a new row, for `subject` leaves every symbol's cost non-negative.
    bool keepsOptimum(Symbol subject, const Row& row) const;
    // Whether the cost of `symbol`, of coefficient `coefficient` in a row solved for `subject`, turns
    // negative.
    bool turnsCostNegative(Symbol symbol, double coefficient, Symbol subject,
                           double subjectCoefficient) const;

    bool optimize(Objective& objective);
    Symbol leavingSymbolFor(Symbol entering) const;
    void applyShift(Symbol marker, double shift);
    bool dualOptimize();
    Symbol dualEnteringSymbol(const Row& row) const;
    static bool isInfeasible(Symbol basic, const Row& row);

    void pivot(Symbol leaving, Symbol entering);
    void substitute(Symbol symbol, const Row& row);

    struct Slot {
        Symbol basic;  // invalid while the slot is free
        Row row;
    };
    const Row* rowFor(Symbol basic) const;
    void placeRow(Symbol basic, Row row);
    Row takeRow(Symbol basic);
    // The slots whose rows hold `symbol`; empty when it is basic or unused.
    const SlotSet& columnOf(Symbol symbol) const;
    // Callbacks that keep the columns in step with the cells of the row in `slot`.
    auto columnAdder(std::uint32_t slot) {
        return [this, slot](Symbol symbol) { symbols_[symbol.id()].column.insert(slot, symbol.id()); };
    }
    auto columnRemover(std::uint32_t slot) {
        return [this, slot](Symbol symbol) { symbols_[symbol.id()].column.erase(slot); };
    }

    static constexpr std::uint32_t noSlot = std::numeric_limits<std::uint32_t>::max();
    struct SymbolEntry {
        // The slots whose rows hold the symbol. During an edit it keeps its room, emptied, while the symbol
        // is basic, so that pivoting back and forth allocates nothing.
        SlotSet column;
        // The slot of the symbol's row while it is basic.
        std::uint32_t slot = noSlot;
    };

    PagedArray<Slot, 64> slots_;
    std::vector<std::uint32_t> freeSlots_;
    // Indexed by symbol id; id 0 is the invalid symbol's and never handed out.
    PagedArray<SymbolEntry, 256> symbols_;
    std::vector<std::uint32_t> freeIds_;
    Objective objective_;
    std::vector<Symbol> infeasible_;
    // Symbols the dual simplex may not bring into the basis while an edit is being settled.
    std::array<Symbol, 2> frozen_{};
    Row::Storage storage_ = Row::Storage::fit;
};

}  // namespace vyn
