#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/CustomView/ZPageControlView/ZPageContolDataSource.hpp"
#include "UIKit/CustomView/ZPageControlView/ZPageContolDelegate.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UICollectionViewDataSource.hpp"
#include "uikit/UICollectionViewDelegateFlowLayout.hpp"

namespace vyn {

class ZCollectionView;
class ZPageControl;

// A horizontally paging carousel of full-width onboarding pages with the page dots 16 points below it. It
// reads every page from its data source at reloadData, marks the visible page in the dots and tells its
// delegate each time the visible page changes. Main thread only.
class ZPageControlView : public ZUIView,
                         public UICollectionViewDataSource,
                         public UICollectionViewDelegateFlowLayout {
public:
    explicit ZPageControlView(const CGRect& frame = CGRect::zero());

    std::shared_ptr<ZPageContolDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<ZPageContolDataSource> dataSource) {
        dataSource_ = std::move(dataSource);
    }
    std::shared_ptr<ZPageContolDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZPageContolDelegate> delegate) { delegate_ = std::move(delegate); }

    // Reads every page again and rebuilds strip and dots; without a data source the carousel is empty.
    virtual void reloadData();

    const std::shared_ptr<ZCollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<ZPageControl>& pageControl() const { return pageControl_; }
    long long numberOfData() const { return numberOfData_; }
    long long selectedPage() const { return selectedPage_; }

    void layoutSubviews() override;

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& collectionView,
                                                                      const IndexPath& indexPath) override;
    CGSize collectionViewSizeForItemAt(UICollectionView& collectionView, UICollectionViewFlowLayout& layout,
                                       const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

private:
    void setup();
    void createCollectionView();
    void createPageControl();
    void reload();
    // The strip reports to this view; bound once the view is owned.
    void bindCollectionView();

    std::weak_ptr<ZPageContolDataSource> dataSource_;
    std::weak_ptr<ZPageContolDelegate> delegate_;
    std::shared_ptr<ZCollectionView> collectionView_;
    std::shared_ptr<ZPageControl> pageControl_;
    long long numberOfData_ = 0;
    std::vector<std::string> imageArray_;
    std::vector<std::string> titleArray_;
    std::vector<std::string> subTitleArray_;
    long long selectedPage_ = 0;
};

}  // namespace vyn
