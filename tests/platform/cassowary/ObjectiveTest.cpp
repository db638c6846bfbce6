/*
 * Runs an objective and a deliberately simple model of it through the same random operations and
 * compares their answers. The model keeps, for each symbol, its coefficients ordered by priority;
 * the drill draws an operation, applies it to both and, once per burst, compares the entering
 * symbol, the sign of a symbol's highest cell and one ratio comparison. Cells are read back from
 * the model alone, so both sides must receive identical changes in identical order for the
 * comparison to mean anything.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "cassowary/Objective.hpp"

namespace vyn {
namespace {

// The cells of an objective in plain ordered containers, changed with the same arithmetic, and its answers
// found the slow way: every symbol's highest cell, every level in turn.
class ObjectiveModel {
public:
    // By priority, highest first.
    using Cells = std::map<float, double, std::greater<>>;

    int topCancels() const { return topCancels_; }

    void add(float level, Symbol symbol, double coefficient) {
        // Erasing the last cell leaves an empty entry behind, which is why cellOf and
        // enteringSymbol test for empty cells as well.
        Cells& cells = symbols_[symbol];
        double& cell = cells[level];
        cell += coefficient;
        if (Row::nearZero(cell)) {
            // Counted before the erase, while begin() can still be the cancelled cell; more than
            // one cell means that a lower one takes over.
            if (cells.begin()->first == level && cells.size() > 1) {
                ++topCancels_;
            }
            cells.erase(level);
        }
    }

    void add(float level, const Row& row, double coefficient) {
        // The row's constant plays no part; only its cells are scaled and added.
        for (const Row::Cell& cell : row.cells()) {
            add(level, cell.symbol(), cell.coefficient() * coefficient);
        }
    }

    void remove(Symbol symbol) { symbols_.erase(symbol); }

    void substitute(Symbol symbol, const Row& row) {
        // The symbol leaves every level before its replacement goes in. If it stood at -2 on level
        // 6 and the row holds 0.5 of another symbol, that symbol gains -1 on level 6.
        Cells cells = std::move(symbols_[symbol]);
        symbols_.erase(symbol);
        for (const auto& [level, factor] : cells) {
            add(level, row, factor);
        }
    }

    // The priority and coefficient of the symbol's cell at `level`, or at its highest when `level` is
    // absent; a zero coefficient when it has none there.
    std::pair<float, double> cellOf(Symbol symbol, std::optional<float> level = std::nullopt) const {
        auto cells = symbols_.find(symbol);
        if (cells == symbols_.end() || cells->second.empty()) {
            return {0.0F, 0.0};
        }
        if (!level.has_value()) {
            return *cells->second.begin();
        }
        auto cell = cells->second.find(*level);
        return {*level, cell == cells->second.end() ? 0.0 : cell->second};
    }

    Symbol enteringSymbol() const {
        Symbol best;
        float bestPriority = 0.0F;
        for (const auto& [symbol, cells] : symbols_) {
            // Only the highest cell decides: a symbol with +1 on level 6 and -2 on level 1 is
            // passed over, as is a dummy or one with no cells.
            if (cells.empty() || cells.begin()->second >= 0.0 || symbol.isDummy()) {
                continue;
            }
            float priority = cells.begin()->first;
            // On equal priorities the symbol that orders last wins, so the answer does not depend
            // on how the cells came about.
            if (!best.isValid() || priority > bestPriority || (priority == bestPriority && best < symbol)) {
                best = symbol;
                bestPriority = priority;
            }
        }
        return best;
    }

    bool isRatioLess(Symbol a, double aDivisor, Symbol b, double bDivisor) const {
        std::set<float, std::greater<>> levels;
        for (Symbol symbol : {a, b}) {
            auto cells = symbols_.find(symbol);
            if (cells != symbols_.end()) {
                for (const auto& [level, coefficient] : cells->second) {
                    levels.insert(level);
                }
            }
        }
        // Levels are compared from the highest down, and the first real difference decides. With
        // 0.5 over 0.5 against 2 over 2 on level 6, both ratios are 1, so the next level is looked
        // at; a symbol without a cell there counts as 0. Equal on every level means not less, in
        // either direction.
        for (float level : levels) {
            double aRatio = cellOf(a, level).second / aDivisor;
            double bRatio = cellOf(b, level).second / bDivisor;
            if (!Row::nearZero(aRatio - bRatio)) {
                return aRatio < bRatio;
            }
        }
        return false;
    }

private:
    std::map<Symbol, Cells> symbols_;
    int topCancels_ = 0;
};

struct ObjectiveDrillCase {
    int levels;
    int symbols;
    int steps;
    // Operations between two looks at the entering symbol: stale candidates pile up in between.
    int burst;
    unsigned seed;
};

// Random inserts, removals, substitutions and cancellations applied to an objective and to its model alike.
// Ids that leave every level may come back as another kind, as the tableau hands them out again.
class ObjectiveDrill {
public:
    explicit ObjectiveDrill(const ObjectiveDrillCase& drill) : drill_(drill), random_(drill.seed) {
        for (int i = 0; i < drill.levels; ++i) {
            // The priorities 1, 3.5, 6 and so on are exact in a float, so they work as map keys
            // without rounding.
            priorities_.push_back(1.0F + 2.5F * static_cast<float>(i));
        }
        // Levels appear in no particular order, so new ones land between existing ones.
        std::shuffle(priorities_.begin(), priorities_.end(), random_);
        // Id 0 gets an entry too, so that ids index the list directly; pickSymbol starts at 1.
        for (int id = 0; id <= drill.symbols; ++id) {
            kinds_.push_back(randomKind());
        }
    }

    const ObjectiveModel& model() const { return model_; }

    void run() {
        for (int step = 0; step < drill_.steps; ++step) {
            applyRandomOperation();
            if (step % drill_.burst == 0) {
                // A fatal assertion only returns from check, so the run has to be stopped here as
                // well.
                ASSERT_NO_FATAL_FAILURE(check(step));
            }
        }
    }

private:
    void applyRandomOperation() {
        switch (pick(0, 9)) {
            case 0:
            case 1:
            case 2: {
                float level = pickPriority();
                Symbol symbol = pickSymbol();
                double coefficient = pickCoefficient();
                objective_.insert(symbol, level, coefficient);
                model_.add(level, symbol, coefficient);
                break;
            }
            case 3:
            case 4: {
                float level = pickPriority();
                // The default symbol is none of those drawn, so no symbol is kept out of the row.
                Row row = randomRow(Symbol{});
                double coefficient = pickCoefficient();
                objective_.insert(row, level, coefficient);
                model_.add(level, row, coefficient);
                break;
            }
            case 5:
            case 6:
                cancelACell();
                break;
            case 7: {
                Symbol symbol = pickSymbol();
                objective_.remove(symbol);
                model_.remove(symbol);
                // The kind may change only now that the id is on no level; otherwise old cells
                // would sit under a symbol of another kind.
                kinds_[symbol.id()] = randomKind();
                break;
            }
            default: {
                Symbol symbol = pickSymbol();
                // The row must not hold the symbol it replaces, or the substitution would put it
                // straight back.
                Row row = randomRow(symbol);
                objective_.substitute(symbol, row);
                model_.substitute(symbol, row);
                if (pick(0, 1) == 0) {
                    kinds_[symbol.id()] = randomKind();
                }
                break;
            }
        }
    }

    // Takes a symbol's cell, mostly its highest one, back to zero or to within rounding of it.
    void cancelACell() {
        Symbol symbol = pickSymbol();
        std::optional<float> level;
        if (pick(0, 3) == 0) {
            level = pickPriority();
        }
        auto [priority, coefficient] = model_.cellOf(symbol, level);
        if (coefficient == 0.0) {
            return;
        }
        // Half the cancellations leave 1.0e-9 behind instead of zero, and in the model
        // Row::nearZero then decides whether the cell counts as gone.
        double amount = pick(0, 1) == 0 ? -coefficient : -coefficient + 1.0e-9;
        objective_.insert(symbol, priority, amount);
        model_.add(priority, symbol, amount);
    }

    void check(int step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        Symbol expected = model_.enteringSymbol();
        Symbol entering = objective_.enteringSymbol();
        ASSERT_EQ(entering.isValid(), expected.isValid());
        ASSERT_TRUE(entering == expected) << "entering " << entering.id() << ", expected " << expected.id();
        // These draws come from the same generator as the operations, so another burst length also
        // changes which operations follow.
        Symbol some = pickSymbol();
        ASSERT_EQ(objective_.lowers(some), model_.cellOf(some).second < 0.0) << "symbol " << some.id();
        Symbol other = pickSymbol();
        double someDivisor = pickCoefficient();
        double otherDivisor = pickCoefficient();
        ASSERT_EQ(objective_.isRatioLess(some, someDivisor, other, otherDivisor),
                  model_.isRatioLess(some, someDivisor, other, otherDivisor))
            << "symbols " << some.id() << " and " << other.id();
    }

    Row randomRow(Symbol without) {
        Row row(pickCoefficient());
        for (int cells = pick(1, 5); cells > 0; --cells) {
            Symbol symbol = pickSymbol();
            if (!(symbol == without)) {
                row.insert(symbol, pickCoefficient());
            }
        }
        return row;
    }

    Symbol pickSymbol() {
        auto id = static_cast<std::uint32_t>(pick(1, drill_.symbols));
        return Symbol(id, kinds_[id]);
    }

    Symbol::Kind randomKind() {
        static constexpr Symbol::Kind kinds[] = {Symbol::Kind::error, Symbol::Kind::error,
                                                 Symbol::Kind::slack, Symbol::Kind::dummy};
        return kinds[pick(0, 3)];
    }

    float pickPriority() { return priorities_[static_cast<std::size_t>(pick(0, drill_.levels - 1))]; }

    double pickCoefficient() {
        // No zero is among them, so each value can serve as a divisor; -0.1 and 0.2 have no exact
        // double, so sums can pick up rounding errors.
        static constexpr double coefficients[] = {-2.0, -1.0, -0.5, -0.1, 0.2, 0.5, 1.0, 2.0};
        return coefficients[pick(0, 7)];
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    ObjectiveDrillCase drill_;
    std::mt19937 random_;
    std::vector<float> priorities_;
    std::vector<Symbol::Kind> kinds_;
    Objective objective_;
    ObjectiveModel model_;
};

TEST(ObjectiveTest, EnteringSymbolMatchesAScanOfEveryLevelForFewAndManyLevels) {
    const ObjectiveDrillCase drills[] = {
        {1, 40, 3000, 1, 11},   {3, 300, 4000, 1, 12},   {3, 300, 4000, 5, 13},   {70, 200, 5000, 1, 14},
        {70, 200, 5000, 7, 15}, {300, 300, 6000, 1, 16}, {300, 300, 6000, 9, 17}, {300, 40, 4000, 3, 18},
    };
    for (const ObjectiveDrillCase& drill : drills) {
        SCOPED_TRACE(::testing::Message()
                     << drill.levels << " levels, " << drill.symbols << " symbols, seed " << drill.seed);
        ObjectiveDrill run(drill);
        EXPECT_NO_FATAL_FAILURE(run.run());
        // The path where a symbol's highest cell cancels and a lower one takes over has to be taken often.
        if (drill.levels > 1) {
            EXPECT_GT(run.model().topCancels(), 50);
        }
    }
}

}  // namespace
}  // namespace vyn
