#pragma once

#include <memory>
#include <optional>

#include "cassowary/Constraint.hpp"
#include "cassowary/SolverError.hpp"
#include "cassowary/Strength.hpp"
#include "cassowary/Variable.hpp"

namespace vyn {

// An incremental solver for linear equalities and inequalities held at strengths (the Cassowary algorithm:
// a simplex tableau kept at its optimum and updated in place). Required constraints always hold; the others
// are satisfied as well as they can be, a higher priority first (see `Strength`).
//
// Every call leaves the solver consistent: a refused call returns an error value and changes nothing.
// Constants of added constraints and edit variables change without rebuilding the tableau. Variable values
// are written only by `updateVariables`. The solver keeps copies of the handles it is given. Main thread
// only.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Fails with duplicateConstraint, or with unsatisfiableConstraint for a required constraint that
    // contradicts the required ones already added (it is then not added).
    [[nodiscard]] std::optional<SolverError> addConstraint(const Constraint& constraint);
    // Fails with unknownConstraint.
    [[nodiscard]] std::optional<SolverError> removeConstraint(const Constraint& constraint);
    bool hasConstraint(const Constraint& constraint) const;
    // Replaces the constant of the constraint's expression (lhs - rhs). Fails with unknownConstraint, or with
    // unsatisfiableConstraint when a required constraint's new constant contradicts the other required
    // constraints (the old constant then stays).
    [[nodiscard]] std::optional<SolverError> setConstant(const Constraint& constraint, double constant);

    // Makes `variable` suggestible at `strength`, starting from its current value. Fails with
    // duplicateEditVariable, or unsatisfiableConstraint for a required edit that cannot hold.
    [[nodiscard]] std::optional<SolverError> addEditVariable(const Variable& variable, Strength strength);
    // Fails with unknownEditVariable.
    [[nodiscard]] std::optional<SolverError> removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const;
    // Asks for `variable` to be `value` at its edit strength. Fails with unknownEditVariable, or
    // unsatisfiableConstraint for a required edit that cannot take the value.
    [[nodiscard]] std::optional<SolverError> suggestValue(const Variable& variable, double value);

    // Writes the current solution into every variable of the added constraints.
    void updateVariables();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vyn
