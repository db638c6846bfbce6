/*
 * Checks that changing a constraint's constant in a live solver gives the same verdict and the
 * same variable values as solving from scratch. A seeded random system is loaded into one solver,
 * and then its constants are changed one after another; every change is first tried on a new
 * solver to learn whether it is feasible, then made in place, then compared with another new
 * solver. The variables are shared by all these solvers, so values are copied out right after each
 * update.
 */
#include <gmock/gmock.h>

#include <random>
#include <vector>

#include "cassowary/Solver.hpp"

namespace vyn {
namespace {

using Relation = Constraint::Relation;

// A random system whose optimum is unique: every variable has its own preferred value at its own priority,
// and every soft constraint has a priority of its own, so no two optima tie.
class RandomSystem {
public:
    explicit RandomSystem(unsigned seed) : random_(seed) {
        for (int i = 0; i < variableCount; ++i) {
            variables_.emplace_back();
            stays_.push_back(Constraint(variables_.back(), Relation::equal, pick(-40, 40),
                                        strengthForPriority(100.0F + static_cast<float>(i))));
        }
        for (int i = 0; i < constraintCount; ++i) {
            // A third of the constraints on average are required; the soft ones take priorities
            // from 500 to 507, above the stays at 100 to 104.
            float priority = pick(0, 2) == 0 ? 1000.0F : 500.0F + static_cast<float>(i);
            constraints_.push_back(Constraint(randomExpression(), randomRelation(), pick(-50, 50),
                                              strengthForPriority(priority)));
        }
    }

    const std::vector<Variable>& variables() const { return variables_; }
    const std::vector<Constraint>& constraints() const { return constraints_; }

    // Adds the stays and then `constraints` in order; returns the constraints that were accepted.
    static std::vector<Constraint> fill(Solver& solver, const RandomSystem& system,
                                        const std::vector<Constraint>& constraints) {
        // Only refused constraints are left out of the result, so a result as long as the input
        // means that the whole system is feasible. The stays are soft and must all get in.
        for (const Constraint& stay : system.stays_) {
            EXPECT_FALSE(solver.addConstraint(stay).has_value());
        }
        std::vector<Constraint> accepted;
        for (const Constraint& constraint : constraints) {
            if (!solver.addConstraint(constraint).has_value()) {
                accepted.push_back(constraint);
            }
        }
        return accepted;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    static constexpr int variableCount = 5;
    static constexpr int constraintCount = 8;

    Expression randomExpression() {
        Expression expression;
        int terms = pick(1, 3);
        for (int i = 0; i < terms; ++i) {
            int coefficient = pick(1, 3) * (pick(0, 1) == 0 ? 1 : -1);
            // The same variable can be drawn more than once, so its coefficients may add up or
            // cancel out.
            expression += Expression(variables_[pick(0, variableCount - 1)], coefficient);
        }
        return expression;
    }

    Relation randomRelation() {
        static constexpr Relation relations[] = {Relation::equal, Relation::lessThanOrEqual,
                                                 Relation::greaterThanOrEqual};
        return relations[pick(0, 2)];
    }

    std::mt19937 random_;
    std::vector<Variable> variables_;
    std::vector<Constraint> stays_;
    std::vector<Constraint> constraints_;
};

// Copies of `constraints` (new identities, same content) where `changed` gets `constant`.
std::vector<Constraint> rebuilt(const std::vector<Constraint>& constraints, const Constraint& changed,
                                double constant) {
    std::vector<Constraint> copies;
    for (const Constraint& constraint : constraints) {
        Expression expression = constraint.expression();
        if (constraint == changed) {
            expression.setConstant(constant);
        }
        // The right-hand side is 0.0 because the copied expression already carries the constant.
        copies.push_back(Constraint(expression, constraint.relation(), 0.0, constraint.strength()));
    }
    return copies;
}

// The solver writes into the variables themselves, which other solvers share, so the results are
// copied before another update can overwrite them. Each call does both steps, which makes the
// order of the two calls in one comparison irrelevant.
std::vector<double> valuesOf(Solver& solver, const std::vector<Variable>& variables) {
    solver.updateVariables();
    std::vector<double> values;
    for (const Variable& variable : variables) {
        values.push_back(variable.value());
    }
    return values;
}

TEST(IncrementalConstantTest, ChangingConstantsInPlaceMatchesSolvingFromScratch) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomSystem system(seed);
        Solver incremental;
        std::vector<Constraint> added = RandomSystem::fill(incremental, system, system.constraints());
        ASSERT_FALSE(added.empty());

        for (int step = 0; step < 25; ++step) {
            SCOPED_TRACE(step);
            // A new constant shows through this handle, so a change that is accepted stays for the
            // steps that follow, and rebuilt copies it.
            const Constraint& changed = added[system.pick(0, static_cast<int>(added.size()) - 1)];
            double constant = system.pick(-60, 60);

            // From scratch, the new constant is refused exactly when some required constraint cannot be
            // added.
            Solver withNewConstant;
            std::vector<Constraint> candidates = rebuilt(added, changed, constant);
            bool feasible =
                RandomSystem::fill(withNewConstant, system, candidates).size() == candidates.size();

            // Read before the call, since a refused change has to leave the constant as it was.
            double before = changed.expression().constant();
            auto error = incremental.setConstant(changed, constant);
            ASSERT_EQ(error.has_value(), !feasible);
            EXPECT_EQ(changed.expression().constant(), feasible ? constant : before);

            Solver fromScratch;
            // By now the constraint holds either the new constant or, after a refusal, the old
            // one, so this system is feasible either way.
            RandomSystem::fill(fromScratch, system, rebuilt(added, changed, changed.expression().constant()));
            EXPECT_THAT(valuesOf(incremental, system.variables()),
                        ::testing::Pointwise(::testing::DoubleNear(1.0e-6),
                                             valuesOf(fromScratch, system.variables())));
        }
    }
}

}  // namespace
}  // namespace vyn
