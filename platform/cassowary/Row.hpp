#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "cassowary/Symbol.hpp"

namespace vyn {

// A linear form constant + Σ coefficient × symbol (internal to the solver). In the tableau it is the
// right-hand side of `basic = row`; while a constraint is being added it is the left-hand side of `row = 0`.
// Cells are kept sorted by symbol, so adding one row into another is a single merge; coefficients that
// cancel to (almost) zero are dropped, so a symbol is in `cells` only when it matters.
class Row {
public:
    // A symbol and its coefficient in 12 bytes: the coefficient is kept as two words, so that cells pack
    // without padding (a large tableau holds hundreds of thousands of them).
    class Cell {
    public:
        Cell(Symbol symbol, double coefficient)
            : symbol_(symbol), coefficient_(std::bit_cast<Words>(coefficient)) {}

        Symbol symbol() const { return symbol_; }
        double coefficient() const { return std::bit_cast<double>(coefficient_); }
        void setCoefficient(double coefficient) { coefficient_ = std::bit_cast<Words>(coefficient); }

    private:
        using Words = std::array<std::uint32_t, 2>;
        Symbol symbol_;
        Words coefficient_;
    };
    using Cells = std::vector<Cell>;
    // What a row does with room its cells no longer need: edits keep it, so that moving back and forth
    // allocates nothing; changes to the set of constraints give back all but a little headroom.
    enum class Storage { keep, fit };

    explicit Row(double constant = 0.0) : constant_(constant) {}

    double constant() const { return constant_; }
    const Cells& cells() const { return cells_; }
    double coefficientFor(Symbol symbol) const;

    void addConstant(double amount) { constant_ += amount; }
    void insert(Symbol symbol, double coefficient);
    void insert(const Row& row, double coefficient) {
        insert(row, coefficient, Storage::fit, ignore, ignore);
    }
    // The same, telling `added` and `removed` about each symbol that enters or leaves the cells.
    template <typename Added, typename Removed>
    void insert(const Row& row, double coefficient, Storage storage, Added&& added, Removed&& removed);
    void remove(Symbol symbol);
    void reverseSign();

    // Turns `row = 0` into `symbol = row'`: `symbol` leaves the cells.
    void solveFor(Symbol symbol);
    // Turns `basic = row` into `entering = row'`.
    void solveFor(Symbol basic, Symbol entering);
    // Replaces `symbol` by `row`; returns whether it was present. `added` and `removed` hear of the other
    // symbols that enter or leave the cells.
    template <typename Added, typename Removed>
    bool substitute(Symbol symbol, const Row& row, Storage storage, Added&& added, Removed&& removed);
    // Gives back the room the cells do not use.
    void fit() { cells_.shrink_to_fit(); }

    static bool nearZero(double value) { return value < epsilon && value > -epsilon; }
    static constexpr double epsilon = 1.0e-8;

private:
    static void ignore(Symbol /*symbol*/) {}
    // Where merges are built before they are copied into the row: one buffer per thread, sized for the
    // largest merge, while each row keeps only the room its own cells need.
    static Cells& mergeBuffer();

    Cells::iterator find(Symbol symbol);
    Cells::const_iterator find(Symbol symbol) const;

    Cells cells_;
    double constant_;
};

template <typename Added, typename Removed>
void Row::insert(const Row& row, double coefficient, Storage storage, Added&& added, Removed&& removed) {
    constant_ += row.constant_ * coefficient;
    Cells& merged = mergeBuffer();
    merged.clear();
    merged.reserve(cells_.size() + row.cells_.size());
    auto mine = cells_.cbegin();
    auto theirs = row.cells_.cbegin();
    while (mine != cells_.cend() || theirs != row.cells_.cend()) {
        if (theirs == row.cells_.cend() || (mine != cells_.cend() && mine->symbol() < theirs->symbol())) {
            merged.push_back(*mine++);
            continue;
        }
        double sum = theirs->coefficient() * coefficient;
        bool present = mine != cells_.cend() && mine->symbol() == theirs->symbol();
        if (present) {
            sum += (mine++)->coefficient();
        }
        if (!nearZero(sum)) {
            merged.emplace_back(theirs->symbol(), sum);
            if (!present) {
                added(theirs->symbol());
            }
        } else if (present) {
            removed(theirs->symbol());
        }
        ++theirs;
    }
    // Copied rather than swapped in, so that no row ends up owning a buffer sized for a much larger one. A
    // fitted row gives its room back only once it holds far more than the row needs, so that a row that a
    // constraint's removal shrinks and its return grows back is not reallocated each time.
    if (storage == Storage::fit && 8 * merged.size() + 64 < cells_.capacity()) {
        Cells(merged.cbegin(), merged.cend()).swap(cells_);
    } else {
        cells_.assign(merged.cbegin(), merged.cend());
    }
}

template <typename Added, typename Removed>
bool Row::substitute(Symbol symbol, const Row& row, Storage storage, Added&& added, Removed&& removed) {
    auto cell = find(symbol);
    if (cell == cells_.end()) {
        return false;
    }
    double coefficient = cell->coefficient();
    cells_.erase(cell);
    insert(row, coefficient, storage, added, removed);
    return true;
}

}  // namespace vyn
