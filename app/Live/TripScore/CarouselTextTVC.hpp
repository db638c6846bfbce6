#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"
#include "uikit/UICollectionViewDataSource.hpp"
#include "uikit/UICollectionViewDelegateFlowLayout.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

class VYNTripScoreVM;
class ZCollectionView;
class ZUIView;

// The hint row of the trip-score tab: the hint texts one per page in a horizontally paging strip (pages as
// wide as the strip, 200 high), with one page bar per text near the strip's bottom. Nothing pages by itself.
class CarouselTextTVC : public ZTableViewCell,
                        public UICollectionViewDataSource,
                        public UICollectionViewDelegateFlowLayout {
public:
    static constexpr CGFloat pageHeight = 200;

    explicit CarouselTextTVC(CellStyle style = CellStyle::defaultStyle,
                             std::optional<std::string> reuseIdentifier = std::nullopt);

    // Keeps the view model, rebuilds the page bars (one per text) and reloads the pages.
    void config(const std::shared_ptr<VYNTripScoreVM>& viewModel);

    const std::shared_ptr<ZCollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<UIStackView>& pageControlStack() const { return pageControlStack_; }
    const std::vector<std::shared_ptr<ZUIView>>& pageControls() const { return pageControls_; }

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& collectionView,
                                                                      const IndexPath& indexPath) override;
    CGSize collectionViewSizeForItemAt(UICollectionView& collectionView, UICollectionViewFlowLayout& layout,
                                       const IndexPath& indexPath) override;

private:
    void createCollectionView();
    void createPageControlStack();
    void bindCollectionView();
    void rebuildPageControls();

    std::shared_ptr<VYNTripScoreVM> viewModel_;
    std::shared_ptr<UIStackView> pageControlStack_;
    std::shared_ptr<ZCollectionView> collectionView_;
    std::vector<std::shared_ptr<ZUIView>> pageControls_;
};

}  // namespace vyn
