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
#include "vyncore/VynCoreVYNAlertOverviewVO.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"
#include "vyncore/VynCoreVYNTripRankScaleVO.hpp"
#include "vyncore/VynCoreVYNTripVO.hpp"

namespace vyn {

struct VYNTripScoreVO;
class VynCoreVYNTripScoreVOCompanion;

// The score block of the driver's last trip: the score with its grade and the bands of its scale, the trip
// itself, the alert counts and the hint texts. An immutable value object, equal, hashed and printed by value;
// an absent property is std::nullopt or nullptr, except `showStopTripButton`, which is false then.
class VynCoreVYNTripScoreVO final : public VynCoreBase {
public:
    using Value = const VYNTripScoreVO;
    using RankScale = std::optional<std::vector<std::shared_ptr<VynCoreVYNTripRankScaleVO>>>;
    using Alerts = std::optional<std::vector<std::shared_ptr<VynCoreVYNAlertOverviewVO>>>;
    using Texts = std::optional<std::vector<std::string>>;

    VynCoreVYNTripScoreVO(std::optional<std::int32_t> score,
                          const std::shared_ptr<VynCoreVYNTripVO>& tripInfo,
                          std::shared_ptr<VynCoreVYNScoreCategoryType> category, const RankScale& rankScale,
                          std::optional<std::string> status, const Alerts& alerts, Texts carouselTexts,
                          bool showStopTripButton);
    // A face over the layer's own value.
    explicit VynCoreVYNTripScoreVO(std::shared_ptr<const VYNTripScoreVO> value);

    std::optional<std::int32_t> score() const;
    std::shared_ptr<VynCoreVYNTripVO> tripInfo() const;
    std::shared_ptr<VynCoreVYNScoreCategoryType> category() const;
    // New faces over this block's bands and alert counts at every read.
    RankScale rankScale() const;
    std::optional<std::string> status() const;
    Alerts alerts() const;
    Texts carouselTexts() const;
    bool showStopTripButton() const;

    std::optional<std::int32_t> component1() const { return score(); }
    std::shared_ptr<VynCoreVYNTripVO> component2() const { return tripInfo(); }
    std::shared_ptr<VynCoreVYNScoreCategoryType> component3() const { return category(); }
    RankScale component4() const { return rankScale(); }
    std::optional<std::string> component5() const { return status(); }
    Alerts component6() const { return alerts(); }
    Texts component7() const { return carouselTexts(); }
    bool component8() const { return showStopTripButton(); }

    // A new block with the given properties.
    std::shared_ptr<VynCoreVYNTripScoreVO> doCopyScore(std::optional<std::int32_t> score,
                                                       const std::shared_ptr<VynCoreVYNTripVO>& tripInfo,
                                                       std::shared_ptr<VynCoreVYNScoreCategoryType> category,
                                                       const RankScale& rankScale,
                                                       std::optional<std::string> status,
                                                       const Alerts& alerts, Texts carouselTexts,
                                                       bool showStopTripButton) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNTripScoreVOCompanion> companion();

    const std::shared_ptr<const VYNTripScoreVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNTripScoreVO> value_;
};

// The class-level singleton of VynCoreVYNTripScoreVO; its serializer reads and writes one score block.
class VynCoreVYNTripScoreVOCompanion final : public VynCoreSingleton<VynCoreVYNTripScoreVOCompanion> {
public:
    explicit VynCoreVYNTripScoreVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripScoreVO>> serializer() const;
};

}  // namespace vyn
