#pragma once

#include <functional>
#include <map>

#include "cassowary/Row.hpp"

namespace vyn {

// What the simplex minimises (internal to the solver): one row of weighted errors per priority level,
// compared lexicographically from the highest level down. A symbol's cost is therefore a vector, and it
// is negative when its first non-zero entry is, however large its entries at lower levels.
class Objective {
public:
    void insert(Symbol symbol, float level, double coefficient);
    void insert(const Row& row, float level, double coefficient);
    void remove(Symbol symbol);
    void substitute(Symbol symbol, const Row& row);

    // A non-dummy symbol whose increase lowers the objective, or an invalid one at the optimum.
    Symbol enteringSymbol() const;
    // Whether cost(a) / aDivisor < cost(b) / bDivisor, level by level.
    bool isRatioLess(Symbol a, double aDivisor, Symbol b, double bDivisor) const;
    // Whether every level has reached zero.
    bool isZero() const;

private:
    std::map<float, Row, std::greater<>> levels_;
};

}  // namespace vyn
