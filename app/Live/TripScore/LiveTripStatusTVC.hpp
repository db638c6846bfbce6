#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"
#include "uikit/UICollectionViewDataSource.hpp"
#include "uikit/UICollectionViewDelegateFlowLayout.hpp"

namespace vyn {

class GridHeightFollower;
class RemoveTripView;
class VYNTripScoreVM;
class ZCollectionView;

// The alerts overview row: a grid of alert cards, two per line, as high as its content (at least 110 until
// the first content size is seen), and the removal row under it. Built by the first config.
class LiveTripStatusTVC : public ZTableViewCell,
                          public UICollectionViewDataSource,
                          public UICollectionViewDelegateFlowLayout {
public:
    static constexpr CGFloat itemHt = 48;
    static constexpr CGFloat minimumGridHeight = 110;

    explicit LiveTripStatusTVC(CellStyle style = CellStyle::defaultStyle,
                               std::optional<std::string> reuseIdentifier = std::nullopt);
    ~LiveTripStatusTVC() override;

    void config(const std::shared_ptr<VYNTripScoreVM>& viewModel);

    const std::shared_ptr<ZCollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<RemoveTripView>& removeTripView() const { return removeTripView_; }

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& collectionView,
                                                                      const IndexPath& indexPath) override;
    CGSize collectionViewSizeForItemAt(UICollectionView& collectionView, UICollectionViewFlowLayout& layout,
                                       const IndexPath& indexPath) override;

private:
    void buildContent();

    std::shared_ptr<VYNTripScoreVM> viewModel_;
    std::shared_ptr<ZCollectionView> collectionView_;
    std::shared_ptr<RemoveTripView> removeTripView_;
    std::unique_ptr<GridHeightFollower> heightFollower_;
};

}  // namespace vyn
