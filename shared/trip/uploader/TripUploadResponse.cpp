/*
 * Hashes and prints the reply from its single field, the optional list of accepted timestamps that
 * equality also compares.
 */
#include "trip/uploader/TripUploadResponse.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t TripUploadResponse::hash() const {
    return ValueHash().add(data).value();
}

std::string TripUploadResponse::description() const {
    return ValueText("TripUploadResponse").field("data", data).str();
}

}  // namespace vyn
