#include "cassowary/Solver.hpp"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "cassowary/Tableau.hpp"

namespace vyn {

namespace {

SolverError constraintError(SolverError::Kind kind, const Constraint& constraint) {
    return SolverError{kind, constraint, std::nullopt};
}

SolverError variableError(SolverError::Kind kind, const Variable& variable) {
    return SolverError{kind, std::nullopt, variable};
}

// The marker's coefficient in the constraint's row (see `State::makeRow`): a constant change moves the
// marker by it.
double markerSign(const Constraint& constraint) {
    switch (constraint.relation()) {
        case Constraint::Relation::equal:
            return constraint.strength().isRequired() ? 1.0 : -1.0;
        case Constraint::Relation::lessThanOrEqual:
            return 1.0;
        case Constraint::Relation::greaterThanOrEqual:
            return -1.0;
    }
    return 1.0;
}

}  // namespace

struct Solver::State {
    struct ConstraintEntry {
        Symbol marker;
        Symbol other;
        // The constant the tableau holds, which a solver sharing the constraint may have changed since.
        double constant;
    };
    struct VariableEntry {
        Symbol symbol;
        // Terms naming the variable across the added constraints; the symbol is forgotten at zero.
        std::uint32_t termCount;
    };

    // An edit removed last whose row the tableau still holds (see `Tableau::detachEdit`).
    struct DetachedEdit {
        Variable variable;
        Constraint edit;
        ConstraintEntry entry;
    };

    Tableau tableau;
    std::unordered_map<Constraint, ConstraintEntry> constraints;
    std::unordered_map<Variable, VariableEntry> variables;
    std::unordered_map<Variable, Constraint> edits;
    std::optional<DetachedEdit> detached;

    // Every change but adding the same edit again finishes the removal of a detached edit first.
    void finishDetachedEdit() {
        if (detached) {
            tableau.finishEditRemoval(detached->entry.marker, detached->entry.other);
            release(detached->edit);
            detached.reset();
        }
    }

    // The detached edit of `variable` taken back at `strength`, as an edit that starts from the variable's
    // current value; none where it cannot be. Only a soft edit comes back, and only as a soft one: a soft
    // edit's row holds two errors that let the variable go at a cost, a required one's a dummy that pins it.
    std::optional<Constraint> reattach(const Variable& variable, Strength strength) {
        if (!detached || detached->variable != variable || strength.isRequired() ||
            detached->edit.strength().isRequired() ||
            !tableau.reattachEdit(detached->entry.marker, detached->entry.other, strength.priority())) {
            return std::nullopt;
        }
        double start = tableau.valueOf(variables.at(variable).symbol);
        Constraint edit(variable, Constraint::Relation::equal, start, strength);
        constraints.emplace(edit, ConstraintEntry{detached->entry.marker, detached->entry.other,
                                                  edit.expression().constant()});
        detached.reset();
        return edit;
    }

    Symbol retain(const Variable& variable) {
        auto [entry, inserted] = variables.try_emplace(variable, VariableEntry{Symbol{}, 0});
        if (inserted) {
            entry->second.symbol = tableau.makeSymbol(Symbol::Kind::external);
        }
        ++entry->second.termCount;
        return entry->second.symbol;
    }

    void release(const Constraint& constraint) {
        for (const Term& term : constraint.expression().terms()) {
            if (Row::nearZero(term.coefficient)) {
                continue;
            }
            auto entry = variables.find(term.variable);
            if (--entry->second.termCount == 0) {
                tableau.releaseSymbol(entry->second.symbol);
                variables.erase(entry);
            }
        }
    }

    // The constraint as `row = 0`, with the slack, error or dummy symbols that give it its relation and
    // strength.
    ConstraintEntry makeRow(const Constraint& constraint, Row& row) {
        const Expression& expression = constraint.expression();
        row = Row(expression.constant());
        for (const Term& term : expression.terms()) {
            if (!Row::nearZero(term.coefficient)) {
                tableau.addTerm(row, retain(term.variable), term.coefficient);
            }
        }
        Strength strength = constraint.strength();
        if (constraint.relation() == Constraint::Relation::equal) {
            if (strength.isRequired()) {
                Symbol dummy = tableau.makeSymbol(Symbol::Kind::dummy);
                row.insert(dummy, 1.0);
                return {dummy, {}, expression.constant()};
            }
            // expression = plus - minus, both >= 0 and both costly.
            Symbol plus = tableau.makeSymbol(Symbol::Kind::error);
            Symbol minus = tableau.makeSymbol(Symbol::Kind::error);
            row.insert(plus, -1.0);
            row.insert(minus, 1.0);
            tableau.addError(plus, strength.priority());
            tableau.addError(minus, strength.priority());
            return {plus, minus, expression.constant()};
        }
        // expression <= 0 becomes expression + slack = 0; >= 0 becomes expression - slack = 0. A violation
        // is an error symbol that lets the slack go negative at a cost.
        double sign = constraint.relation() == Constraint::Relation::lessThanOrEqual ? 1.0 : -1.0;
        Symbol slack = tableau.makeSymbol(Symbol::Kind::slack);
        row.insert(slack, sign);
        Symbol error;
        if (!strength.isRequired()) {
            error = tableau.makeSymbol(Symbol::Kind::error);
            row.insert(error, -sign);
            tableau.addError(error, strength.priority());
        }
        return {slack, error, expression.constant()};
    }

    // Adds a constraint not added yet; with `defining`, a basic symbol, as its new row where it can be (see
    // `Tableau::addRowDefining`). False when it contradicts the required constraints.
    bool add(const Constraint& constraint, Symbol defining) {
        Row row;
        ConstraintEntry entry = makeRow(constraint, row);
        bool added = (defining.isValid() && tableau.addRowDefining(row, defining)) ||
                     tableau.addRow(std::move(row), entry.marker, entry.other);
        if (!added) {
            release(constraint);
            for (Symbol symbol : {entry.marker, entry.other}) {
                if (symbol.isValid()) {
                    tableau.releaseSymbol(symbol);
                }
            }
            return false;
        }
        constraints.emplace(constraint, entry);
        return true;
    }

    // The variable's symbol while the tableau has a row for it, or an invalid one.
    Symbol basicSymbol(const Variable& variable) const {
        auto entry = variables.find(variable);
        if (entry == variables.end() || !tableau.isBasic(entry->second.symbol)) {
            return {};
        }
        return entry->second.symbol;
    }
};

Solver::Solver() : state_(std::make_unique<State>()) {}

Solver::~Solver() = default;

std::optional<SolverError> Solver::addConstraint(const Constraint& constraint) {
    state_->finishDetachedEdit();
    if (hasConstraint(constraint)) {
        return constraintError(SolverError::Kind::duplicateConstraint, constraint);
    }
    if (!state_->add(constraint, Symbol())) {
        return constraintError(SolverError::Kind::unsatisfiableConstraint, constraint);
    }
    return std::nullopt;
}

std::optional<SolverError> Solver::removeConstraint(const Constraint& constraint) {
    state_->finishDetachedEdit();
    auto entry = state_->constraints.find(constraint);
    if (entry == state_->constraints.end()) {
        return constraintError(SolverError::Kind::unknownConstraint, constraint);
    }
    state_->tableau.removeRow(entry->second.marker, entry->second.other, constraint.strength().priority());
    state_->constraints.erase(entry);
    state_->release(constraint);
    return std::nullopt;
}

bool Solver::hasConstraint(const Constraint& constraint) const {
    return state_->constraints.contains(constraint);
}

std::optional<SolverError> Solver::setConstant(const Constraint& constraint, double constant) {
    state_->finishDetachedEdit();
    auto entry = state_->constraints.find(constraint);
    if (entry == state_->constraints.end()) {
        return constraintError(SolverError::Kind::unknownConstraint, constraint);
    }
    double change = constant - entry->second.constant;
    if (change == 0.0) {
        return std::nullopt;
    }
    if (!state_->tableau.shiftConstant(entry->second.marker, markerSign(constraint) * change)) {
        return constraintError(SolverError::Kind::unsatisfiableConstraint, constraint);
    }
    entry->second.constant = constant;
    Constraint(constraint).setConstant(constant);
    return std::nullopt;
}

std::optional<SolverError> Solver::addEditVariable(const Variable& variable, Strength strength) {
    if (hasEditVariable(variable)) {
        return variableError(SolverError::Kind::duplicateEditVariable, variable);
    }
    std::optional<Constraint> edit = state_->reattach(variable, strength);
    state_->finishDetachedEdit();
    if (!edit) {
        // Where other constraints define the variable, the edit goes in at the value they give it, as its
        // new row, and then moves to the variable's value like a suggestion.
        Symbol defining = state_->basicSymbol(variable);
        double start = defining.isValid() ? state_->tableau.valueOf(defining) : variable.value();
        edit = Constraint(variable, Constraint::Relation::equal, start, strength);
        if (!state_->add(*edit, defining)) {
            return SolverError{SolverError::Kind::unsatisfiableConstraint, *edit, variable};
        }
    }
    state_->edits.emplace(variable, *edit);
    if (auto error = suggestValue(variable, variable.value())) {
        (void)removeEditVariable(variable);
        return error;
    }
    return std::nullopt;
}

std::optional<SolverError> Solver::removeEditVariable(const Variable& variable) {
    state_->finishDetachedEdit();
    auto edit = state_->edits.find(variable);
    if (edit == state_->edits.end()) {
        return variableError(SolverError::Kind::unknownEditVariable, variable);
    }
    auto entry = state_->constraints.find(edit->second);
    State::DetachedEdit removed{variable, entry->first, entry->second};
    state_->constraints.erase(entry);
    state_->edits.erase(edit);
    if (state_->tableau.detachEdit(removed.entry.marker, removed.entry.other,
                                   removed.edit.strength().priority())) {
        state_->detached = std::move(removed);
    } else {
        state_->release(removed.edit);
    }
    return std::nullopt;
}

bool Solver::hasEditVariable(const Variable& variable) const {
    return state_->edits.contains(variable);
}

std::optional<SolverError> Solver::suggestValue(const Variable& variable, double value) {
    auto edit = state_->edits.find(variable);
    if (edit == state_->edits.end()) {
        return variableError(SolverError::Kind::unknownEditVariable, variable);
    }
    // The edit constraint reads `variable - value = 0`.
    if (auto error = setConstant(edit->second, -value)) {
        error->variable = variable;
        return error;
    }
    return std::nullopt;
}

void Solver::updateVariables() {
    for (auto& [variable, entry] : state_->variables) {
        Variable(variable).setValue(state_->tableau.valueOf(entry.symbol));
    }
}

}  // namespace vyn
