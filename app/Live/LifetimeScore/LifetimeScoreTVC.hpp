/*
 * Declares a table cell that acts as data source and flow layout delegate for the collection view
 * it owns. The table's controller passes in the view model through config, and the collection view
 * then asks this same object for item counts, cells and sizes.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"
#include "uikit/UICollectionViewDataSource.hpp"
#include "uikit/UICollectionViewDelegateFlowLayout.hpp"

namespace vyn {

class GridHeightFollower;
class VYNLifetimeScoreVM;
class ZCollectionView;
class ZImageView;

// The performance-tips row: a non-scrolling grid of tip cards, two per line and as high as its content
// (at least 110), or an illustration when there are no tips.
class LifetimeScoreTVC : public ZTableViewCell,
                         public UICollectionViewDataSource,
                         public UICollectionViewDelegateFlowLayout {
public:
    static constexpr CGFloat itemHt = 153;
    static constexpr CGFloat minimumGridHeight = 110;

    explicit LifetimeScoreTVC(CellStyle style = CellStyle::defaultStyle,
                              std::optional<std::string> reuseIdentifier = std::nullopt);
    // Has to be defined where GridHeightFollower is a complete type, because destroying
    // heightFollower_ deletes one and this header only forward-declares it.
    ~LifetimeScoreTVC() override;

    // The controller calls this each time it dequeues the cell, so it can run more than once on
    // one instance and with the same view model.
    void config(const std::shared_ptr<VYNLifetimeScoreVM>& viewModel);

    const std::shared_ptr<ZCollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<ZImageView>& noAlertsImageView() const { return noAlertsImageView_; }

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& collectionView,
                                                                      const IndexPath& indexPath) override;
    CGSize collectionViewSizeForItemAt(UICollectionView& collectionView, UICollectionViewFlowLayout& layout,
                                       const IndexPath& indexPath) override;

private:
    void createCollectionView();
    void createIllustration();
    void bindCollectionView();

    std::shared_ptr<VYNLifetimeScoreVM> viewModel_;
    std::shared_ptr<ZCollectionView> collectionView_;
    std::shared_ptr<ZImageView> noAlertsImageView_;
    // Owned by this cell alone and destroyed first among these four fields, as members go in
    // reverse order of declaration.
    std::unique_ptr<GridHeightFollower> heightFollower_;
};

}  // namespace vyn
