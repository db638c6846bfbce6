/*
 * Presents a trip row that can be edited, unlike the immutable value wrappers for trips and
 * alerts. Getters and setters act directly on the KLPTripData behind row_, so wrappers given the
 * same row see each other's changes. The constructors that take a trip or separate fields make a
 * fresh row, and doCopyId uses the latter to produce an independent one.
 */
#include "vyncore/VynCoreKLPTripData.hpp"

#include "face/FaceEnums.hpp"
#include "face/ValueFace.hpp"
#include "trip/KLPTripData.hpp"

namespace vyn {

// Builds a new row from the trip's value, so later setters change the row and leave the trip as it
// was.
VynCoreKLPTripData::VynCoreKLPTripData(const VynCoreVYNTripVO& data)
    : row_(std::make_shared<KLPTripData>(*data.value())) {}

VynCoreKLPTripData::VynCoreKLPTripData(std::optional<std::string> id, std::optional<std::string> header,
                                       std::optional<std::string> subHeader,
                                       std::optional<std::string> driverScore,
                                       std::shared_ptr<VynCoreVYNScoreCategoryType> category,
                                       std::optional<bool> isScored)
    : row_(std::make_shared<KLPTripData>(std::move(id), std::move(header), std::move(subHeader),
                                         std::move(driverScore), enumValue<VYNScoreCategoryType>(category),
                                         isScored)) {}

// Shares the caller's row instead of copying it: after setHeader on this wrapper, another holder
// of that row reads the new header. A null row is replaced by a default one so row_ can be
// dereferenced.
VynCoreKLPTripData::VynCoreKLPTripData(std::shared_ptr<KLPTripData> row)
    : row_(row ? std::move(row) : std::make_shared<KLPTripData>()) {}

std::optional<std::string> VynCoreKLPTripData::id() const {
    return row_->id;
}

std::optional<std::string> VynCoreKLPTripData::header() const {
    return row_->header;
}

std::optional<std::string> VynCoreKLPTripData::subHeader() const {
    return row_->subHeader;
}

std::optional<std::string> VynCoreKLPTripData::driverScore() const {
    return row_->driverScore;
}

std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreKLPTripData::category() const {
    return enumFace<VynCoreVYNScoreCategoryType>(row_->category);
}

std::optional<bool> VynCoreKLPTripData::isScored() const {
    return row_->isScored;
}

// An empty optional clears the id; the other optional setters work the same way.
void VynCoreKLPTripData::setId(std::optional<std::string> id) {
    row_->id = std::move(id);
}

void VynCoreKLPTripData::setHeader(std::optional<std::string> header) {
    row_->header = std::move(header);
}

void VynCoreKLPTripData::setSubHeader(std::optional<std::string> subHeader) {
    row_->subHeader = std::move(subHeader);
}

void VynCoreKLPTripData::setDriverScore(std::optional<std::string> driverScore) {
    row_->driverScore = std::move(driverScore);
}

// The row stores the internal enum, so the exported object is converted here and category() makes
// the return conversion.
void VynCoreKLPTripData::setCategory(std::shared_ptr<VynCoreVYNScoreCategoryType> category) {
    row_->category = enumValue<VYNScoreCategoryType>(category);
}

void VynCoreKLPTripData::setIsScored(std::optional<bool> isScored) {
    row_->isScored = isScored;
}

std::shared_ptr<VynCoreKLPTripData> VynCoreKLPTripData::doCopyId(
    std::optional<std::string> id, std::optional<std::string> header, std::optional<std::string> subHeader,
    std::optional<std::string> driverScore, std::shared_ptr<VynCoreVYNScoreCategoryType> category,
    std::optional<bool> isScored) const {
    return std::make_shared<VynCoreKLPTripData>(std::move(id), std::move(header), std::move(subHeader),
                                                std::move(driverScore), std::move(category), isScored);
}

bool VynCoreKLPTripData::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

// Computed afresh on each call and not stored here, which matters because a setter may have
// changed the row in between.
std::size_t VynCoreKLPTripData::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreKLPTripData::description() const {
    return row_->description();
}

}  // namespace vyn
