#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

struct TripUploadResponse;
class VynCoreTripUploadResponseCompanion;

// The upload reply: the epoch-millisecond timestamps of the points the server accepted, or none. An
// immutable value object, equal and hashed by value, printed as "TripUploadResponse(data=[...])".
class VynCoreTripUploadResponse final : public VynCoreBase {
public:
    using Value = const TripUploadResponse;

    explicit VynCoreTripUploadResponse(std::optional<std::vector<std::int64_t>> data);
    // A face over the layer's own value.
    explicit VynCoreTripUploadResponse(std::shared_ptr<const TripUploadResponse> value);

    const std::optional<std::vector<std::int64_t>>& data() const;
    const std::optional<std::vector<std::int64_t>>& component1() const { return data(); }
    // A new reply with the given list.
    std::shared_ptr<VynCoreTripUploadResponse> doCopyData(
        std::optional<std::vector<std::int64_t>> data) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreTripUploadResponseCompanion> companion();

    const std::shared_ptr<const TripUploadResponse>& value() const { return value_; }

private:
    std::shared_ptr<const TripUploadResponse> value_;
};

// The class-level singleton of VynCoreTripUploadResponse; its serializer reads and writes one reply.
class VynCoreTripUploadResponseCompanion final : public VynCoreSingleton<VynCoreTripUploadResponseCompanion> {
public:
    explicit VynCoreTripUploadResponseCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreTripUploadResponse>> serializer() const;
};

}  // namespace vyn
