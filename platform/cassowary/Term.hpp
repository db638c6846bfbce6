#pragma once

#include "cassowary/Variable.hpp"

namespace vyn {

// One `coefficient × variable` part of an expression.
struct Term {
    Variable variable;
    double coefficient = 1.0;
};

}  // namespace vyn
