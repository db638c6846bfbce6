#pragma once

#include <vector>

#include "cassowary/Term.hpp"
#include "cassowary/Variable.hpp"

namespace vyn {

// A linear expression: constant + Σ coefficient × variable. A variable may appear in several terms; the
// solver adds them up. Numbers and variables convert implicitly so that constraints read as written:
// `left + 8.0`, `2.0 * width - height`.
class Expression {
public:
    Expression(double constant = 0.0) : constant_(constant) {}      // NOLINT: implicit on purpose
    Expression(const Variable& variable, double coefficient = 1.0)  // NOLINT: implicit on purpose
        : terms_{Term{variable, coefficient}} {}
    Expression(std::vector<Term> terms, double constant) : terms_(std::move(terms)), constant_(constant) {}

    const std::vector<Term>& terms() const { return terms_; }
    double constant() const { return constant_; }
    void setConstant(double constant) { constant_ = constant; }

    Expression& operator+=(const Expression& other);
    Expression& operator-=(const Expression& other);
    Expression& operator*=(double factor);

private:
    std::vector<Term> terms_;
    double constant_ = 0.0;
};

// Namespace-scope rather than hidden friends, so that `variable + 8.0` finds them too.
inline Expression operator+(Expression lhs, const Expression& rhs) {
    return lhs += rhs;
}
inline Expression operator-(Expression lhs, const Expression& rhs) {
    return lhs -= rhs;
}
inline Expression operator*(Expression lhs, double factor) {
    return lhs *= factor;
}
inline Expression operator*(double factor, Expression rhs) {
    return rhs *= factor;
}
inline Expression operator-(Expression expression) {
    return expression *= -1.0;
}

}  // namespace vyn
