#pragma once

#include <optional>

#include "cassowary/Constraint.hpp"
#include "cassowary/Variable.hpp"

namespace vyn {

// Why a solver call was refused. The solver is unchanged by a refused call.
struct SolverError {
    enum class Kind {
        // A required constraint (or a required constant) contradicts the required constraints already added.
        unsatisfiableConstraint,
        duplicateConstraint,
        unknownConstraint,
        duplicateEditVariable,
        unknownEditVariable,
    };

    Kind kind;
    // The constraint refused, when the call was about one (for an edit variable: its edit constraint).
    std::optional<Constraint> constraint;
    // The edit variable, when the call was about one.
    std::optional<Variable> variable;
};

}  // namespace vyn
