#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"

namespace vyn {

class LiveTripStatusView;
class VYNTripScoreVM;

// The last-trip row of the trip-score tab: the trip's card (start, end, score chip) on grey.
class VYNLastTripTVC : public ZTableViewCell {
public:
    explicit VYNLastTripTVC(CellStyle style = CellStyle::defaultStyle,
                            std::optional<std::string> reuseIdentifier = std::nullopt);

    void config(const std::shared_ptr<VYNTripScoreVM>& viewModel);

    const std::shared_ptr<LiveTripStatusView>& statusView() const { return statusView_; }

private:
    void setupView();
    void createStatusView();

    std::shared_ptr<LiveTripStatusView> statusView_;
    std::shared_ptr<VYNTripScoreVM> viewModel_;
};

}  // namespace vyn
