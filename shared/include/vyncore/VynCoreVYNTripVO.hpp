#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"

namespace vyn {

struct VYNTripVO;
class VynCoreVYNTripVOCompanion;

// The summary of one trip: an element of the trip-list reply and the last trip of the home reply. An
// immutable value object: isEqual, hash and description compare, hash and print the seven fields; an absent
// field is std::nullopt or nullptr. Start and end are milliseconds since 1970 (UTC).
class VynCoreVYNTripVO final : public VynCoreBase {
public:
    using Value = const VYNTripVO;

    VynCoreVYNTripVO(std::optional<std::string> id, std::optional<std::int64_t> startTime,
                     std::optional<std::int64_t> endTime, std::optional<std::string> driverScore,
                     std::shared_ptr<VynCoreVYNScoreCategoryType> category, std::optional<std::string> status,
                     std::optional<bool> isScored);
    // A face over the layer's own value.
    explicit VynCoreVYNTripVO(std::shared_ptr<const VYNTripVO> value);

    std::optional<std::string> id() const;
    std::optional<std::int64_t> startTime() const;
    std::optional<std::int64_t> endTime() const;
    std::optional<std::string> driverScore() const;
    std::shared_ptr<VynCoreVYNScoreCategoryType> category() const;
    std::optional<std::string> status() const;
    std::optional<bool> isScored() const;

    std::optional<std::string> component1() const { return id(); }
    std::optional<std::int64_t> component2() const { return startTime(); }
    std::optional<std::int64_t> component3() const { return endTime(); }
    std::optional<std::string> component4() const { return driverScore(); }
    std::shared_ptr<VynCoreVYNScoreCategoryType> component5() const { return category(); }
    std::optional<std::string> component6() const { return status(); }
    std::optional<bool> component7() const { return isScored(); }

    // A new summary with the given fields.
    std::shared_ptr<VynCoreVYNTripVO> doCopyId(std::optional<std::string> id,
                                               std::optional<std::int64_t> startTime,
                                               std::optional<std::int64_t> endTime,
                                               std::optional<std::string> driverScore,
                                               std::shared_ptr<VynCoreVYNScoreCategoryType> category,
                                               std::optional<std::string> status,
                                               std::optional<bool> isScored) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNTripVOCompanion> companion();

    const std::shared_ptr<const VYNTripVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNTripVO> value_;
};

// The class-level singleton of VynCoreVYNTripVO; its serializer reads and writes one trip summary.
class VynCoreVYNTripVOCompanion final : public VynCoreSingleton<VynCoreVYNTripVOCompanion> {
public:
    explicit VynCoreVYNTripVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripVO>> serializer() const;
};

}  // namespace vyn
