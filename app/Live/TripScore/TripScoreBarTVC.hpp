#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"

namespace vyn {

class SubDivisionScaleView;
class VYNTripScoreVM;
class ZLabel;
class ZLabelView;

// The first row of the trip-score tab: the score in large digits with the trip-status chip beside it, and
// the banded score scale with its springing pointer under them.
class TripScoreBarTVC : public ZTableViewCell {
public:
    explicit TripScoreBarTVC(CellStyle style = CellStyle::defaultStyle,
                             std::optional<std::string> reuseIdentifier = std::nullopt);

    // Replaces score, chip and every band and bound label.
    void config(const VYNTripScoreVM& viewModel);

    const std::shared_ptr<ZLabel>& scoreLabel() const { return scoreLabel_; }
    const std::shared_ptr<ZLabelView>& tripStatusLabel() const { return tripStatusLabel_; }
    const std::shared_ptr<SubDivisionScaleView>& percentileView() const { return percentileView_; }

private:
    std::shared_ptr<ZLabel> scoreLabel_;
    std::shared_ptr<ZLabelView> tripStatusLabel_;
    std::shared_ptr<SubDivisionScaleView> percentileView_;
};

}  // namespace vyn
