#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Live/TripScore/BarViewData.hpp"
#include "Live/TripScore/TripScoreCellType.hpp"
#include "Live/TripScore/UserAlertType.hpp"
#include "Live/TripStatus.hpp"
#include "uikit/IndexPath.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIImage.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNAlertOverviewVO.hpp"
#include "vyncore/VynCoreVYNTripScoreVO.hpp"

namespace vyn {

// What the trip-score tab shows of the last trip: which rows, in which order, and every text, colour, image
// and band value of them, read afresh from the trip-score block and the last trip's row. The rows are
// derived again (with the permissions of that moment) by refreshCellTypes. Main thread only.
class VYNTripScoreVM {
public:
    using Events = std::vector<std::shared_ptr<VynCoreVYNAlertOverviewVO>>;

    // The reasons are accepted and not kept: the removal sheet takes its own.
    VYNTripScoreVM(std::shared_ptr<VynCoreVYNTripScoreVO> tripScoreVO,
                   std::shared_ptr<VynCoreKLPTripData> tripVO,
                   const std::vector<std::shared_ptr<VynCoreTripRemovalReason>>& canceReason);

    const std::shared_ptr<VynCoreVYNTripScoreVO>& tripScore() const { return tripScore_; }
    const std::shared_ptr<VynCoreKLPTripData>& tripVO() const { return tripVO_; }
    UserAlertType userAlertStatus() const { return userAlertStatus_; }
    const std::vector<TripScoreCellType>& cellTypes() const { return cellTypes_; }

    void refreshCellTypes();
    // Reads the platform's permissions now and records which one is missing (location first).
    bool permissionsNotGiven();

    // True without a score block or without a score in it.
    bool showEmptyView() const;
    int score() const;
    std::string scoreText() const;
    TripStatus tripStatus() const { return TripStatus::done; }
    std::vector<BarViewData> barData() const;
    std::vector<std::string> carouselTexts() const;
    int numberOfCarouselTexts() const;
    std::string carouselText(const IndexPath& indexPath) const;
    std::optional<Events> events() const;
    int numberOfEvents() const;
    std::string eventTitle(const IndexPath& indexPath) const;
    std::string eventSubTitle(const IndexPath& indexPath) const;
    // The name decides before the alert type: a known display name gives its primary glyph.
    std::shared_ptr<UIImage> eventImage(const IndexPath& indexPath) const;
    UIColor eventAlertColor(const IndexPath& indexPath) const;
    std::string startText() const;
    std::string endText() const;
    UIColor scoreLabelColor() const;
    std::string removeTripText() const;
    std::string removeButtonText() const;
    std::string actionText() const;
    int numberOfItems() const;
    TripScoreCellType cellType(const IndexPath& indexPath) const;

private:
    void initalizeCellTypes();
    std::shared_ptr<VynCoreVYNAlertOverviewVO> event(const IndexPath& indexPath) const;

    std::shared_ptr<VynCoreVYNTripScoreVO> tripScore_;
    std::shared_ptr<VynCoreKLPTripData> tripVO_;
    UserAlertType userAlertStatus_ = UserAlertType::none;
    std::vector<TripScoreCellType> cellTypes_;
};

}  // namespace vyn
