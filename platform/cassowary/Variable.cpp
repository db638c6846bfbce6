/*
 * Each construction allocates its own record, so equal names alone never make two variables equal.
 */
#include "cassowary/Variable.hpp"

#include <utility>

namespace vyn {

Variable::Variable(std::string name) : data_(std::make_shared<Data>(Data{std::move(name)})) {}

}  // namespace vyn
