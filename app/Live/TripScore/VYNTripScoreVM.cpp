/*
 * Turns a score reply and trip data into the row list, texts, colours and images that the
 * trip-score cells show. The constructor derives an ordered list of row kinds, which numberOfItems
 * and cellType then serve; refreshCellTypes rebuilds it with the permissions as they are at that
 * moment. Either data object may be null and its fields may be absent, so the getters fall back to
 * zero, empty text, an empty list or null.
 */
#include "Live/TripScore/VYNTripScoreVM.hpp"

#include "Live/TripScore/AlertState.hpp"
#include "Live/TripScore/SharedEnumAppearance.hpp"
#include "Location/VYNLocationManager.hpp"
#include "Trip/AutoDetection/ZCoreMotionManager.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

VYNTripScoreVM::VYNTripScoreVM(std::shared_ptr<VynCoreVYNTripScoreVO> tripScoreVO,
                               std::shared_ptr<VynCoreKLPTripData> tripVO,
                               const std::vector<std::shared_ptr<VynCoreTripRemovalReason>>& /*canceReason*/)
    : tripScore_(std::move(tripScoreVO)), tripVO_(std::move(tripVO)) {
    initalizeCellTypes();
}

void VYNTripScoreVM::refreshCellTypes() {
    initalizeCellTypes();
}

// A list counts whenever the reply carried it, also when it is empty.
void VYNTripScoreVM::initalizeCellTypes() {
    // The function runs again on each refresh, so without clearing, the rows would pile up as
    // duplicates.
    cellTypes_.clear();
    // This tests for presence, not value: a score of 0 still gets its row. A score without a scale
    // loses the row, yet the tab does not count as empty, as showEmptyView looks at the score
    // alone.
    if (tripScore_ && tripScore_->score() && tripScore_->rankScale()) {
        cellTypes_.push_back(TripScoreCellType::tripScore);
    }
    if (tripScore_ && tripScore_->carouselTexts()) {
        cellTypes_.push_back(TripScoreCellType::carousel);
    }
    // These two rows come as a pair. With all data present and no permission row, the list has
    // four entries; without the trip data it drops to the score bar and the carousel.
    if (tripVO_ && tripScore_ && tripScore_->alerts()) {
        cellTypes_.push_back(TripScoreCellType::lastTrip);
        cellTypes_.push_back(TripScoreCellType::tripStatus);
    }
    if (permissionsNotGiven()) {
        cellTypes_.push_back(TripScoreCellType::userAlert);
    }
}

// Besides answering, this stores which alert the permission row shows. Location is asked first and
// returns early, so there is at most one such row and location wins when both checks hold.
bool VYNTripScoreVM::permissionsNotGiven() {
    if (VYNLocationManager::isAlwaysPermissionDenied()) {
        userAlertStatus_ = UserAlertType::locationPermissionDenied;
        return true;
    }
    if (ZCoreMotionManager::shared()->checkMotionPermission()) {
        userAlertStatus_ = UserAlertType::activityPermissionDenied;
        return true;
    }
    userAlertStatus_ = UserAlertType::none;
    return false;
}

bool VYNTripScoreVM::showEmptyView() const {
    return !tripScore_ || !tripScore_->score();
}

int VYNTripScoreVM::score() const {
    // A missing reply or score also gives 0; only showEmptyView tells that apart from a real 0.
    return tripScore_ ? tripScore_->score().value_or(0) : 0;
}

std::string VYNTripScoreVM::scoreText() const {
    return std::to_string(score());
}

std::vector<BarViewData> VYNTripScoreVM::barData() const {
    std::vector<BarViewData> bands;
    if (const auto scale = tripScore_ ? tripScore_->rankScale() : std::nullopt) {
        for (const auto& band : *scale) {
            // Bands keep the reply's order, and each entry is dereferenced, so none may be null.
            bands.emplace_back(*band);
        }
    }
    return bands;
}

std::vector<std::string> VYNTripScoreVM::carouselTexts() const {
    return tripScore_ ? tripScore_->carouselTexts().value_or(std::vector<std::string>{})
                      : std::vector<std::string>{};
}

int VYNTripScoreVM::numberOfCarouselTexts() const {
    return static_cast<int>(carouselTexts().size());
}

std::string VYNTripScoreVM::carouselText(const IndexPath& indexPath) const {
    // Throws std::out_of_range past the end, so the item has to be below numberOfCarouselTexts.
    return carouselTexts().at(static_cast<std::size_t>(indexPath.item()));
}

std::optional<VYNTripScoreVM::Events> VYNTripScoreVM::events() const {
    return tripScore_ ? tripScore_->alerts() : std::nullopt;
}

int VYNTripScoreVM::numberOfEvents() const {
    const auto list = events();
    return list ? static_cast<int>(list->size()) : 0;
}

std::shared_ptr<VynCoreVYNAlertOverviewVO> VYNTripScoreVM::event(const IndexPath& indexPath) const {
    const auto list = events();
    const auto item = static_cast<std::size_t>(indexPath.item());
    // A negative item turns into a huge unsigned value and fails the same bound check as one past
    // the end, so both give null.
    return list && item < list->size() ? (*list)[item] : nullptr;
}

std::string VYNTripScoreVM::eventTitle(const IndexPath& indexPath) const {
    const auto entry = event(indexPath);
    return entry ? entry->name().value_or("") : "";
}

std::string VYNTripScoreVM::eventSubTitle(const IndexPath& indexPath) const {
    const auto entry = event(indexPath);
    // A missing event reads as a count of 0, so the text is still built.
    const std::int64_t count = entry ? entry->count() : 0;
    return zLocalized(ZLocalizable::alertCountParams, {std::to_string(count)});
}

std::shared_ptr<UIImage> VYNTripScoreVM::eventImage(const IndexPath& indexPath) const {
    const auto entry = event(indexPath);
    if (!entry) {
        return nullptr;
    }
    // The name decides first. The alert type is the fallback for a name that maps to no state, and
    // an event with neither gets no image.
    if (const auto state = alertStateFromRaw(entry->name().value_or(""))) {
        switch (*state) {
            case AlertState::hardAcceleration:
                return ImageConfig::rapidAccPrimary();
            case AlertState::hardBraking:
                return ImageConfig::brakesPrimary();
            case AlertState::overSpeeding:
                return ImageConfig::speedLimitPrimary();
        }
    }
    return entry->alertType() ? tripScoreAlertImage(*entry->alertType()) : nullptr;
}

UIColor VYNTripScoreVM::eventAlertColor(const IndexPath& /*indexPath*/) const {
    return ZLabelColor::accent();
}

std::string VYNTripScoreVM::startText() const {
    return tripVO_ ? tripVO_->header().value_or("") : "";
}

std::string VYNTripScoreVM::endText() const {
    return tripVO_ ? tripVO_->subHeader().value_or("") : "";
}

UIColor VYNTripScoreVM::scoreLabelColor() const {
    return ZLabelColor::accent();
}

std::string VYNTripScoreVM::removeTripText() const {
    return zLocalized(ZLocalizable::notYouDriving);
}

std::string VYNTripScoreVM::removeButtonText() const {
    return zLocalized(ZLocalizable::removeTrip);
}

std::string VYNTripScoreVM::actionText() const {
    return zLocalized(ZLocalizable::pastTrips);
}

int VYNTripScoreVM::numberOfItems() const {
    return static_cast<int>(cellTypes_.size());
}

TripScoreCellType VYNTripScoreVM::cellType(const IndexPath& indexPath) const {
    // Only the row is used, not the section. An index beyond the current list throws, so the table
    // must not keep asking with a longer, older row count.
    return cellTypes_.at(static_cast<std::size_t>(indexPath.row));
}

}  // namespace vyn
