/*
 * Turns a float priority into a bounded strength.
 */
#include "cassowary/Strength.hpp"

namespace vyn {

Strength strengthForPriority(float priority) {
    // Negated so that NaN, which fails `>=`, lands here too.
    if (!(priority >= Strength::lowestPriority)) {
        return Strength(Strength::lowestPriority);
    }
    if (priority >= Strength::requiredPriority) {
        return Strength::required();
    }
    return Strength(priority);
}

}  // namespace vyn
