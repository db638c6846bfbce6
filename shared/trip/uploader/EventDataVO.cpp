/*
 * Hashes and prints a sample from the same three fields that equality compares; a new field must
 * be added to both methods.
 */
#include "trip/uploader/EventDataVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t EventDataVO::hash() const {
    return ValueHash().add(time).add(latitude).add(longitude).value();
}

std::string EventDataVO::description() const {
    return ValueText("EventDataVO")
        .field("time", time)
        .field("latitude", latitude)
        .field("longitude", longitude)
        .str();
}

}  // namespace vyn
