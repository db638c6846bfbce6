#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNLifetimeScoreVO.hpp"
#include "vyncore/VynCoreVYNTripScoreVO.hpp"

namespace vyn {

struct VYNHomeVO;
class VynCoreVYNHomeVOCompanion;

// The home reply: the score block of the last trip and the lifetime block, either of them nullptr when the
// server sent none. An immutable value object, equal, hashed and printed by value. The app layer reads the
// blocks from VynCoreVYNHomeVM instead.
class VynCoreVYNHomeVO final : public VynCoreBase {
public:
    using Value = const VYNHomeVO;

    VynCoreVYNHomeVO(const std::shared_ptr<VynCoreVYNTripScoreVO>& tripScore,
                     const std::shared_ptr<VynCoreVYNLifetimeScoreVO>& lifetimeScore);
    // A face over the layer's own value.
    explicit VynCoreVYNHomeVO(std::shared_ptr<const VYNHomeVO> value);

    // New faces over this reply's blocks at every read.
    std::shared_ptr<VynCoreVYNTripScoreVO> tripScore() const;
    std::shared_ptr<VynCoreVYNLifetimeScoreVO> lifetimeScore() const;

    std::shared_ptr<VynCoreVYNTripScoreVO> component1() const { return tripScore(); }
    std::shared_ptr<VynCoreVYNLifetimeScoreVO> component2() const { return lifetimeScore(); }

    // A new reply with the given blocks.
    std::shared_ptr<VynCoreVYNHomeVO> doCopyTripScore(
        const std::shared_ptr<VynCoreVYNTripScoreVO>& tripScore,
        const std::shared_ptr<VynCoreVYNLifetimeScoreVO>& lifetimeScore) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNHomeVOCompanion> companion();

    const std::shared_ptr<const VYNHomeVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNHomeVO> value_;
};

// The class-level singleton of VynCoreVYNHomeVO; its serializer reads and writes a home reply.
class VynCoreVYNHomeVOCompanion final : public VynCoreSingleton<VynCoreVYNHomeVOCompanion> {
public:
    explicit VynCoreVYNHomeVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNHomeVO>> serializer() const;
};

}  // namespace vyn
