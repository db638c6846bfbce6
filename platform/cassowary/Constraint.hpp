#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "cassowary/Expression.hpp"
#include "cassowary/Strength.hpp"

namespace vyn {

// A linear relation `lhs relation rhs` held at a strength, stored as `expression relation 0` with
// expression = lhs - rhs. A handle like `Variable`: copies are the same constraint, and the solver knows a
// constraint by that identity. `Solver::setConstant` changes the expression's constant in place.
class Constraint {
public:
    enum class Relation { equal, lessThanOrEqual, greaterThanOrEqual };

    Constraint(const Expression& lhs, Relation relation, const Expression& rhs,
               Strength strength = Strength::required());

    const Expression& expression() const { return data_->expression; }
    Relation relation() const { return data_->relation; }
    Strength strength() const { return data_->strength; }

    bool operator==(const Constraint& other) const { return data_ == other.data_; }
    std::size_t hash() const noexcept { return std::hash<const void*>{}(data_.get()); }

private:
    friend class Solver;
    void setConstant(double constant) { data_->expression.setConstant(constant); }

    struct Data {
        Expression expression;
        Relation relation;
        Strength strength;
    };
    std::shared_ptr<Data> data_;
};

}  // namespace vyn

template <>
struct std::hash<vyn::Constraint> {
    std::size_t operator()(const vyn::Constraint& constraint) const noexcept { return constraint.hash(); }
};
