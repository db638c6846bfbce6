/*
 * Hashes and prints a GPS change from its time and state, the same fields that equality compares.
 */
#include "trip/uploader/GPSStateVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t GPSStateVO::hash() const {
    return ValueHash().add(time).add(state).value();
}

std::string GPSStateVO::description() const {
    return ValueText("GPSStateVO").field("time", time).field("state", state).str();
}

}  // namespace vyn
