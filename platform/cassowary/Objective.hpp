#pragma once

#include <vector>

#include "cassowary/Row.hpp"
#include "cassowary/SymbolMap.hpp"

namespace vyn {

// What the simplex minimises (internal to the solver): one sum of weighted errors per priority level,
// compared lexicographically from the highest level down. A symbol's cost is therefore a vector, and it
// is negative when its first non-zero entry is, however large its entries at lower levels. Each level holds
// every parametric error symbol of its priority, so its cells are hashed: a pivot touches only the cells of
// the row it substitutes, however many the level holds.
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
        void add(Symbol symbol, double coefficient);
        void add(const Row& row, double coefficient);
    };

    Level& level(float priority);
    bool isDecidedAbove(const Level& level, Symbol symbol) const;

    // Highest priority first.
    std::vector<Level> levels_;
};

}  // namespace vyn
