#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cassowary/Row.hpp"
#include "cassowary/SymbolMap.hpp"

namespace vyn {

// What the simplex minimises (internal to the solver): one sum of weighted errors per priority level,
// compared lexicographically from the highest level down. A symbol's cost is therefore a vector, and it
// is negative when its first non-zero entry is, however large its entries at lower levels. Each level holds
// every parametric error symbol of its priority, so its cells are hashed: a pivot touches only the cells of
// the row it substitutes, however many the level holds. For the same reason each symbol's highest cell is
// kept as the cells change, and the symbols whose increase lowers the objective wait in a heap: finding the
// entering symbol costs the same with two levels or hundreds (a stack view gives each arranged view a
// priority of its own).
class Objective {
public:
    void insert(Symbol symbol, float level, double coefficient);
    void insert(const Row& row, float level, double coefficient);
    void remove(Symbol symbol);
    void substitute(Symbol symbol, const Row& row);

    // A non-dummy symbol whose increase lowers the objective, or an invalid one at the optimum. Not const:
    // it drops the heap's stale entries on its way.
    Symbol enteringSymbol();
    // Whether raising `symbol` from zero lowers the objective.
    bool lowers(Symbol symbol) const;
    // Whether cost(a) / aDivisor < cost(b) / bDivisor, level by level.
    bool isRatioLess(Symbol a, double aDivisor, Symbol b, double bDivisor) const;

private:
    struct Level {
        float priority;
        SymbolMap<double> cells;

        double coefficientFor(Symbol symbol) const;
    };
    // A symbol's cell at the highest level holding it, which alone decides its sign, and how many levels
    // hold it, so that a cell cancelling at the top looks below only when others are left. There is one
    // for every id the tableau hands out, so it takes eight bytes: the id it is kept under and the kind
    // make the symbol, and the kind is invalid while no level holds the id.
    struct Top {
        float priority = 0.0F;
        std::uint32_t levels : 28 = 0;
        std::uint32_t kind : 3 = static_cast<std::uint32_t>(Symbol::Kind::invalid);
        std::uint32_t negative : 1 = 0;

        bool holds() const { return kind != static_cast<std::uint32_t>(Symbol::Kind::invalid); }
        bool holds(Symbol symbol) const {
            return holds() && kind == static_cast<std::uint32_t>(symbol.kind());
        }
        bool lowers() const { return holds() && negative != 0; }
        // Makes the cell of `symbol` at `cellPriority`, with the sign of `coefficient`, the top.
        void setCell(Symbol symbol, float cellPriority, double coefficient) {
            kind = static_cast<std::uint32_t>(symbol.kind());
            priority = cellPriority;
            negative = coefficient < 0.0 ? 1 : 0;
        }
    };
    static_assert(sizeof(Top) == 8);
    // A symbol that lowered the objective when listed. It is stale, and skipped, once the symbol's top no
    // longer says so at this priority; a symbol listed again while an old entry of it is still valid appears
    // twice, which changes no choice.
    struct Candidate {
        float priority;
        Symbol symbol;

        // Highest priority first, then highest id.
        bool operator<(const Candidate& other) const {
            return priority != other.priority ? priority < other.priority : symbol < other.symbol;
        }
    };

    std::size_t levelIndex(float priority);
    // First index of a level at or below `priority`.
    std::size_t firstLevelAtOrBelow(float priority) const;
    void add(std::size_t level, Symbol symbol, double coefficient);
    void add(std::size_t level, const Row& row, double coefficient);
    // Gives `symbol` a cell at levels_[level], keeping its top.
    void addCell(std::size_t level, Symbol symbol, double coefficient);
    // Keeps the top of `symbol` once its cell at levels_[level] has cancelled.
    void cancelCell(std::size_t level, Symbol symbol);
    // The top of `symbol` once levels_[level], its top so far, has lost its cell and `levels` still hold
    // it: the next of them down.
    Top topBelow(std::size_t level, Symbol symbol, std::uint32_t levels) const;
    // Erases the cells of a symbol that leaves every level, calling `visit(level, coefficient)` on each.
    template <typename Visit>
    void eraseEverywhere(Symbol symbol, Visit&& visit);
    // The top of `symbol`; one that holds nothing while no level holds it.
    Top topOf(Symbol symbol) const;
    // Where the top of `symbol`'s id is kept.
    Top& topSlot(Symbol symbol);
    // Lists `symbol`, whose top went from `before` to `after`, when it now lowers the objective and is not
    // listed at that priority yet.
    void listIfNewlyLowering(Symbol symbol, const Top& before, const Top& after);
    void list(const Candidate& candidate);
    bool isCandidate(const Candidate& candidate) const;

    // Highest priority first.
    std::vector<Level> levels_;
    // By symbol id.
    std::vector<Top> tops_;
    // A max-heap with lazy deletion: entries are only added as symbols start to lower the objective, and
    // the stale ones leave as they reach the front, so that it keeps its room and edits allocate nothing.
    std::vector<Candidate> candidates_;
};

}  // namespace vyn
