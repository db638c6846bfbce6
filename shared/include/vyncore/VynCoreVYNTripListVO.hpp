#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNTripVO.hpp"

namespace vyn {

struct VYNTripListVO;
class VynCoreVYNTripListVOCompanion;

// The trip-list reply: the driver's trips in the server's order, or nothing when the reply had none (an
// absent list differs from an empty one). An immutable value object.
class VynCoreVYNTripListVO final : public VynCoreBase {
public:
    using Value = const VYNTripListVO;
    using TripList = std::vector<std::shared_ptr<VynCoreVYNTripVO>>;

    explicit VynCoreVYNTripListVO(std::optional<TripList> list);
    // A face over the layer's own value.
    explicit VynCoreVYNTripListVO(std::shared_ptr<const VYNTripListVO> value);

    std::optional<TripList> list() const;
    std::optional<TripList> component1() const { return list(); }
    // A new reply with the given list.
    std::shared_ptr<VynCoreVYNTripListVO> doCopyList(std::optional<TripList> list) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNTripListVOCompanion> companion();

    const std::shared_ptr<const VYNTripListVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNTripListVO> value_;
};

// The class-level singleton of VynCoreVYNTripListVO; its serializer reads and writes a whole reply.
class VynCoreVYNTripListVOCompanion final : public VynCoreSingleton<VynCoreVYNTripListVOCompanion> {
public:
    explicit VynCoreVYNTripListVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripListVO>> serializer() const;
};

}  // namespace vyn
