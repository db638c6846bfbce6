/*
 * Wraps an immutable TripUploadResponse in a shared pointer and answers data, equality, hash,
 * description and JSON coding from it. Both constructors leave value_ non-null, which lets the
 * accessors dereference it without a test.
 */
#include "vyncore/VynCoreTripUploadResponse.hpp"

#include "ModuleValues.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "trip/uploader/TripUploadResponse.hpp"

namespace vyn {

VynCoreTripUploadResponse::VynCoreTripUploadResponse(std::optional<std::vector<std::int64_t>> data)
    : value_(std::make_shared<const TripUploadResponse>(TripUploadResponse{std::move(data)})) {}

// A null value is replaced by a default response, so value_ never ends up null.
VynCoreTripUploadResponse::VynCoreTripUploadResponse(std::shared_ptr<const TripUploadResponse> value)
    : value_(value ? std::move(value) : std::make_shared<const TripUploadResponse>()) {}

// The reference points into the shared value and must not outlive its last owner.
const std::optional<std::vector<std::int64_t>>& VynCoreTripUploadResponse::data() const {
    return value_->data;
}

std::shared_ptr<VynCoreTripUploadResponse> VynCoreTripUploadResponse::doCopyData(
    std::optional<std::vector<std::int64_t>> data) const {
    // Builds a new object around the given data; this one stays as it was.
    return std::make_shared<VynCoreTripUploadResponse>(std::move(data));
}

bool VynCoreTripUploadResponse::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreTripUploadResponse::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreTripUploadResponse::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreTripUploadResponseCompanion> VynCoreTripUploadResponse::companion() {
    return VynCoreTripUploadResponseCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreTripUploadResponse>>
VynCoreTripUploadResponseCompanion::serializer() const {
    // Built at the first call; later calls share it.
    static const auto shared = makeValueSerializer<VynCoreTripUploadResponse, TripUploadResponse>(json);
    return shared;
}

}  // namespace vyn
