#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"
#include "vyncore/VynCoreVYNTripVO.hpp"

namespace vyn {

struct KLPTripData;

// The display row of one trip: id, header (the formatted start), sub-header (the formatted end, or
// "ONGOING"), score text, score band and scored flag. Equal, hashed and printed by value; every field may be
// set. A row read from a view model's list is the list's own row: a setter changes the row in the list.
class VynCoreKLPTripData final : public VynCoreBase {
public:
    using Value = KLPTripData;

    // The row of a trip summary, its times formatted now in the device's time zone and locale.
    explicit VynCoreKLPTripData(const VynCoreVYNTripVO& data);
    VynCoreKLPTripData(std::optional<std::string> id, std::optional<std::string> header,
                       std::optional<std::string> subHeader, std::optional<std::string> driverScore,
                       std::shared_ptr<VynCoreVYNScoreCategoryType> category, std::optional<bool> isScored);
    // A face over one of the layer's rows, shared with it.
    explicit VynCoreKLPTripData(std::shared_ptr<KLPTripData> row);

    std::optional<std::string> id() const;
    std::optional<std::string> header() const;
    std::optional<std::string> subHeader() const;
    std::optional<std::string> driverScore() const;
    std::shared_ptr<VynCoreVYNScoreCategoryType> category() const;
    std::optional<bool> isScored() const;

    void setId(std::optional<std::string> id);
    void setHeader(std::optional<std::string> header);
    void setSubHeader(std::optional<std::string> subHeader);
    void setDriverScore(std::optional<std::string> driverScore);
    void setCategory(std::shared_ptr<VynCoreVYNScoreCategoryType> category);
    void setIsScored(std::optional<bool> isScored);

    std::optional<std::string> component1() const { return id(); }
    std::optional<std::string> component2() const { return header(); }
    std::optional<std::string> component3() const { return subHeader(); }
    std::optional<std::string> component4() const { return driverScore(); }
    std::shared_ptr<VynCoreVYNScoreCategoryType> component5() const { return category(); }
    std::optional<bool> component6() const { return isScored(); }

    // A new row with the given fields.
    std::shared_ptr<VynCoreKLPTripData> doCopyId(std::optional<std::string> id,
                                                 std::optional<std::string> header,
                                                 std::optional<std::string> subHeader,
                                                 std::optional<std::string> driverScore,
                                                 std::shared_ptr<VynCoreVYNScoreCategoryType> category,
                                                 std::optional<bool> isScored) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    const std::shared_ptr<KLPTripData>& value() const { return row_; }

private:
    std::shared_ptr<KLPTripData> row_;
};

}  // namespace vyn
