#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "cassowary/Row.hpp"
#include "cassowary/SymbolMap.hpp"

namespace vyn {

// What the simplex minimises (internal to the solver): one sum of weighted errors per priority level,
// compared lexicographically from the highest level down. A symbol's cost is therefore a vector, and it
// is negative when its first non-zero entry is, however large its entries at lower levels. Each level holds
// every parametric error symbol of its priority, so its cells are hashed: a pivot touches only the cells of
// the row it substitutes, however many the level holds. For the same reason the symbols whose increase lowers
// the objective are kept in order as their cells change, rather than searched for at each pivot.
class Objective {
public:
    void insert(Symbol symbol, float level, double coefficient);
    void insert(const Row& row, float level, double coefficient);
    void remove(Symbol symbol);
    void substitute(Symbol symbol, const Row& row);

    // A non-dummy symbol whose increase lowers the objective, or an invalid one at the optimum.
    Symbol enteringSymbol() const;
    // Whether raising `symbol` from zero lowers the objective.
    bool lowers(Symbol symbol) const;
    // Whether cost(a) / aDivisor < cost(b) / bDivisor, level by level.
    bool isRatioLess(Symbol a, double aDivisor, Symbol b, double bDivisor) const;

private:
    struct Level {
        float priority;
        double constant = 0.0;
        SymbolMap<double> cells;

        double coefficientFor(Symbol symbol) const;
    };
    // A symbol whose cell at the highest level holding it is negative: raising it lowers the objective.
    struct Candidate {
        float priority;
        Symbol symbol;

        // Highest priority first, then highest id.
        bool operator<(const Candidate& other) const {
            return priority != other.priority ? priority > other.priority : other.symbol < symbol;
        }
    };

    // The highest level holding a symbol, and whether the symbol's cell there is negative.
    struct Standing {
        float priority;
        bool lowers;
        // Bit i is set when levels_[i] holds the symbol, and in `negatives` when its cell there is negative,
        // for the first `maskedLevels` levels: a cancelled cell at the top is then replaced without asking
        // the levels.
        std::uint64_t levels;
        std::uint64_t negatives;
    };
    static constexpr std::size_t maskedLevels = 64;

    Level& level(float priority);
    void add(Level& level, Symbol symbol, double coefficient);
    void add(Level& level, const Row& row, double coefficient);
    // Where `symbol` stands once levels_[top], the highest level that held it, no longer does.
    std::optional<Standing> standingBelow(std::size_t top, Symbol symbol, const Standing& bits) const;
    // Records where `symbol` now stands (nowhere when it has left every level), listing it as a candidate
    // when it lowers the objective.
    void setStanding(Symbol symbol, std::optional<Standing> standing);

    // Highest priority first.
    std::vector<Level> levels_;
    std::set<Candidate> candidates_;
    // Where each symbol of the levels stands: a change below that level cannot matter to it.
    SymbolMap<Standing> standings_;
};

}  // namespace vyn
