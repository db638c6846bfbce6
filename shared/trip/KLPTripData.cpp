/*
 * Turns a trip summary into the texts of a display row. The times pass through formatted() into
 * header and subHeader, while id, score, category and scored flag are copied. hash() and
 * description() walk the same six fields that the defaulted equality compares, so a new field has
 * to be added to both.
 */
#include "trip/KLPTripData.hpp"

#include "ModuleValues.hpp"
#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {
namespace {

// An absent time stays absent instead of being formatted as time 0.
std::optional<std::string> formatted(const std::optional<std::int64_t>& epochMillis) {
    if (!epochMillis) {
        return std::nullopt;
    }
    return dateTimeFormatter().epochToDate(*epochMillis, KLPTripData::kDateFormat);
}

}  // namespace

KLPTripData::KLPTripData(std::optional<std::string> id, std::optional<std::string> header,
                         std::optional<std::string> subHeader, std::optional<std::string> driverScore,
                         std::optional<VYNScoreCategoryType> category, std::optional<bool> isScored)
    : id(std::move(id)),
      header(std::move(header)),
      subHeader(std::move(subHeader)),
      driverScore(std::move(driverScore)),
      category(category),
      isScored(isScored) {}

// A status of "ONGOING" becomes subHeader even when endTime is set; an absent or different status,
// such as "ongoing", falls through to the formatted end.
KLPTripData::KLPTripData(const VYNTripVO& data)
    : id(data.id),
      header(formatted(data.startTime)),
      subHeader(data.status == kOngoingStatus ? data.status : formatted(data.endTime)),
      driverScore(data.driverScore),
      category(data.category),
      isScored(data.isScored) {}

std::int32_t KLPTripData::hash() const {
    return ValueHash()
        .add(id)
        .add(header)
        .add(subHeader)
        .add(driverScore)
        .add(category)
        .add(isScored)
        .value();
}

std::string KLPTripData::description() const {
    return ValueText("KLPTripData")
        .field("id", id)
        .field("header", header)
        .field("subHeader", subHeader)
        .field("driverScore", driverScore)
        .field("category", category)
        .field("isScored", isScored)
        .str();
}

}  // namespace vyn
