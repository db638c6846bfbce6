/*
 * Builds the one-line text for a motion activity from its start date, confidence and flags.
 */
#include "coremotion/CMMotionActivity.hpp"

namespace vyn {

namespace {

const char* name(CMMotionActivityConfidence confidence) {
    switch (confidence) {
        case CMMotionActivityConfidence::low:
            return "low";
        case CMMotionActivityConfidence::medium:
            return "medium";
        case CMMotionActivityConfidence::high:
            return "high";
    }
    // Reached only if the value matches no enumerator, for instance after a cast from an integer.
    return "low";
}

// The leading space lets results be joined without separators: "walking" with true gives "
// walking=1".
std::string flag(const char* label, bool value) {
    return std::string(" ") + label + (value ? "=1" : "=0");
}

}  // namespace

std::string CMMotionActivity::description() const {
    return "<CMMotionActivity startDate=" + startDate_.iso8601String() + " confidence=" + name(confidence_) +
           flag("stationary", flags_.stationary) + flag("walking", flags_.walking) +
           flag("running", flags_.running) + flag("automotive", flags_.automotive) +
           flag("cycling", flags_.cycling) + flag("unknown", flags_.unknown) + ">";
}

}  // namespace vyn
