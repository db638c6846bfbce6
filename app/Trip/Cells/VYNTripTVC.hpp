#pragma once

#include <memory>

#include "Trip/Cells/VYNTripTVCDelegate.hpp"
#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"

namespace vyn {

class LiveTripTimeView;
class VynCoreKLPTripData;
class ZLabelView;
class ZUIView;

// One past trip: a white card with the start and the end (or "ONGOING") and the score in a chip coloured
// by the score band. A tap anywhere on the card goes to the delegate.
class VYNTripTVC : public ZTableViewCell {
public:
    explicit VYNTripTVC(CellStyle style = CellStyle::defaultStyle,
                        std::optional<std::string> reuseIdentifier = std::nullopt);

    std::shared_ptr<VYNTripTVCDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VYNTripTVCDelegate> delegate) { delegate_ = std::move(delegate); }

    // Rewrites everything shown, so nothing of an earlier trip survives a reuse.
    void config(const VynCoreKLPTripData& data, const IndexPath& indexPath);
    void containerViewTapped();

    const std::shared_ptr<ZUIView>& containerView() const { return containerView_; }
    const std::shared_ptr<LiveTripTimeView>& startView() const { return startView_; }
    const std::shared_ptr<LiveTripTimeView>& endView() const { return endView_; }
    const std::shared_ptr<ZLabelView>& scoreView() const { return scoreView_; }

private:
    void setupViews();
    void createContainerView();
    void createStartView();
    void createEndView();
    void createScoreView();

    std::shared_ptr<ZUIView> containerView_;
    std::shared_ptr<LiveTripTimeView> startView_;
    std::shared_ptr<LiveTripTimeView> endView_;
    std::shared_ptr<ZLabelView> scoreView_;
    std::weak_ptr<VYNTripTVCDelegate> delegate_;
};

}  // namespace vyn
