/*
 * Puts the solver through random call sequences and judges it against independent answers. One
 * test compares an incrementally changed system with an empty solver given the same constraints,
 * and its refusals with the exact feasibility check; a second tries that check on small systems
 * with known answers; the rest drive a checking wrapper that counts broken constraints and wrong
 * verdicts. Solvers write results into the variables they share, so values have to be read before
 * another solver updates them. Each random case is built from its seed, so a failing one can be
 * run again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "CheckedSolver.hpp"
#include "ExactFeasibility.hpp"
#include "cassowary/Solver.hpp"

namespace vyn {
namespace {

using Relation = Constraint::Relation;

constexpr double kRemovalTolerance = 1.0e-6;
constexpr int variableCount = 4;
// Soft constraints take priorities 500 to 508, edits 300 and 301, stays 100 to 103. A larger count
// must keep these bands apart, because a shared priority could leave two optima tied.
constexpr int constraintCount = 9;

// The value is the last suggestion, or where the variable stood when the edit was added; the fresh
// solve uses it as the edit's target.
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
        // Stays go in first and are soft, so every variable has a preferred value from the start
        // and none of them may be refused.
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
            // Erasing moves the next constraint into slot i, so i advances only when nothing was
            // removed. The handle is saved before the erase, because the removed ones are added
            // back later.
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
        // Whole constants and coefficients of ±1 keep the oracle's fractions small, and with so
        // few constants equalities often repeat or contradict each other.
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
        // Accepted exactly when the required constraints already there can all hold with it.
        std::vector<Constraint> required = {constraint};
        // Stays and edits are soft here and cannot make a required constraint infeasible, so only
        // required constraints join the list. With v0 - v1 = 0 held, a required v0 - v1 = 50 must
        // be refused.
        std::copy_if(active_.begin(), active_.end(), std::back_inserter(required),
                     [](const Constraint& held) { return held.strength().isRequired(); });
        // A soft constraint must always get in, and the oracle is not asked about it, as it would
        // treat it as required.
        EXPECT_EQ(accepted, !constraint.strength().isRequired() || isFeasibleExactly(required));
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
                // The caller passes edits_[1], so edits_[0] is the one still in the solver and
                // able to take a suggestion.
                edits_[0].value = pick(-80, 160);
                ASSERT_FALSE(solver_.suggestValue(edits_[0].variable, edits_[0].value).has_value());
                expectFreshSolution();
                break;
            case 1:
                if (!active_.empty()) {
                    // Copied before pop_back destroys the element, since the same constraint goes
                    // back in afterwards.
                    Constraint constraint = active_.back();
                    ASSERT_FALSE(solver_.removeConstraint(constraint).has_value());
                    active_.pop_back();
                    expectFreshSolution();
                    addAndCheck(constraint);
                }
                break;
            default:
                // A priority of 60 puts the edit below its variable's stay, and still ties with
                // nothing else.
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
            // An edit that is out for the moment has no say in the solver under test, so it is
            // left out here as well. An edit that is in becomes a plain equality at its value and
            // strength.
            if (solver_.hasEditVariable(edit.variable)) {
                Constraint suggestion(edit.variable, Relation::equal, edit.value, edit.strength);
                ASSERT_FALSE(fresh.addConstraint(suggestion).has_value());
            }
        }
    }

    void expectFreshSolution() {
        // This has to come first: the update writes the tested solver's values into the shared
        // variables, and the required constraints are then checked at those values. Solving afresh
        // any earlier would put the other solver's values under that check.
        std::vector<double> incremental = values(solver_);
        for (const Constraint& constraint : active_) {
            if (constraint.strength().isRequired()) {
                EXPECT_TRUE(CheckedSolver::holdsAtValues(constraint)) << "a required constraint is broken";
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

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
    Solver solver_;
    std::vector<Variable> variables_;
    std::vector<Constraint> stays_;
    std::vector<Constraint> pool_;
    // Accepted constraints still in the solver, in the order they were added; a refused one stays
    // in pool_ only.
    std::vector<Constraint> active_;
    std::vector<Edit> edits_;
};

TEST(RemoveAndReAddTest, IncrementalChangesMatchAFreshSolveAndKeepEveryRequiredConstraint) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Scenario(seed).run();
        // Fatal assertions leave run() but not this loop, so the first failing seed ends it here.
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

struct FeasibilityCase {
    std::string name;
    // A function instead of a list, so that each case builds its constraints on new variables.
    std::function<std::vector<Constraint>(const Variable& x, const Variable& y)> constraints;
    bool feasible;
};

// The oracle the randomised tests lean on, on systems whose answer is known: negative values, fractions that
// doubles cannot hold, and bounds that meet at a single point or miss by a quarter.
TEST(ExactFeasibilityTest, DecidesSmallSystemsExactly) {
    const auto make = [](const Expression& expression, Relation relation) {
        return Constraint(expression, relation, 0.0);
    };
    const std::vector<FeasibilityCase> cases = {
        {"no constraints", [](auto&, auto&) { return std::vector<Constraint>{}; }, true},
        {"a negative value",
         [&](auto& x, auto&) {
             // x has to lie between -7 and -5, which the simplex reaches only through the negative
             // part of x, as its unknowns are all non-negative.
             return std::vector{make(x + 5.0, Relation::lessThanOrEqual),
                                make(x + 7.0, Relation::greaterThanOrEqual)};
         },
         true},
        {"bounds meeting at a third",
         [&](auto& x, auto&) {
             // The only solution is x = 1/3, which no double can hold but a fraction can.
             return std::vector{make(3.0 * x - 1.0, Relation::lessThanOrEqual),
                                make(3.0 * x - 1.0, Relation::greaterThanOrEqual)};
         },
         true},
        {"bounds missing by a quarter",
         [&](auto& x, auto& y) {
             return std::vector{make(x + y - 2.0, Relation::greaterThanOrEqual),
                                make(x + y - 1.75, Relation::lessThanOrEqual)};
         },
         false},
        {"equalities with one solution",
         [&](auto& x, auto& y) {
             // The first two give x = 0.75 and y = 0.25, so 4x = 3 agrees. The next case asks for
             // 4x = 3.25, or x = 0.8125, and so has no solution.
             return std::vector{make(x + y - 1.0, Relation::equal), make(x - y - 0.5, Relation::equal),
                                make(4.0 * x - 3.0, Relation::equal)};
         },
         true},
        {"equalities one quarter apart",
         [&](auto& x, auto& y) {
             return std::vector{make(x + y - 1.0, Relation::equal), make(x - y - 0.5, Relation::equal),
                                make(4.0 * x - 3.25, Relation::equal)};
         },
         false},
        {"a triangle of bounds that close",
         [&](auto& x, auto& y) {
             // x and y are at least 1 each, so their sum is at least 2 and cannot be 1.75 or less.
             // No two of the three conflict, so all must be weighed together.
             return std::vector{make(x - 1.0, Relation::greaterThanOrEqual),
                                make(y - 1.0, Relation::greaterThanOrEqual),
                                make(x + y - 1.75, Relation::lessThanOrEqual)};
         },
         false},
    };
    for (const FeasibilityCase& example : cases) {
        EXPECT_EQ(isFeasibleExactly(example.constraints(Variable("x"), Variable("y"))), example.feasible)
            << example.name;
    }
}

// Random calls in the order a layout pass may make them, each followed by reading the values: required and
// soft constraints added, removed and given new constants, edit variables added between required
// constraints, soft constraints added after an edit, edits removed and added back straight away or later, and
// suggestions, some of them to required edits. Coefficients and constants are multiples of a quarter, so that
// the exact oracle stays small.
class RandomCalls {
public:
    RandomCalls(unsigned seed, int maxVariables, int maxCalls) : random_(seed) {
        int variableCount = pick(2, maxVariables);
        for (int i = 0; i < variableCount; ++i) {
            variables_.emplace_back("x" + std::to_string(i));
        }
        // Between a third of the maximum and all of it: 10 to 30 calls for a maximum of 30.
        calls_ = pick(maxCalls / 3, maxCalls);
    }

    void run(CheckedSolver& solver) {
        for (int call = 0; call < calls_; ++call) {
            // The limits below are cumulative, out of 100: 35 required constraints, 15 soft ones,
            // 12 new edits, 12 suggestions, 8 edit removals, 8 constraint removals and 10 constant
            // changes. A call with nothing to act on does nothing but still counts.
            int kind = pick(0, 99);
            if (kind < 35) {
                solver.add(randomConstraint(Strength::required()));
            } else if (kind < 50) {
                solver.add(randomConstraint(randomStrength()));
            } else if (kind < 62) {
                addEdit(solver);
            } else if (kind < 74) {
                suggest(solver);
            } else if (kind < 82) {
                removeEdit(solver);
            } else if (kind < 90) {
                if (const Constraint* held = pickHeld(solver)) {
                    solver.remove(*held);
                }
            } else if (const Constraint* held = pickHeld(solver)) {
                solver.setConstant(*held, randomConstant());
            }
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    double randomConstant() { return pick(-120, 120) / 4.0; }

    Strength randomStrength() {
        static constexpr float priorities[] = {250.0F, 500.0F, 750.0F, 999.0F};
        // One draw in five takes any whole priority from 1 to 999; the others share four values,
        // so equal priorities are common. Optima may then tie, so this test judges required
        // constraints and refusals, not the values that soft ones lead to.
        return strengthForPriority(pick(0, 4) == 0 ? static_cast<float>(pick(1, 999))
                                                   : priorities[pick(0, 3)]);
    }

    // Now and then a required edit, which holds its variable where suggested or refuses the suggestion. It
    // takes a suggestion straight away, and goes where none is taken (see `CheckedSolver::addEdit`).
    void addEdit(CheckedSolver& solver, const Variable& variable) {
        // One edit in eight is required and is removed again when its first suggestion is refused;
        // a soft one goes in without a suggestion.
        if (pick(0, 7) != 0) {
            solver.addEdit(variable, randomStrength());
            return;
        }
        solver.addEdit(variable, Strength::required());
        if (!solver.suggest(variable, randomConstant())) {
            solver.removeEdit(variable);
        }
    }

    Constraint randomConstraint(Strength strength) {
        static constexpr double coefficients[] = {0.25, 0.5, 1.0, 1.0, 1.75, 2.0, 3.0};
        Expression expression(randomConstant());
        int terms = pick(1, 3);
        for (int i = 0; i < terms; ++i) {
            // A variable may be drawn twice, and then its coefficients add up or cancel, which can
            // leave a constraint on no variable at all.
            double coefficient = coefficients[pick(0, 6)] * (pick(0, 1) == 0 ? 1.0 : -1.0);
            expression +=
                Expression(variables_[pick(0, static_cast<int>(variables_.size()) - 1)], coefficient);
        }
        static constexpr Relation relations[] = {Relation::equal, Relation::lessThanOrEqual,
                                                 Relation::greaterThanOrEqual};
        return Constraint(expression, relations[pick(0, 2)], 0.0, strength);
    }

    void addEdit(CheckedSolver& solver) {
        const Variable& variable = variables_[pick(0, static_cast<int>(variables_.size()) - 1)];
        std::vector<Variable> edited = solver.edited();
        if (std::find(edited.begin(), edited.end(), variable) == edited.end()) {
            addEdit(solver, variable);
        }
    }

    void suggest(CheckedSolver& solver) {
        std::vector<Variable> edited = solver.edited();
        if (!edited.empty()) {
            // The verdict is dropped here: a required edit whose later suggestion is refused is
            // not removed for it, unlike the first suggestion in addEdit.
            solver.suggest(edited[pick(0, static_cast<int>(edited.size()) - 1)], randomConstant());
        }
    }

    // Half the time the edit comes straight back, at a strength drawn again.
    void removeEdit(CheckedSolver& solver) {
        std::vector<Variable> edited = solver.edited();
        if (edited.empty()) {
            return;
        }
        Variable variable = edited[pick(0, static_cast<int>(edited.size()) - 1)];
        solver.removeEdit(variable);
        if (pick(0, 1) == 0) {
            addEdit(solver, variable);
        }
    }

    const Constraint* pickHeld(const CheckedSolver& solver) {
        if (solver.held().empty()) {
            return nullptr;
        }
        // The pointer leads into the solver's own list, so it has to be used before a call changes
        // that list. An empty list gives null, and the caller then makes no call.
        return &solver.held()[pick(0, static_cast<int>(solver.held().size()) - 1)];
    }

    std::mt19937 random_;
    std::vector<Variable> variables_;
    int calls_ = 0;
};

struct RandomCallsShape {
    std::string name;
    int maxVariables;
    int maxCalls;
    unsigned firstSeed;
    unsigned cases;
};

// Counts the cases that fail each way, so that a regression shows how widespread it is, and shows the first
// failing case's calls.
TEST(RandomCallsTest, EveryRequiredConstraintHoldsAndOnlyUnsatisfiableOnesAreRefused) {
    // The two seed ranges, 1 to 2000 and 100001 to 100400, do not overlap. The maxima shape the
    // first draws, so a seed repeats its calls only together with its own shape.
    const std::vector<RandomCallsShape> shapes = {
        {"small systems", 5, 30, 1, 2000},
        {"larger systems", 8, 60, 100001, 400},
    };
    for (const RandomCallsShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        int broken = 0;
        int refusedSatisfiable = 0;
        int acceptedUnsatisfiable = 0;
        std::string firstFailure;
        for (unsigned seed = shape.firstSeed; seed < shape.firstSeed + shape.cases; ++seed) {
            CheckedSolver solver;
            RandomCalls(seed, shape.maxVariables, shape.maxCalls).run(solver);
            // Each case counts once for each kind of failure, however often it fails within the
            // case.
            broken += solver.broken().count > 0 ? 1 : 0;
            refusedSatisfiable += solver.refusedSatisfiable().count > 0 ? 1 : 0;
            acceptedUnsatisfiable += solver.acceptedUnsatisfiable().count > 0 ? 1 : 0;
            if (solver.failed() && firstFailure.empty()) {
                firstFailure = "seed " + std::to_string(seed) + ":\n" + solver.report();
            }
        }
        EXPECT_EQ(broken, 0) << "cases breaking a required constraint";
        EXPECT_EQ(refusedSatisfiable, 0) << "cases refusing a satisfiable required constraint";
        EXPECT_EQ(acceptedUnsatisfiable, 0) << "cases accepting an unsatisfiable required constraint";
        EXPECT_TRUE(firstFailure.empty()) << firstFailure;
    }
}

struct KnownCalls {
    std::string name;
    std::function<void(CheckedSolver& solver, const std::vector<Variable>& x)> calls;
};

TEST(RandomCallsTest, CallsThatOnceBrokeTheSolverAreJudgedRight) {
    const auto required = [](const Expression& expression, Relation relation) {
        return Constraint(expression, relation, 0.0);
    };
    const std::vector<KnownCalls> cases = {
        {"an edit between two required bounds",
         [&](CheckedSolver& solver, const std::vector<Variable>& x) {
             // x1 first, so that it is the older variable of the row.
             solver.add(required(-x[1] + 3.0 * x[0] + 20.0, Relation::lessThanOrEqual));
             solver.addEdit(x[0], strengthForPriority(250));
             // Both bounds can hold, for instance at x1 = -5.5 and x0 = -8.5, so this one must be
             // accepted whatever the edit wants.
             solver.add(required(-2.0 * x[1] - 11.0, Relation::lessThanOrEqual));
         }},
        {"an edit between two contradicting bounds",
         [&](CheckedSolver& solver, const std::vector<Variable>& x) {
             solver.add(required(3.0 * x[0] + x[1] - 3.0, Relation::greaterThanOrEqual));
             solver.addEdit(x[1], strengthForPriority(750));
             // 3 x0 + x1 cannot be at least 3 and at most 0, so a refusal is the right verdict.
             // The soft edit in between changes nothing about it.
             solver.add(required(3.0 * x[0] + x[1], Relation::lessThanOrEqual));
         }},
        {"a required equality on an edited variable that the others allow",
         [&](CheckedSolver& solver, const std::vector<Variable>& x) {
             solver.add(required(-2.0 * x[3] - x[2] + 12.0, Relation::equal));
             solver.add(required(3.0 * x[0] - 3.0 * x[1], Relation::equal));
             solver.add(required(x[2] + x[1] + 20.0, Relation::lessThanOrEqual));
             solver.addEdit(x[0], strengthForPriority(250));
             // x0 = 5.5 forces x1 = 5.5, so x2 is at most -25.5, and x3 = (12 - x2) / 2 is free to
             // follow, with 18.75 at that limit. Accepting is right.
             solver.add(required(-2.0 * x[0] + 11.0, Relation::equal));
         }},
        {"a required edit let go and taken back as a soft one",
         [&](CheckedSolver& solver, const std::vector<Variable>& x) {
             solver.addEdit(x[0], Strength::required());
             solver.suggest(x[0], 1.0);
             solver.add(Constraint(x[0] + 10.0, Relation::lessThanOrEqual, 0.0, strengthForPriority(100)));
             solver.removeEdit(x[0]);
             solver.addEdit(x[0], strengthForPriority(250));
             // Once the required edit is gone, nothing required holds x0 at 1, so x0 = 5 has to be
             // accepted over the soft bound and the soft edit.
             solver.add(required(x[0] - 5.0, Relation::equal));
         }},
        {"a soft equality after an edit",
         [&](CheckedSolver& solver, const std::vector<Variable>& x) {
             solver.add(required(1.75 * x[1] + 1.75 * x[2] + 30.5, Relation::lessThanOrEqual));
             solver.addEdit(x[2], strengthForPriority(750));
             // The required bound keeps x1 + x2 at or below about -17.43, so x1 at 7 needs x2 at
             // about -24.43 or less. The edit and this equality have equal priorities, and
             // whichever gives way, the bound must still hold.
             solver.add(Constraint(x[1], Relation::equal, 7.0, strengthForPriority(750)));
         }},
    };
    for (const KnownCalls& known : cases) {
        CheckedSolver solver;
        known.calls(solver, {Variable("x0"), Variable("x1"), Variable("x2"), Variable("x3")});
        EXPECT_FALSE(solver.failed()) << known.name << ":\n" << solver.report();
    }
}

}  // namespace
}  // namespace vyn
