#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "cassowary/Solver.hpp"

namespace vyn {
namespace {

using Relation = Constraint::Relation;

constexpr double kRemovalTolerance = 1.0e-6;
constexpr int variableCount = 4;
constexpr int constraintCount = 9;

struct Edit {
    Variable variable;
    Strength strength;
    double value;
};

// Random layout-like systems: few variables, coefficients of ±1 and constants from a short list, so that
// required equalities often repeat what others already say. Every soft constraint, edit and per-variable
// stay has a priority of its own, so the optimum is unique and a fresh solve must reach the same values.
class Scenario {
public:
    explicit Scenario(unsigned seed) : random_(seed) {
        for (int i = 0; i < variableCount; ++i) {
            variables_.emplace_back("v" + std::to_string(i));
            stays_.emplace_back(variables_.back(), Relation::equal, pickConstant(),
                                strengthForPriority(100.0F + static_cast<float>(i)));
        }
        for (int i = 0; i < constraintCount; ++i) {
            pool_.push_back(randomConstraint(i));
        }
        for (int i = 0; i < 2; ++i) {
            edits_.push_back(Edit{variables_[i], strengthForPriority(300.0F + static_cast<float>(i)), 0.0});
        }
    }

    void run() {
        for (const Constraint& stay : stays_) {
            ASSERT_FALSE(solver_.addConstraint(stay).has_value());
        }
        for (const Constraint& constraint : pool_) {
            addAndCheck(constraint);
        }
        for (Edit& edit : edits_) {
            ASSERT_FALSE(solver_.addEditVariable(edit.variable, edit.strength).has_value());
            edit.value = edit.variable.value();
        }
        suggestAndCheck();
        removeAndReAddEdit(edits_[0]);
        removeEditAcrossAChange(edits_[1]);

        std::vector<Constraint> removed;
        for (std::size_t i = 0; i < active_.size();) {
            if (pick(0, 9) < 3) {
                SCOPED_TRACE("removing a constraint");
                ASSERT_FALSE(solver_.removeConstraint(active_[i]).has_value());
                removed.push_back(active_[i]);
                active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
                expectFreshSolution();
            } else {
                ++i;
            }
        }
        suggestAndCheck();
        for (const Constraint& constraint : removed) {
            addAndCheck(constraint);
        }
        suggestAndCheck();
    }

private:
    double pickConstant() {
        static constexpr double constants[] = {0.0, 50.0, 100.0};
        return constants[pick(0, 2)];
    }

    Constraint randomConstraint(int index) {
        Expression expression;
        int terms = pick(1, 3);
        for (int i = 0; i < terms; ++i) {
            expression += Expression(variables_[pick(0, variableCount - 1)], pick(0, 1) == 0 ? 1.0 : -1.0);
        }
        static constexpr Relation relations[] = {Relation::equal, Relation::equal, Relation::lessThanOrEqual,
                                                 Relation::greaterThanOrEqual};
        float priority = pick(0, 2) < 2 ? 1000.0F : 500.0F + static_cast<float>(index);
        return Constraint(expression, relations[pick(0, 3)], pickConstant(), strengthForPriority(priority));
    }

    void addAndCheck(const Constraint& constraint) {
        SCOPED_TRACE("adding a constraint");
        bool accepted = !solver_.addConstraint(constraint).has_value();
        // A fresh solver accepts it exactly when it fits the required constraints already there.
        Solver fresh;
        solveFresh(fresh);
        EXPECT_EQ(!fresh.addConstraint(constraint).has_value(), accepted);
        if (accepted) {
            active_.push_back(constraint);
        }
        expectFreshSolution();
    }

    // Without the edit the variable goes where the other constraints want it; back in, it starts there.
    void removeAndReAddEdit(Edit& edit) {
        SCOPED_TRACE("removing and re-adding an edit variable");
        ASSERT_FALSE(solver_.removeEditVariable(edit.variable).has_value());
        expectFreshSolution();
        ASSERT_FALSE(solver_.addEditVariable(edit.variable, edit.strength).has_value());
        edit.value = edit.variable.value();
        expectFreshSolution();
    }

    // Something else changes while the edit is out: a suggestion to the other edit, a constraint removed and
    // added again, or the edit itself coming back at another strength.
    void removeEditAcrossAChange(Edit& edit) {
        SCOPED_TRACE("changing the system while an edit variable is out");
        ASSERT_FALSE(solver_.removeEditVariable(edit.variable).has_value());
        expectFreshSolution();
        switch (pick(0, 2)) {
            case 0:
                edits_[0].value = pick(-80, 160);
                ASSERT_FALSE(solver_.suggestValue(edits_[0].variable, edits_[0].value).has_value());
                expectFreshSolution();
                break;
            case 1:
                if (!active_.empty()) {
                    Constraint constraint = active_.back();
                    ASSERT_FALSE(solver_.removeConstraint(constraint).has_value());
                    active_.pop_back();
                    expectFreshSolution();
                    addAndCheck(constraint);
                }
                break;
            default:
                edit.strength = strengthForPriority(60.0F);
                break;
        }
        ASSERT_FALSE(solver_.addEditVariable(edit.variable, edit.strength).has_value());
        edit.value = edit.variable.value();
        expectFreshSolution();
    }

    void suggestAndCheck() {
        SCOPED_TRACE("suggesting values");
        for (Edit& edit : edits_) {
            edit.value = pick(-80, 160);
            ASSERT_FALSE(solver_.suggestValue(edit.variable, edit.value).has_value());
        }
        expectFreshSolution();
    }

    // The same constraints, stays and suggestions, added to an empty solver.
    void solveFresh(Solver& fresh) const {
        for (const Constraint& constraint : stays_) {
            ASSERT_FALSE(fresh.addConstraint(constraint).has_value());
        }
        for (const Constraint& constraint : active_) {
            ASSERT_FALSE(fresh.addConstraint(constraint).has_value());
        }
        for (const Edit& edit : edits_) {
            if (solver_.hasEditVariable(edit.variable)) {
                Constraint suggestion(edit.variable, Relation::equal, edit.value, edit.strength);
                ASSERT_FALSE(fresh.addConstraint(suggestion).has_value());
            }
        }
    }

    void expectFreshSolution() {
        std::vector<double> incremental = values(solver_);
        for (const Constraint& constraint : active_) {
            if (constraint.strength().isRequired()) {
                EXPECT_TRUE(holds(constraint)) << "a required constraint is broken";
            }
        }
        Solver fresh;
        solveFresh(fresh);
        EXPECT_THAT(incremental,
                    ::testing::Pointwise(::testing::DoubleNear(kRemovalTolerance), values(fresh)));
    }

    std::vector<double> values(Solver& solver) const {
        solver.updateVariables();
        std::vector<double> result;
        for (const Variable& variable : variables_) {
            result.push_back(variable.value());
        }
        return result;
    }

    static bool holds(const Constraint& constraint) {
        double value = constraint.expression().constant();
        for (const Term& term : constraint.expression().terms()) {
            value += term.coefficient * term.variable.value();
        }
        switch (constraint.relation()) {
            case Relation::equal:
                return std::abs(value) < kRemovalTolerance;
            case Relation::lessThanOrEqual:
                return value < kRemovalTolerance;
            case Relation::greaterThanOrEqual:
                return value > -kRemovalTolerance;
        }
        return false;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
    Solver solver_;
    std::vector<Variable> variables_;
    std::vector<Constraint> stays_;
    std::vector<Constraint> pool_;
    std::vector<Constraint> active_;
    std::vector<Edit> edits_;
};

TEST(RemoveAndReAddTest, IncrementalChangesMatchAFreshSolveAndKeepEveryRequiredConstraint) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Scenario(seed).run();
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

}  // namespace
}  // namespace vyn
