/*
 * Moves both sides into one shared expression, so copies refer to identical data.
 */
#include "cassowary/Constraint.hpp"

namespace vyn {

Constraint::Constraint(const Expression& lhs, Relation relation, const Expression& rhs, Strength strength)
    : data_(std::make_shared<Data>(Data{lhs - rhs, relation, strength})) {}

}  // namespace vyn
