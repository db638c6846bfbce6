/*
 * Wraps each change to the solver in the same steps: record() writes it to the transcript, the
 * solver gets it, the copy kept in held_ and edits_ follows if it was accepted, and the outcome is
 * judged. Judging relies on that copy and on an exact feasibility check, not on what the solver
 * reports about itself. Each change ends in checkRequired(), which also refreshes the variables'
 * values for the next call.
 */
#include "CheckedSolver.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ExactFeasibility.hpp"

namespace vyn {

namespace {

// Leaves room for rounding in the solver's floating-point arithmetic.
constexpr double requiredTolerance = 1.0e-6;

// The constraint with another constant, as a new one.
Constraint withConstant(const Constraint& constraint, double constant) {
    Expression expression = constraint.expression();
    expression.setConstant(constant);
    return Constraint(expression, constraint.relation(), 0.0, constraint.strength());
}

}  // namespace

// Writes the expression compared with zero, for example "2*x - y - 8 <= 0 at 750". Coefficients of
// 1 and -1 show only their sign, and a required constraint shows no priority.
std::string CheckedSolver::describe(const Constraint& constraint) {
    std::ostringstream text;
    bool first = true;
    for (const Term& term : constraint.expression().terms()) {
        text << (first ? (term.coefficient < 0.0 ? "-" : "") : (term.coefficient < 0.0 ? " - " : " + "));
        if (std::abs(term.coefficient) != 1.0) {
            text << std::abs(term.coefficient) << "*";
        }
        text << term.variable.name();
        first = false;
    }
    double constant = constraint.expression().constant();
    if (constant != 0.0) {
        text << (constant < 0.0 ? " - " : " + ") << std::abs(constant);
    }
    // Indexed by the relation's numeric value, so the order must match the enumeration.
    static constexpr const char* relations[] = {" == 0", " <= 0", " >= 0"};
    text << relations[static_cast<int>(constraint.relation())];
    if (!constraint.strength().isRequired()) {
        text << " at " << constraint.strength().priority();
    }
    return text.str();
}

bool CheckedSolver::holdsAtValues(const Constraint& constraint) {
    // The expression is compared with zero: for x - 10 >= 0 and x at 9.9999995 it is -0.0000005,
    // which still counts as holding.
    double value = constraint.expression().constant();
    for (const Term& term : constraint.expression().terms()) {
        value += term.coefficient * term.variable.value();
    }
    switch (constraint.relation()) {
        case Constraint::Relation::equal:
            return std::abs(value) < requiredTolerance;
        case Constraint::Relation::lessThanOrEqual:
            return value < requiredTolerance;
        case Constraint::Relation::greaterThanOrEqual:
            return value > -requiredTolerance;
    }
    return false;
}

std::string CheckedSolver::report() const {
    std::string text = transcript_;
    for (const Failure* failure : {&broken_, &refusedSatisfiable_, &acceptedUnsatisfiable_}) {
        if (failure->count > 0) {
            text += failure->firstAt + "\n";
        }
    }
    return text;
}

void CheckedSolver::add(const Constraint& constraint) {
    record("add " + describe(constraint));
    bool refused = solver_.addConstraint(constraint).has_value();
    if (!refused) {
        held_.push_back(constraint);
    }
    // A constraint that is not required can always be given way to, so refusing one is always a
    // failure. An accepted one is in held_ by now and goes into the check twice, which does not
    // change the answer.
    judgeRefusal(refused, !constraint.strength().isRequired() || requiredHold(constraint, nullptr));
}

void CheckedSolver::remove(const Constraint& constraint) {
    record("remove " + describe(constraint));
    (void)solver_.removeConstraint(constraint);
    std::erase(held_, constraint);
    // Taking a constraint away cannot make the others unsatisfiable, so there is no refusal to
    // judge, only the new values.
    checkRequired();
}

void CheckedSolver::setConstant(const Constraint& constraint, double constant) {
    std::ostringstream call;
    call << "set the constant of " << describe(constraint) << " to " << constant;
    record(call.str());
    // Decided before the solver changes anything. The old form is left out, as going from x == 5
    // to x == 7 would otherwise contradict itself.
    bool satisfiable =
        !constraint.strength().isRequired() || requiredHold(withConstant(constraint, constant), &constraint);
    judgeRefusal(solver_.setConstant(constraint, constant).has_value(), satisfiable);
}

std::vector<Variable> CheckedSolver::edited() const {
    std::vector<Variable> variables;
    for (const Edit& edit : edits_) {
        variables.push_back(edit.variable);
    }
    return variables;
}

void CheckedSolver::addEdit(const Variable& variable, Strength strength) {
    std::ostringstream call;
    call << "edit " << variable.name() << " at " << strength.priority();
    record(call.str());
    bool refused = solver_.addEditVariable(variable, strength).has_value();
    if (!refused) {
        // Until the first suggestion the pin stands at the value read after the previous call.
        edits_.push_back(
            Edit{variable, Constraint(variable, Constraint::Relation::equal, variable.value(), strength)});
    }
    judgeRefusal(refused, true);
}

void CheckedSolver::removeEdit(const Variable& variable) {
    record("stop editing " + variable.name());
    (void)solver_.removeEditVariable(variable);
    std::erase_if(edits_, [&](const Edit& edit) { return edit.variable == variable; });
    checkRequired();
}

bool CheckedSolver::suggest(const Variable& variable, double value) {
    std::ostringstream call;
    call << "suggest " << variable.name() << " = " << value;
    record(call.str());
    // The variable must already be under edit, because its pin is read from the entry found here.
    auto edit = std::find_if(edits_.begin(), edits_.end(),
                             [&](const Edit& held) { return held.variable == variable; });
    Constraint pin(variable, Constraint::Relation::equal, value, edit->pin.strength());
    // The new pin takes the place of the old one; together, two different values for one variable
    // could never hold.
    bool satisfiable = !pin.strength().isRequired() || requiredHold(pin, &edit->pin);
    bool refused = solver_.suggestValue(variable, value).has_value();
    if (!refused) {
        // A refused suggestion leaves the previous pin in force, and later checks go on using it.
        edit->pin = pin;
    }
    judgeRefusal(refused, satisfiable);
    return !refused;
}

std::vector<Constraint> CheckedSolver::heldWithPins() const {
    std::vector<Constraint> constraints = held_;
    for (const Edit& edit : edits_) {
        constraints.push_back(edit.pin);
    }
    return constraints;
}

bool CheckedSolver::requiredHold(const Constraint& constraint, const Constraint* replaced) const {
    std::vector<Constraint> required = {constraint};
    for (const Constraint& other : heldWithPins()) {
        if (other.strength().isRequired() && (replaced == nullptr || !(other == *replaced))) {
            required.push_back(other);
        }
    }
    return isFeasibleExactly(required);
}

void CheckedSolver::judgeRefusal(bool refused, bool satisfiable) {
    if (refused && satisfiable) {
        fail(refusedSatisfiable_, "refused although satisfiable");
    } else if (!refused && !satisfiable) {
        fail(acceptedUnsatisfiable_, "accepted although unsatisfiable");
    }
    // Runs after a refusal too, so a refused call that disturbed the constraints already held is
    // noticed.
    checkRequired();
}

void CheckedSolver::record(const std::string& call) {
    // Raised before the call is made, so that a failure found during it carries the number shown
    // in the transcript.
    ++calls_;
    transcript_ += std::to_string(calls_) + ": " + call + "\n";
}

void CheckedSolver::checkRequired() {
    // Without this the variables would still have their values from before the call.
    solver_.updateVariables();
    for (const Constraint& constraint : heldWithPins()) {
        if (constraint.strength().isRequired() && !holdsAtValues(constraint)) {
            fail(broken_, "breaks " + describe(constraint));
            // Stops at the first broken constraint, so one call adds at most one to the count.
            return;
        }
    }
}

void CheckedSolver::fail(Failure& failure, const std::string& what) {
    // Later failures of the same kind only raise the count; the first description is kept.
    if (failure.count++ == 0) {
        failure.firstAt = "call " + std::to_string(calls_) + " " + what;
    }
}

}  // namespace vyn
