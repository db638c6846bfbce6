/*
 * Presents one performance tip as an exported object over a shared, immutable VYNPerformanceTipVO.
 * The category and the alert type are stored as the layer's own enumerations and turned back into
 * exported entries when read. The tip's text and the object's text form have similar names but
 * come from different places.
 */
#include "vyncore/VynCoreVYNPerformanceTipVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "home/vo/VYNPerformanceTipVO.hpp"

namespace vyn {

// Both enumerations are optional: a null pointer is stored as an absent entry. The title and the
// description share a type and are placed by position, so their order here must follow the struct.
VynCoreVYNPerformanceTipVO::VynCoreVYNPerformanceTipVO(std::shared_ptr<VynCoreVYNScoreCategoryType> category,
                                                       std::shared_ptr<VynCoreVYNTripAlertType> alertType,
                                                       std::optional<std::string> title,
                                                       std::optional<std::string> description)
    : value_(std::make_shared<const VYNPerformanceTipVO>(VYNPerformanceTipVO{
          enumValue<VYNScoreCategoryType>(category), enumValue<VYNTripAlertType>(alertType), std::move(title),
          std::move(description)})) {}

// Null gives a tip with nothing set, so the getters need no check of value_.
VynCoreVYNPerformanceTipVO::VynCoreVYNPerformanceTipVO(std::shared_ptr<const VYNPerformanceTipVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNPerformanceTipVO>()) {}

std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreVYNPerformanceTipVO::category() const {
    return enumFace<VynCoreVYNScoreCategoryType>(value_->category);
}

std::shared_ptr<VynCoreVYNTripAlertType> VynCoreVYNPerformanceTipVO::alertType() const {
    return enumFace<VynCoreVYNTripAlertType>(value_->alertType);
}

std::optional<std::string> VynCoreVYNPerformanceTipVO::title() const {
    return value_->title;
}

// Returns the tip's own text, which may be absent. description() below instead renders the whole
// tip, this text included.
std::optional<std::string> VynCoreVYNPerformanceTipVO::description_() const {
    return value_->description_;
}

// The description argument is the tip's text, as in description_(). The four arguments together
// define the copy, and nothing is carried over from this object.
std::shared_ptr<VynCoreVYNPerformanceTipVO> VynCoreVYNPerformanceTipVO::doCopyCategory(
    std::shared_ptr<VynCoreVYNScoreCategoryType> category, std::shared_ptr<VynCoreVYNTripAlertType> alertType,
    std::optional<std::string> title, std::optional<std::string> description) const {
    return std::make_shared<VynCoreVYNPerformanceTipVO>(std::move(category), std::move(alertType),
                                                        std::move(title), std::move(description));
}

bool VynCoreVYNPerformanceTipVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNPerformanceTipVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNPerformanceTipVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNPerformanceTipVOCompanion> VynCoreVYNPerformanceTipVO::companion() {
    return VynCoreVYNPerformanceTipVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNPerformanceTipVO>>
VynCoreVYNPerformanceTipVOCompanion::serializer() const {
    // Created once, on the first call, and then shared.
    static const auto shared = makeValueSerializer<VynCoreVYNPerformanceTipVO, VYNPerformanceTipVO>(json);
    return shared;
}

}  // namespace vyn
