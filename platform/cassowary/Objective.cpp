#include "cassowary/Objective.hpp"

#include <algorithm>

namespace vyn {

inline double Objective::Level::coefficientFor(Symbol symbol) const {
    const double* coefficient = cells.find(symbol);
    return coefficient == nullptr ? 0.0 : *coefficient;
}

inline std::size_t Objective::firstLevelAtOrBelow(float priority) const {
    auto found = std::lower_bound(levels_.begin(), levels_.end(), priority,
                                  [](const Level& level, float wanted) { return level.priority > wanted; });
    return static_cast<std::size_t>(found - levels_.begin());
}

std::size_t Objective::levelIndex(float priority) {
    std::size_t index = firstLevelAtOrBelow(priority);
    if (index == levels_.size() || levels_[index].priority != priority) {
        levels_.insert(levels_.begin() + static_cast<std::ptrdiff_t>(index), Level{priority, {}});
    }
    return index;
}

inline Objective::Top Objective::topOf(Symbol symbol) const {
    if (symbol.id() >= tops_.size() || !tops_[symbol.id()].holds(symbol)) {
        return {};
    }
    return tops_[symbol.id()];
}

inline Objective::Top& Objective::topSlot(Symbol symbol) {
    if (symbol.id() >= tops_.size()) {
        tops_.resize(symbol.id() + 1);
    }
    return tops_[symbol.id()];
}

inline void Objective::listIfNewlyLowering(Symbol symbol, const Top& before, const Top& after) {
    // A symbol that already lowered the objective at this priority is still listed.
    bool listed = before.lowers() && before.priority == after.priority;
    if (after.lowers() && !symbol.isDummy() && !listed) {
        list(Candidate{after.priority, symbol});
    }
}

void Objective::list(const Candidate& candidate) {
    candidates_.push_back(candidate);
    std::push_heap(candidates_.begin(), candidates_.end());
}

// Inline: a pivot runs it for every cell of the row it substitutes, at each level holding the symbol.
inline void Objective::add(std::size_t level, Symbol symbol, double coefficient) {
    Level& changed = levels_[level];
    double* cell = changed.cells.find(symbol);
    if (cell == nullptr) {
        if (!Row::nearZero(coefficient)) {
            addCell(level, symbol, coefficient);
        }
        return;
    }
    bool wasNegative = *cell < 0.0;
    *cell += coefficient;
    double sum = *cell;
    if (Row::nearZero(sum)) {
        changed.cells.erase(symbol);
        cancelCell(level, symbol);
        return;
    }
    // Most changes leave a cell in place with its sign, and then the symbol's top stays as it is.
    if (wasNegative == (sum < 0.0)) {
        return;
    }
    Top& top = tops_[symbol.id()];
    if (top.priority == changed.priority) {
        Top before = top;
        top.negative = sum < 0.0 ? 1 : 0;
        listIfNewlyLowering(symbol, before, top);
    }
}

void Objective::addCell(std::size_t level, Symbol symbol, double coefficient) {
    Level& changed = levels_[level];
    changed.cells[symbol] = coefficient;
    Top& top = topSlot(symbol);
    Top before = top;
    ++top.levels;
    if (!top.holds() || top.priority < changed.priority) {
        top.setCell(symbol, changed.priority, coefficient);
    }
    listIfNewlyLowering(symbol, before, top);
}

void Objective::cancelCell(std::size_t level, Symbol symbol) {
    Top& top = tops_[symbol.id()];
    Top before = top;
    --top.levels;
    if (top.priority == levels_[level].priority) {
        top = top.levels == 0 ? Top{} : topBelow(level, symbol, top.levels);
    }
    listIfNewlyLowering(symbol, before, top);
}

void Objective::add(std::size_t level, const Row& row, double coefficient) {
    for (const Row::Cell& cell : row.cells()) {
        add(level, cell.symbol(), cell.coefficient() * coefficient);
    }
}

Objective::Top Objective::topBelow(std::size_t level, Symbol symbol, std::uint32_t levels) const {
    for (std::size_t below = level + 1; below < levels_.size(); ++below) {
        if (const double* coefficient = levels_[below].cells.find(symbol)) {
            Top top;
            top.levels = levels;
            top.setCell(symbol, levels_[below].priority, *coefficient);
            return top;
        }
    }
    return {};
}

template <typename Visit>
void Objective::eraseEverywhere(Symbol symbol, Visit&& visit) {
    Top top = topOf(symbol);
    if (!top.holds()) {
        return;
    }
    tops_[symbol.id()] = Top{};
    std::uint32_t left = top.levels;
    for (std::size_t level = firstLevelAtOrBelow(top.priority); left > 0 && level < levels_.size(); ++level) {
        const double* coefficient = levels_[level].cells.find(symbol);
        if (coefficient != nullptr) {
            double erased = *coefficient;
            levels_[level].cells.erase(symbol);
            --left;
            visit(level, erased);
        }
    }
}

bool Objective::isCandidate(const Candidate& candidate) const {
    Top top = topOf(candidate.symbol);
    return top.lowers() && top.priority == candidate.priority;
}

void Objective::insert(Symbol symbol, float level, double coefficient) {
    add(levelIndex(level), symbol, coefficient);
}

void Objective::insert(const Row& row, float level, double coefficient) {
    add(levelIndex(level), row, coefficient);
}

void Objective::remove(Symbol symbol) {
    eraseEverywhere(symbol, [](std::size_t /*level*/, double /*coefficient*/) {});
}

void Objective::substitute(Symbol symbol, const Row& row) {
    eraseEverywhere(symbol, [&](std::size_t level, double coefficient) { add(level, row, coefficient); });
}

Symbol Objective::enteringSymbol() {
    // A symbol's sign is decided at the highest level where it appears; lower levels cannot overturn it.
    // Within a level the highest id wins: the choice then does not depend on where the hash put it, and as
    // ids are handed out in order (reused ones aside) the highest mostly belong to the constraints just
    // added, so pivoting them keeps changes local rather than spreading an old, widely shared symbol
    // through the tableau.
    while (!candidates_.empty() && !isCandidate(candidates_.front())) {
        std::pop_heap(candidates_.begin(), candidates_.end());
        candidates_.pop_back();
    }
    return candidates_.empty() ? Symbol{} : candidates_.front().symbol;
}

bool Objective::lowers(Symbol symbol) const {
    // Cells that cancel are dropped, so the top cell is the first non-zero one.
    return topOf(symbol).lowers();
}

bool Objective::isRatioLess(Symbol a, double aDivisor, Symbol b, double bDivisor) const {
    // Levels above both tops hold neither symbol, so their ratios are equal.
    Top aTop = topOf(a);
    Top bTop = topOf(b);
    if (!aTop.holds() && !bTop.holds()) {
        return false;
    }
    float highest = !aTop.holds()   ? bTop.priority
                    : !bTop.holds() ? aTop.priority
                                    : std::max(aTop.priority, bTop.priority);
    for (std::size_t level = firstLevelAtOrBelow(highest); level < levels_.size(); ++level) {
        double aRatio = levels_[level].coefficientFor(a) / aDivisor;
        double bRatio = levels_[level].coefficientFor(b) / bDivisor;
        if (!Row::nearZero(aRatio - bRatio)) {
            return aRatio < bRatio;
        }
    }
    return false;
}

}  // namespace vyn
