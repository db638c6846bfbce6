/*
 * Decides whether a set of linear constraints can hold together, using exact fractions instead of
 * floating point. The entry point numbers the variables, lays out each constraint as one row of a
 * tableau and hands the rows to the simplex, which adds an artificial unknown per row and pivots
 * until their sum can fall no further. Rows must be filled before the simplex runs, since it
 * rewrites them in place. Fractions are reduced and range-checked as they are built, so a system
 * that grows too large ends in an exception.
 */
#include "ExactFeasibility.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace vyn {

namespace {

// 128-bit products keep an exact fraction exact; the extension keyword keeps -Wpedantic quiet about the type.
__extension__ typedef __int128 Wide;

// A reduced fraction whose parts stay within 62 bits, so that products and sums of two fit in 128.
class ExactFraction {
public:
    ExactFraction(Wide numerator = 0, Wide denominator = 1)
        : numerator_(numerator), denominator_(denominator) {
        reduce();
    }

    // The double's exact value: a binary fraction, scaled up until it is whole.
    static ExactFraction of(double value) {
        // Doubling a binary floating-point value is exact, so nothing is lost: 0.75 becomes 1.5
        // over 2, then 3 over 4. A value that is still not whole after 52 doublings, such as 0.1,
        // is refused below, as are NaN, which never equals its own floor, and the infinities.
        Wide denominator = 1;
        for (int i = 0; i < 52 && value != std::floor(value); ++i) {
            value *= 2.0;
            denominator *= 2;
        }
        if (value != std::floor(value) || std::abs(value) > 4.0e18) {
            throw std::overflow_error("a constant too fine or too large for an exact fraction");
        }
        return {static_cast<Wide>(value), denominator};
    }

    int sign() const { return numerator_ > 0 ? 1 : numerator_ < 0 ? -1 : 0; }

    friend ExactFraction operator+(const ExactFraction& a, const ExactFraction& b) {
        return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
                a.denominator_ * b.denominator_};
    }
    friend ExactFraction operator-(const ExactFraction& a, const ExactFraction& b) {
        return {a.numerator_ * b.denominator_ - b.numerator_ * a.denominator_,
                a.denominator_ * b.denominator_};
    }
    friend ExactFraction operator*(const ExactFraction& a, const ExactFraction& b) {
        return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
    }
    // The divisor must not be zero. The ratio test and the pivot both divide by a cell already
    // found to be positive.
    friend ExactFraction operator/(const ExactFraction& a, const ExactFraction& b) {
        return {a.numerator_ * b.denominator_, a.denominator_ * b.numerator_};
    }
    friend bool operator<(const ExactFraction& a, const ExactFraction& b) { return (a - b).sign() < 0; }

private:
    static Wide magnitude(Wide value) { return value < 0 ? -value : value; }

    void reduce() {
        if (denominator_ < 0) {
            numerator_ = -numerator_;
            denominator_ = -denominator_;
        }
        Wide a = magnitude(numerator_);
        Wide b = denominator_;
        while (b != 0) {
            a = std::exchange(b, a % b);
        }
        if (a > 1) {
            numerator_ /= a;
            denominator_ /= a;
        }
        constexpr Wide limit = Wide{1} << 62;
        if (magnitude(numerator_) >= limit || denominator_ >= limit) {
            throw std::overflow_error("an exact fraction outgrew 62 bits");
        }
    }

    Wide numerator_;
    Wide denominator_;
};

// Phase one of the simplex on `rows · (u, v, slacks, artificials) = rhs`, every unknown >= 0, where each
// variable is u - v: feasible exactly when the artificials can all reach zero.
class PhaseOne {
public:
    // Columns run as the caller's structural unknowns, then one artificial per row, then the
    // right-hand side at index width_. The caller fills the structural cells and the right-hand
    // side only; isFeasible sets the artificials.
    PhaseOne(std::size_t rowCount, std::size_t structuralCount)
        : structural_(structuralCount),
          width_(structuralCount + rowCount),
          cells_(rowCount, std::vector<ExactFraction>(width_ + 1)),
          basis_(rowCount) {}

    std::vector<ExactFraction>& row(std::size_t index) { return cells_[index]; }
    std::size_t rhs() const { return width_; }

    bool isFeasible() {
        // Each row starts with its own artificial basic, at a right-hand side made non-negative.
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            // Negating a whole row keeps its equation: u - v + s = -5 becomes -u + v - s = 5.
            // Without it the artificial would start below zero.
            if (cells_[i][rhs()].sign() < 0) {
                for (ExactFraction& cell : cells_[i]) {
                    cell = ExactFraction() - cell;
                }
            }
            cells_[i][structural_ + i] = ExactFraction(1);
            basis_[i] = structural_ + i;
        }
        // The sum of the artificials, written in the non-basic unknowns.
        std::vector<ExactFraction> cost(width_ + 1);
        // Each artificial equals its right-hand side minus its row's structural part, so the sum's
        // coefficients are the negated column totals, and cost[rhs()] holds minus the sum itself.
        // Artificial columns start at zero because all artificials start basic.
        for (const auto& cells : cells_) {
            for (std::size_t j = 0; j <= width_; ++j) {
                if (j < structural_ || j == rhs()) {
                    cost[j] = cost[j] - cells[j];
                }
            }
        }
        for (;;) {
            std::size_t entering = 0;
            // Bland's rule takes the first column with a negative cost, not the steepest one; with
            // the tie-break on the lowest basic index below, it keeps the pivots from cycling
            // through the same bases forever.
            while (entering < width_ && cost[entering].sign() >= 0) {
                ++entering;
            }
            if (entering == width_) {
                return cost[rhs()].sign() == 0;
            }
            // The row count stands for no row yet. A row is always found, because the sum of the
            // artificials cannot fall below zero. For x + 5 <= 0 and x + 7 >= 0, v enters with
            // ratios 5 and 7; the first row leaves, and one more pivot brings the sum from 2 to 0.
            std::size_t leaving = cells_.size();
            ExactFraction best;
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                if (cells_[i][entering].sign() <= 0) {
                    continue;
                }
                ExactFraction ratio = cells_[i][rhs()] / cells_[i][entering];
                if (leaving == cells_.size() || ratio < best ||
                    (!(best < ratio) && basis_[i] < basis_[leaving])) {
                    leaving = i;
                    best = ratio;
                }
            }
            pivot(leaving, entering, cost);
        }
    }

private:
    void pivot(std::size_t leaving, std::size_t entering, std::vector<ExactFraction>& cost) {
        std::vector<ExactFraction>& pivotRow = cells_[leaving];
        // Copied, because the loop turns the cell itself into 1 and the cells after it still need
        // the old value.
        ExactFraction divisor = pivotRow[entering];
        for (ExactFraction& cell : pivotRow) {
            cell = cell / divisor;
        }
        const auto eliminate = [&](std::vector<ExactFraction>& cells) {
            ExactFraction factor = cells[entering];
            if (factor.sign() == 0) {
                return;
            }
            for (std::size_t j = 0; j <= width_; ++j) {
                if (pivotRow[j].sign() != 0) {
                    cells[j] = cells[j] - factor * pivotRow[j];
                }
            }
        };
        // The pivot row is skipped, since eliminating it by itself would clear it to zero. The
        // cost row goes through the same step, which keeps the basic columns at zero cost.
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (i != leaving) {
                eliminate(cells_[i]);
            }
        }
        eliminate(cost);
        basis_[leaving] = entering;
    }

    std::size_t structural_;
    std::size_t width_;
    std::vector<std::vector<ExactFraction>> cells_;
    std::vector<std::size_t> basis_;
};

}  // namespace

// Strengths are not looked at: each constraint passed in counts as required, so callers leave soft
// ones out.
bool isFeasibleExactly(const std::vector<Constraint>& constraints) {
    std::unordered_map<Variable, std::size_t> columns;
    std::size_t slacks = 0;
    for (const Constraint& constraint : constraints) {
        for (const Term& term : constraint.expression().terms()) {
            columns.try_emplace(term.variable, columns.size());
        }
        slacks += constraint.relation() == Constraint::Relation::equal ? 0 : 1;
    }
    std::size_t slackColumn = 2 * columns.size();
    PhaseOne phaseOne(constraints.size(), slackColumn + slacks);
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        const Expression& expression = constraints[i].expression();
        std::vector<ExactFraction>& row = phaseOne.row(i);
        // expression (relation) 0 reads Σ a x (relation) -constant.
        row[phaseOne.rhs()] = ExactFraction() - ExactFraction::of(expression.constant());
        for (const Term& term : expression.terms()) {
            std::size_t column = 2 * columns.at(term.variable);
            ExactFraction coefficient = ExactFraction::of(term.coefficient);
            // Added rather than assigned, so that a variable occurring in several terms gets the
            // sum of its coefficients.
            row[column] = row[column] + coefficient;
            row[column + 1] = row[column + 1] - coefficient;
        }
        switch (constraints[i].relation()) {
            case Constraint::Relation::equal:
                break;
            case Constraint::Relation::lessThanOrEqual:
                row[slackColumn++] = ExactFraction(1);
                break;
            case Constraint::Relation::greaterThanOrEqual:
                row[slackColumn++] = ExactFraction(-1);
                break;
        }
    }
    return phaseOne.isFeasible();
}

}  // namespace vyn
