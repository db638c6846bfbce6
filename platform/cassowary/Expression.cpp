/*
 * Combines linear expressions in place by appending terms, never merging them: x + x keeps two
 * terms of coefficient 1, and x - x keeps 1 and -1, for the solver to add up.
 */
#include "cassowary/Expression.hpp"

namespace vyn {

Expression& Expression::operator+=(const Expression& other) {
    terms_.insert(terms_.end(), other.terms_.begin(), other.terms_.end());
    constant_ += other.constant_;
    return *this;
}

Expression& Expression::operator-=(const Expression& other) {
    for (const Term& term : other.terms_) {
        terms_.push_back(Term{term.variable, -term.coefficient});
    }
    constant_ -= other.constant_;
    return *this;
}

Expression& Expression::operator*=(double factor) {
    for (Term& term : terms_) {
        term.coefficient *= factor;
    }
    constant_ *= factor;
    return *this;
}

}  // namespace vyn
