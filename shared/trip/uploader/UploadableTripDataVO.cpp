/*
 * Hashes and prints the upload body from its trips alone, leaving out the inherited body as
 * equality does.
 */
#include "trip/uploader/UploadableTripDataVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t UploadableTripDataVO::hash() const {
    return ValueHash().add(trips).value();
}

std::string UploadableTripDataVO::description() const {
    return ValueText("UploadableTripDataVO").field("trips", trips).str();
}

}  // namespace vyn
