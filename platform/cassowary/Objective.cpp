#include "cassowary/Objective.hpp"

#include <algorithm>
#include <bit>

namespace vyn {

double Objective::Level::coefficientFor(Symbol symbol) const {
    const double* coefficient = cells.find(symbol);
    return coefficient == nullptr ? 0.0 : *coefficient;
}

Objective::Level& Objective::level(float priority) {
    auto found = std::lower_bound(levels_.begin(), levels_.end(), priority,
                                  [](const Level& level, float wanted) { return level.priority > wanted; });
    if (found == levels_.end() || found->priority != priority) {
        const auto index = static_cast<std::size_t>(found - levels_.begin());
        found = levels_.insert(found, Level{priority, 0.0, {}});
        if (index < maskedLevels) {
            // The levels from here down move one place: so do their bits.
            const std::uint64_t above = (std::uint64_t{1} << index) - 1U;
            const auto shifted = [above](std::uint64_t bits) {
                return (bits & above) | ((bits & ~above) << 1U);
            };
            standings_.forEach([&shifted](Symbol /*symbol*/, Standing& standing) {
                standing.levels = shifted(standing.levels);
                standing.negatives = shifted(standing.negatives);
            });
        }
    }
    return *found;
}

void Objective::add(Level& level, Symbol symbol, double coefficient) {
    double& cell = level.cells[symbol];
    cell += coefficient;
    const double sum = cell;
    const bool present = !Row::nearZero(sum);
    if (!present) {
        level.cells.erase(symbol);
    }
    const auto index = static_cast<std::size_t>(&level - levels_.data());
    const std::uint64_t bit = index < maskedLevels ? std::uint64_t{1} << index : 0U;
    const bool negative = present && sum < 0.0;
    Standing* standing = standings_.find(symbol);
    if (standing == nullptr) {
        if (present) {
            setStanding(symbol, Standing{level.priority, negative, bit, negative ? bit : 0U});
        }
        return;
    }
    standing->levels = present ? (standing->levels | bit) : (standing->levels & ~bit);
    standing->negatives = negative ? (standing->negatives | bit) : (standing->negatives & ~bit);
    // A symbol's sign is decided at the highest level where it appears; lower levels cannot overturn it.
    if (standing->priority > level.priority) {
        return;
    }
    if (present) {
        setStanding(symbol, Standing{level.priority, negative, standing->levels, standing->negatives});
    } else if (standing->priority == level.priority) {
        setStanding(symbol, standingBelow(index, symbol, *standing));
    }
}

void Objective::add(Level& level, const Row& row, double coefficient) {
    level.constant += row.constant() * coefficient;
    for (const Row::Cell& cell : row.cells()) {
        add(level, cell.symbol(), cell.coefficient() * coefficient);
    }
}

std::optional<Objective::Standing> Objective::standingBelow(std::size_t top, Symbol symbol,
                                                            const Standing& bits) const {
    // The bits are exact for the first levels: the highest one set is the answer, and only past them is
    // there anything to search, from below the level that held the symbol last.
    if (bits.levels != 0U) {
        const auto index = static_cast<unsigned>(std::countr_zero(bits.levels));
        return Standing{levels_[index].priority, ((bits.negatives >> index) & 1U) != 0U, bits.levels,
                        bits.negatives};
    }
    for (std::size_t index = std::max(maskedLevels, top + 1); index < levels_.size(); ++index) {
        if (const double* coefficient = levels_[index].cells.find(symbol)) {
            return Standing{levels_[index].priority, *coefficient < 0.0, 0U, 0U};
        }
    }
    return std::nullopt;
}

void Objective::setStanding(Symbol symbol, std::optional<Standing> standing) {
    Standing* old = standings_.find(symbol);
    const bool wasListed = old != nullptr && old->lowers && !symbol.isDummy();
    const bool listed = standing && standing->lowers && !symbol.isDummy();
    const bool moved = old == nullptr || !standing || old->priority != standing->priority;
    if (wasListed && (!listed || moved)) {
        candidates_.erase(Candidate{old->priority, symbol});
    }
    if (listed && (!wasListed || moved)) {
        candidates_.insert(Candidate{standing->priority, symbol});
    }
    if (!standing) {
        standings_.erase(symbol);
    } else if (old != nullptr) {
        *old = *standing;
    } else {
        standings_[symbol] = *standing;
    }
}

void Objective::insert(Symbol symbol, float level, double coefficient) {
    add(this->level(level), symbol, coefficient);
}

void Objective::insert(const Row& row, float level, double coefficient) {
    add(this->level(level), row, coefficient);
}

void Objective::remove(Symbol symbol) {
    for (Level& level : levels_) {
        level.cells.erase(symbol);
    }
    setStanding(symbol, std::nullopt);
}

void Objective::substitute(Symbol symbol, const Row& row) {
    for (Level& level : levels_) {
        const double* coefficient = level.cells.find(symbol);
        if (coefficient != nullptr) {
            double factor = *coefficient;
            level.cells.erase(symbol);
            add(level, row, factor);
        }
    }
    setStanding(symbol, std::nullopt);
}

Symbol Objective::enteringSymbol() const {
    // Within a level the highest id wins: the choice then does not depend on where the hash put it, and as
    // ids are handed out in order (reused ones aside) the highest mostly belong to the constraints just
    // added, so pivoting them keeps changes local rather than spreading an old, widely shared symbol
    // through the tableau.
    return candidates_.empty() ? Symbol() : candidates_.begin()->symbol;
}

bool Objective::lowers(Symbol symbol) const {
    for (const Level& level : levels_) {
        double coefficient = level.coefficientFor(symbol);
        if (!Row::nearZero(coefficient)) {
            return coefficient < 0.0;
        }
    }
    return false;
}

bool Objective::isRatioLess(Symbol a, double aDivisor, Symbol b, double bDivisor) const {
    for (const Level& level : levels_) {
        double aRatio = level.coefficientFor(a) / aDivisor;
        double bRatio = level.coefficientFor(b) / bDivisor;
        if (!Row::nearZero(aRatio - bRatio)) {
            return aRatio < bRatio;
        }
    }
    return false;
}

}  // namespace vyn
