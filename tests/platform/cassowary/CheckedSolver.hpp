#pragma once

#include <string>
#include <vector>

#include "cassowary/Solver.hpp"

namespace vyn {

// A solver whose every call is held to the truth, as a layout pass uses it: values are read after each call,
// every required constraint it holds (a required edit holds its variable at the value last suggested) must
// then hold at them, and it must refuse a required constraint, constant, edit or suggestion exactly when the
// required ones cannot all hold with it (`isFeasibleExactly` decides). Failures
// are counted, not asserted, so that a randomised test can say how many cases fail each way; the first
// call that failed each way is kept with the calls that led to it.
class CheckedSolver {
public:
    struct Failure {
        int count = 0;
        std::string firstAt;  // the call, by its number in the transcript, and what went wrong
    };

    void add(const Constraint& constraint);
    void remove(const Constraint& constraint);
    void setConstant(const Constraint& constraint, double constant);
    // A required edit starts where the solver has put the variable, which the required constraints allow: it
    // must be taken. Its value is then a computed one, which the exact check cannot take, so a suggestion of
    // a binary fraction should follow straight away.
    void addEdit(const Variable& variable, Strength strength);
    void removeEdit(const Variable& variable);
    // Whether the suggestion was taken.
    bool suggest(const Variable& variable, double value);

    const std::vector<Constraint>& held() const { return held_; }
    std::vector<Variable> edited() const;

    // A required constraint broken after a call.
    const Failure& broken() const { return broken_; }
    // A required constraint, constant, edit or suggestion refused although the required ones can all hold
    // with it.
    const Failure& refusedSatisfiable() const { return refusedSatisfiable_; }
    // One accepted although they cannot.
    const Failure& acceptedUnsatisfiable() const { return acceptedUnsatisfiable_; }
    bool failed() const {
        return broken_.count + refusedSatisfiable_.count + acceptedUnsatisfiable_.count > 0;
    }
    // Every call so far, one per line, then the first failure of each kind.
    std::string report() const;

    static std::string describe(const Constraint& constraint);
    // Whether the constraint holds, within a millionth, at the values its variables were last given.
    static bool holdsAtValues(const Constraint& constraint);

private:
    // An edit variable and the constraint its edit stands for: the variable at the value last suggested.
    struct Edit {
        Variable variable;
        Constraint pin;
    };

    // Whether the required constraints held, with `constraint` in place of `replaced` (or added to them when
    // `replaced` is none of them), can all hold.
    bool requiredHold(const Constraint& constraint, const Constraint* replaced) const;
    // Every constraint held and every edit's pin.
    std::vector<Constraint> heldWithPins() const;
    void judgeRefusal(bool refused, bool satisfiable);
    void record(const std::string& call);
    void checkRequired();
    void fail(Failure& failure, const std::string& what);

    Solver solver_;
    std::vector<Constraint> held_;
    std::vector<Edit> edits_;
    Failure broken_;
    Failure refusedSatisfiable_;
    Failure acceptedUnsatisfiable_;
    std::string transcript_;
    int calls_ = 0;
};

}  // namespace vyn
