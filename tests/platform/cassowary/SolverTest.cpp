/*
 * Feeds small sets of linear constraints to a solver and checks the values it settles on, the
 * errors it returns and the state it keeps after refusing a change. Constraints come from three
 * builders that pair two expressions with a relation and a strength, which is required unless a
 * priority is given. Results go through updateVariables before any variable is read, and are
 * compared within a tolerance. Table-driven tests build a new solver per case, while the others
 * share the fixture's solver and its three variables through add and solution.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cassowary/Solver.hpp"

namespace vyn {
namespace {

using Relation = Constraint::Relation;

// Absolute margin for solved values, since pivoting on doubles can leave small rounding errors.
constexpr double tolerance = 1.0e-6;

Strength priority(float value) {
    return strengthForPriority(value);
}

// Variables and plain numbers convert to Expression, so equal(x, y + 5.0) reads like the equation.
// Leaving out the strength makes the constraint required, so a conflict becomes an error instead
// of a compromise.
Constraint equal(const Expression& lhs, const Expression& rhs, Strength strength = Strength::required()) {
    return Constraint(lhs, Relation::equal, rhs, strength);
}

// The right side is folded into the left with its sign flipped: atMost(x, 100.0) carries the
// constant -100, which is the form setConstant works with.
Constraint atMost(const Expression& lhs, const Expression& rhs, Strength strength = Strength::required()) {
    return Constraint(lhs, Relation::lessThanOrEqual, rhs, strength);
}

Constraint atLeast(const Expression& lhs, const Expression& rhs, Strength strength = Strength::required()) {
    return Constraint(lhs, Relation::greaterThanOrEqual, rhs, strength);
}

// GoogleTest constructs a new fixture for each TEST_F, so constraints and values don't carry over
// from one test to the next.
class SolverTest : public ::testing::Test {
protected:
    // For constraints that must be accepted. A fatal assertion returns only from this helper, so
    // the calling test records the failure but runs on.
    void add(const Constraint& constraint) {
        auto error = solver.addConstraint(constraint);
        ASSERT_FALSE(error.has_value());
    }

    // Adds in list order, which matters where a later constraint is meant to meet rows that are
    // already in place.
    void add(const std::vector<Constraint>& constraints) {
        for (const Constraint& constraint : constraints) {
            add(constraint);
        }
    }

    // Refreshes the variables before reading them, so the result reflects every change made so
    // far. The order x, y, z matches the expected vectors.
    std::vector<double> solution() {
        solver.updateVariables();
        return {x.value(), y.value(), z.value()};
    }

    Solver solver;
    Variable x{"x"};
    Variable y{"y"};
    Variable z{"z"};
};

struct KnownSolution {
    std::string name;
    // A builder instead of ready-made constraints, so the case can be bound to whichever variables
    // the loop creates for it.
    std::function<std::vector<Constraint>(const Variable& x, const Variable& y, const Variable& z)>
        constraints;
    std::vector<double> expected;  // x, y, z
};

TEST_F(SolverTest, SmallSystemsReachTheirKnownSolutions) {
    const std::vector<KnownSolution> cases = {
        {"chained equalities",
         [](auto& x, auto& y, auto& z) {
             // x = 10 gives y = 15, then z = 2 * 15 - 10 = 20, so each equality depends on the
             // ones before it.
             return std::vector{equal(x, 10.0), equal(y, x + 5.0), equal(z, 2.0 * y - x)};
         },
         {10, 15, 20}},
        {"fractional coefficients",
         [](auto& x, auto& y, auto&) {
             // y = 7 makes 0.5 * x = 7, so x = 14. The third variable is in no constraint and is
             // expected to read 0.
             return std::vector{equal(0.5 * x, y), equal(y, 7.0)};
         },
         {14, 7, 0}},
        {"a required lower bound beats a weak preference",
         [](auto& x, auto&, auto&) {
             // The preference for 20 can't be met, so x stops at 50, the allowed value closest to
             // it.
             return std::vector{atLeast(x, 50.0), equal(x, 20.0, priority(250))};
         },
         {50, 0, 0}},
        {"a required upper bound beats a weak preference",
         [](auto& x, auto&, auto&) {
             return std::vector{atMost(x, 30.0), equal(x, 100.0, priority(250))};
         },
         {30, 0, 0}},
        {"inequalities between variables",
         [](auto& x, auto& y, auto&) {
             // Substituting y = 100 - x into x >= y + 20 gives x >= 60. The pull towards 0
             // therefore ends at 60, leaving 40 for y.
             return std::vector{equal(x + y, 100.0), atLeast(x, y + 20.0), equal(x, 0.0, priority(250))};
         },
         {60, 40, 0}},
        {"the stronger of two preferences wins",
         [](auto& x, auto&, auto&) {
             // The result is exactly 10, not a weighted value between 10 and 20: the weaker
             // preference only counts once the stronger one is settled.
             return std::vector{equal(x, 20.0, priority(250)), equal(x, 10.0, priority(750))};
         },
         {10, 0, 0}},
        {"required 1000 beats 999",
         [](auto& x, auto&, auto&) {
             // Priority 1000 is required while 999 is still soft, so this pair is accepted and not
             // reported as a conflict.
             return std::vector{equal(x, 50.0, priority(999)), equal(x, 100.0, priority(1000))};
         },
         {100, 0, 0}},
        {"a soft inequality beats a weaker equality",
         [](auto& x, auto&, auto&) {
             // Going from 40 down to 10 breaks the 250 equality in order to satisfy the 500
             // inequality.
             return std::vector{equal(x, 40.0, priority(250)), atMost(x, 10.0, priority(500))};
         },
         {10, 0, 0}},
        {"a soft inequality yields to a stronger equality",
         [](auto& x, auto&, auto&) {
             return std::vector{atLeast(x, 60.0, priority(250)), equal(x, 40.0, priority(500))};
         },
         {40, 0, 0}},
        {"a width squeezed between a container and its preferences",
         [](auto& left, auto& width, auto&) {
             // The preference at 750 sets width to 30 and the one at 250 is given up; left takes
             // the remaining 70, which also satisfies left >= 0.
             return std::vector{equal(left + width, 100.0), atLeast(left, 0.0),
                                equal(width, 60.0, priority(250)), equal(width, 30.0, priority(750))};
         },
         {70, 30, 0}},
        {"a redundant required equality",
         [](auto& x, auto& y, auto&) {
             // The third equality already follows from the first two. It must be accepted as
             // consistent, not refused for adding nothing new.
             return std::vector{equal(x, 5.0), equal(y, 5.0), equal(x + y, 10.0)};
         },
         {5, 5, 0}},
        {"a required row without variables of its own goes through the artificial pass",
         [](auto& x, auto& y, auto& z) {
             // With z capped at 20, x and y must share 20 although they ask for 10 and 30. The 300
             // preference outranks the 250 one, so y takes all 20 and x falls to its lower bound
             // of 0. The required z = x + y comes last, when all three variables already appear in
             // earlier rows.
             return std::vector{equal(x, 10.0, priority(250)),
                                equal(y, 30.0, priority(300)),
                                equal(z, x + y, priority(500)),
                                atMost(z, 20.0),
                                atLeast(x, 0.0),
                                atLeast(y, 0.0),
                                equal(z, x + y)};
         },
         {0, 20, 20}},
    };
    for (const KnownSolution& known : cases) {
        SCOPED_TRACE(known.name);
        // A new solver and new variables keep one case's constraints and values out of the next.
        Solver fresh;
        Variable a;
        Variable b;
        Variable c;
        for (const Constraint& constraint : known.constraints(a, b, c)) {
            ASSERT_FALSE(fresh.addConstraint(constraint).has_value());
        }
        fresh.updateVariables();
        EXPECT_THAT((std::vector{a.value(), b.value(), c.value()}),
                    ::testing::Pointwise(::testing::DoubleNear(tolerance), known.expected));
    }
}

// Strengths are ranked, not summed by their numbers: 200 constraints at 250 would total 50000
// against a single 251, yet x must stay at 10.
TEST_F(SolverTest, OnePriorityStepOutweighsAnyNumberOfLowerConstraints) {
    add(equal(x, 10.0, priority(251)));
    for (int i = 0; i < 200; ++i) {
        // Each pass builds a new constraint with the same content, and all of them are accepted.
        // Being a duplicate therefore depends on the constraint's identity, not on its terms.
        add(equal(x, 1000.0, priority(250)));
    }
    EXPECT_NEAR(solution()[0], 10.0, tolerance);
}

TEST_F(SolverTest, ConflictingRequiredConstraintIsReportedAndLeftOut) {
    struct Conflict {
        std::string name;
        // The first constraint returned must be one the refused constraint clashes with, because
        // the test later removes exactly that one.
        std::function<std::vector<Constraint>(const Variable& x, const Variable& y)> accepted;
        std::function<Constraint(const Variable& x, const Variable& y)> refused;
    };
    const std::vector<Conflict> conflicts = {
        {"two equalities", [](auto& x, auto&) { return std::vector{equal(x, 10.0)}; },
         [](auto& x, auto&) { return equal(x, 20.0); }},
        {"an equality and an inequality", [](auto& x, auto&) { return std::vector{equal(x, 10.0)}; },
         [](auto& x, auto&) { return atLeast(x, 20.0); }},
        {"opposite inequalities",
         [](auto& x, auto& y) {
             return std::vector{atLeast(x, y + 10.0), equal(y, 0.0, priority(250))};
         },
         [](auto& x, auto& y) { return atMost(x, y); }},
        {"a chain",
         [](auto& x, auto& y) {
             // x = y + 5 with y <= 10 caps x at 15, so x >= 16 is impossible although no single
             // constraint contradicts it.
             return std::vector{equal(x, y + 5.0), atMost(y, 10.0), equal(x, 12.0, priority(750))};
         },
         [](auto& x, auto&) { return atLeast(x, 16.0); }},
    };
    for (const Conflict& conflict : conflicts) {
        SCOPED_TRACE(conflict.name);
        Solver solver;
        // Kept in a vector because removal needs the same constraints that were added; calling the
        // builder again would make different ones.
        std::vector<Constraint> accepted = conflict.accepted(x, y);
        for (const Constraint& constraint : accepted) {
            ASSERT_FALSE(solver.addConstraint(constraint).has_value());
        }
        solver.updateVariables();
        // Taken before the refused attempt, so the later comparison shows that a failed add leaves
        // the solution where it was.
        std::vector<double> before = {x.value(), y.value()};

        Constraint refused = conflict.refused(x, y);
        auto error = solver.addConstraint(refused);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, SolverError::Kind::unsatisfiableConstraint);
        EXPECT_TRUE(error->constraint == refused);
        EXPECT_FALSE(solver.hasConstraint(refused));

        solver.updateVariables();
        EXPECT_THAT((std::vector{x.value(), y.value()}),
                    ::testing::Pointwise(::testing::DoubleNear(tolerance), before));
        // Without the constraint it clashed with, the refused one fits.
        ASSERT_FALSE(solver.removeConstraint(accepted.front()).has_value());
        EXPECT_FALSE(solver.addConstraint(refused).has_value());
    }
}

// A constraint added where it holds exactly (its row's constant is zero after substitution) takes effect as
// soon as something pushes against it, whichever way its slack or errors face, and one that is violated
// when added still moves the solution.
TEST_F(SolverTest, ABoundAddedWhereItHoldsExactlyBindsOnceSomethingPushesAgainstIt) {
    struct Bound {
        std::string name;
        std::function<Constraint(const Variable& x, const Variable& y)> bound;
        double added;       // x once the bound is in
        double pushedUp;    // x after suggesting 70 with the edit at 500
        double pushedDown;  // x after suggesting 10
    };
    const std::vector<Bound> bounds = {
        {"a required upper bound", [](auto& x, auto&) { return atMost(x, 40.0); }, 40, 40, 10},
        {"a required lower bound", [](auto& x, auto&) { return atLeast(x, 40.0); }, 40, 70, 40},
        {"a required upper bound on a difference", [](auto& x, auto& y) { return atMost(x - y, 30.0); }, 40,
         40, 10},
        {"a stronger soft upper bound", [](auto& x, auto&) { return atMost(x, 40.0, priority(750)); }, 40, 40,
         10},
        {"a weaker soft upper bound", [](auto& x, auto&) { return atMost(x, 40.0, priority(250)); }, 40, 70,
         10},
        {"a stronger soft lower bound", [](auto& x, auto&) { return atLeast(x, 40.0, priority(750)); }, 40,
         70, 40},
        {"a stronger soft equality", [](auto& x, auto&) { return equal(x, 40.0, priority(750)); }, 40, 40,
         40},
        {"a required upper bound below the solution", [](auto& x, auto&) { return atMost(x, 35.0); }, 35, 35,
         10},
        {"a required lower bound above the solution", [](auto& x, auto&) { return atLeast(x, 45.0); }, 45, 70,
         45},
    };
    for (const Bound& bound : bounds) {
        SCOPED_TRACE(bound.name);
        Solver solver;
        // Fixing y at 10 turns x - y <= 30 into x <= 40. The preference at 100 is weaker than
        // every bound in the table, so it puts x at 40 without resisting any of them.
        for (const Constraint& constraint : {equal(y, 10.0), equal(x, 40.0, priority(100))}) {
            ASSERT_FALSE(solver.addConstraint(constraint).has_value());
        }
        ASSERT_FALSE(solver.addConstraint(bound.bound(x, y)).has_value());
        solver.updateVariables();
        EXPECT_NEAR(x.value(), bound.added, tolerance);
        // 500 lies between the soft bounds' priorities: bounds at 750 hold against the edit, while
        // the one at 250 gives way and lets x reach 70.
        ASSERT_FALSE(solver.addEditVariable(x, priority(500)).has_value());
        // Both suggestions go to the same solver, so a bound that stopped x at 40 on the way up
        // must also let go when x is pulled down to 10.
        for (auto [suggested, expected] :
             {std::pair{70.0, bound.pushedUp}, std::pair{10.0, bound.pushedDown}}) {
            ASSERT_FALSE(solver.suggestValue(x, suggested).has_value());
            solver.updateVariables();
            EXPECT_NEAR(x.value(), expected, tolerance) << "suggested " << suggested;
        }
    }
}

TEST_F(SolverTest, RemovingAConstraintRestoresThePreviousSolution) {
    // x takes its preferred 30, y gets the remaining 70, and z >= y lifts z to 70 against its very
    // weak pull to 0.
    add({equal(x + y, 100.0), equal(x, 30.0, priority(250)), atLeast(z, y, priority(500)),
         equal(z, 0.0, priority(1))});
    std::vector<double> before = solution();
    ASSERT_THAT(before,
                ::testing::Pointwise(::testing::DoubleNear(tolerance), std::vector<double>{30, 70, 70}));

    // These changes lead to (80, 20, 20), (90, 10, 10) and (50, 50, 50). In the last, z = x and z
    // >= y at 500 together push x up to 50, past its preference at 250.
    for (const Constraint& change : {equal(x, 80.0, priority(750)), atMost(y, 10.0), equal(z, x)}) {
        add(change);
        // Makes sure the change had an effect; otherwise finding the old solution after removal
        // would prove nothing.
        ASSERT_THAT(solution(),
                    ::testing::Not(::testing::Pointwise(::testing::DoubleNear(tolerance), before)));
        ASSERT_FALSE(solver.removeConstraint(change).has_value());
        EXPECT_THAT(solution(), ::testing::Pointwise(::testing::DoubleNear(tolerance), before));
    }
}

TEST_F(SolverTest, ARedundantRequiredEqualityHoldsOnceItsTwinIsRemoved) {
    Variable& left = x;
    Variable& width = y;
    Variable& right = z;
    // Named so the same constraint can be removed later. The list below holds a copy, and removal
    // through this original still finds it.
    Constraint twin = equal(width, 100.0);
    // right = 100 is redundant when added, since left = 0 and width = 100 already imply it. It
    // still has to be kept as a constraint of its own.
    add({equal(left, 0.0), twin, equal(right, left + width), equal(right, 100.0),
         equal(width, 50.0, priority(750))});
    ASSERT_THAT(solution(),
                ::testing::Pointwise(::testing::DoubleNear(tolerance), std::vector<double>{0, 100, 100}));

    // With the twin gone, right = 100 and left = 0 still force width to 100. Had the redundant
    // equality been dropped on adding, width would fall to its preferred 50.
    ASSERT_FALSE(solver.removeConstraint(twin).has_value());
    EXPECT_THAT(solution(),
                ::testing::Pointwise(::testing::DoubleNear(tolerance), std::vector<double>{0, 100, 100}));
}

// Removing its last constraint must not make a variable unusable: x is first pinned and released,
// then solved again as 41 + 1.
TEST_F(SolverTest, VariablesComeBackAfterAllTheirConstraintsWereRemoved) {
    Constraint pin = equal(x, 5.0);
    add(pin);
    ASSERT_FALSE(solver.removeConstraint(pin).has_value());
    add(equal(x, y + 1.0));
    add(equal(y, 41.0));
    EXPECT_NEAR(solution()[0], 42.0, tolerance);
}

TEST_F(SolverTest, EditVariablesFollowSuggestionsWithinRequiredBounds) {
    add({atLeast(x, 0.0), atMost(x, 100.0), equal(y, x + 10.0), equal(x, 5.0, priority(250))});
    ASSERT_NEAR(solution()[0], 5.0, tolerance);
    // At 750 the edit outranks the preference for 5, so a starting value other than x's current
    // one would show up as a move.
    ASSERT_FALSE(solver.addEditVariable(x, priority(750)).has_value());
    EXPECT_NEAR(solution()[0], 5.0, tolerance);  // adding the edit moves nothing

    // 150 and -5 are cut off at the bounds 100 and 0 without an error. The final 60 checks that x
    // moves freely again after resting on a bound.
    const std::vector<std::pair<double, double>> suggestions = {{40, 40}, {150, 100}, {-5, 0}, {60, 60}};
    for (auto [suggested, expected] : suggestions) {
        ASSERT_FALSE(solver.suggestValue(x, suggested).has_value());
        std::vector<double> values = solution();
        EXPECT_NEAR(values[0], expected, tolerance) << "suggested " << suggested;
        EXPECT_NEAR(values[1], expected + 10.0, tolerance) << "suggested " << suggested;
    }

    // Without the edit, the preference at 250 decides again and x returns to 5 instead of staying
    // at the last suggestion.
    ASSERT_FALSE(solver.removeEditVariable(x).has_value());
    EXPECT_FALSE(solver.hasEditVariable(x));
    EXPECT_NEAR(solution()[0], 5.0, tolerance);
}

TEST_F(SolverTest, AWeakEditYieldsToStrongerConstraints) {
    add(equal(x, 10.0, priority(500)));
    ASSERT_FALSE(solver.addEditVariable(x, priority(250)).has_value());
    // The suggestion is accepted even though it has no visible effect: a soft edit that loses is
    // not an error.
    ASSERT_FALSE(solver.suggestValue(x, 70.0).has_value());
    EXPECT_NEAR(solution()[0], 10.0, tolerance);
}

TEST_F(SolverTest, ARequiredEditThatCannotHoldIsRefused) {
    add(atMost(x, 50.0));
    // Accepted despite the bound, because the conflict depends on the suggested value: 20 fits
    // under 50 and 80 doesn't.
    ASSERT_FALSE(solver.addEditVariable(x, Strength::required()).has_value());
    ASSERT_FALSE(solver.suggestValue(x, 20.0).has_value());
    auto error = solver.suggestValue(x, 80.0);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SolverError::Kind::unsatisfiableConstraint);
    EXPECT_TRUE(error->variable == x);
    // The refused 80 leaves the previous suggestion of 20 in force.
    EXPECT_NEAR(solution()[0], 20.0, tolerance);
}

TEST_F(SolverTest, ARequiredConstantThatConflictsIsRefusedAndTheOldOneKept) {
    Constraint bound = atMost(x, 100.0);
    // Through x >= y and y >= 50, x can't go below 50. That makes a cap of 20 impossible and a cap
    // of 60 possible.
    add({bound, atLeast(x, y), atLeast(y, 50.0), equal(x, 90.0, priority(250))});
    ASSERT_NEAR(solution()[0], 90.0, tolerance);

    auto error = solver.setConstant(bound, -20.0);  // x <= 20
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, SolverError::Kind::unsatisfiableConstraint);
    EXPECT_TRUE(error->constraint == bound);
    // After a refusal the caller's constraint must still report the old constant, in step with the
    // bound the solver goes on enforcing.
    EXPECT_DOUBLE_EQ(bound.expression().constant(), -100.0);
    EXPECT_NEAR(solution()[0], 90.0, tolerance);

    ASSERT_FALSE(solver.setConstant(bound, -60.0).has_value());  // x <= 60
    EXPECT_DOUBLE_EQ(bound.expression().constant(), -60.0);
    // The new cap of 60 is below the preferred 90, so x moves down to it.
    EXPECT_NEAR(solution()[0], 60.0, tolerance);
}

TEST_F(SolverTest, AConstantChangeBreakingARedundantEqualityIsRefused) {
    Constraint pinned = equal(x, 5.0);
    Constraint sum = equal(x + y, 10.0);
    add({pinned, equal(y, 5.0), sum});
    // Lowering the constant by 1 asks for x = 6, then for x + y = 11. Either contradicts the other
    // two equalities, and the second attempt also relies on the first having been undone
    // completely.
    for (const Constraint& changed : {pinned, sum}) {
        auto error = solver.setConstant(changed, changed.expression().constant() - 1.0);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->constraint == changed);
        EXPECT_THAT(solution(),
                    ::testing::Pointwise(::testing::DoubleNear(tolerance), std::vector<double>{5, 5, 0}));
    }
}

TEST_F(SolverTest, MisuseIsReportedWithItsKind) {
    Constraint added = equal(x, 1.0);
    Constraint stranger = equal(y, 1.0);
    add(added);
    ASSERT_FALSE(solver.addEditVariable(z, priority(750)).has_value());

    // The calls run from top to bottom while the list is being built, all against the same solver,
    // so each one also meets whatever state the earlier misuse left behind.
    const std::vector<std::pair<std::optional<SolverError>, SolverError::Kind>> outcomes = {
        {solver.addConstraint(added), SolverError::Kind::duplicateConstraint},
        {solver.removeConstraint(stranger), SolverError::Kind::unknownConstraint},
        {solver.setConstant(stranger, 2.0), SolverError::Kind::unknownConstraint},
        {solver.addEditVariable(z, priority(250)), SolverError::Kind::duplicateEditVariable},
        {solver.removeEditVariable(y), SolverError::Kind::unknownEditVariable},
        {solver.suggestValue(y, 3.0), SolverError::Kind::unknownEditVariable},
    };
    for (const auto& [error, kind] : outcomes) {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, kind);
    }
    // None of the failed calls may disturb the one valid constraint, x = 1.
    EXPECT_NEAR(solution()[0], 1.0, tolerance);
}

// Priorities are limited to the range 1 to 1000. NaN ends up at the low end, so an invalid number
// can't turn a constraint into a required one.
TEST(StrengthTest, PrioritiesAreClampedAndOnlyTheTopOneIsRequired) {
    const std::vector<std::pair<float, float>> priorities = {
        {-5.0F, 1.0F},      {0.0F, 1.0F},
        {1.0F, 1.0F},       {250.0F, 250.0F},
        {999.0F, 999.0F},   {1000.0F, 1000.0F},
        {2000.0F, 1000.0F}, {std::numeric_limits<float>::quiet_NaN(), 1.0F},
    };
    for (auto [given, expected] : priorities) {
        Strength strength = strengthForPriority(given);
        EXPECT_EQ(strength.priority(), expected) << given;
        // Exact comparison works here because the expected priorities are whole numbers that a
        // float represents exactly; 999 must still count as soft.
        EXPECT_EQ(strength.isRequired(), expected == 1000.0F) << given;
    }
}

}  // namespace
}  // namespace vyn
