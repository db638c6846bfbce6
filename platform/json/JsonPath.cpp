/*
 * Spells the steps out from the root outwards: key trips, then index 0, then key id gives
 * $.trips[0].id.
 */
#include "json/JsonPath.hpp"

namespace vyn {

std::string JsonPath::toString() const {
    std::string text = "$";
    for (const Step& step : steps_) {
        if (step.key.empty()) {
            text += '[';
            text += std::to_string(step.index);
            text += ']';
        } else {
            text += '.';
            text += step.key;
        }
    }
    return text;
}

}  // namespace vyn
