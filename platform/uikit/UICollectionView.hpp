#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "uikit/IndexPath.hpp"
#include "uikit/UICollectionReusableView.hpp"
#include "uikit/UICollectionViewCell.hpp"
#include "uikit/UICollectionViewDataSource.hpp"
#include "uikit/UICollectionViewDelegate.hpp"
#include "uikit/UICollectionViewLayout.hpp"
#include "uikit/UIScrollView.hpp"

namespace vyn {

// Items in sections, placed by a layout object, filled by a data source and watched by a delegate (both
// held weakly). Like a table it makes views only for what lies in its visible bounds when it lays out,
// pools the views that leave, and hands them out again through the dequeue calls after prepareForReuse.
// The content size is the layout's; a layout is prepared again after invalidateLayout or a size change.
class UICollectionView : public UIScrollView {
public:
    enum class ScrollPosition { none, top, centeredVertically, bottom, left, centeredHorizontally, right };
    using ViewFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;

    static inline const std::string elementKindSectionHeader = "UICollectionElementKindSectionHeader";
    static inline const std::string elementKindSectionFooter = "UICollectionElementKindSectionFooter";

    UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    ~UICollectionView() override;

    const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout);
    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource);
    std::shared_ptr<UICollectionViewDelegate> delegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate);

    // The platform's register(_:forCellWithReuseIdentifier:); `Cell` is made with a zero frame.
    template <class Cell>
    void registerClass(const std::string& reuseIdentifier) {
        factories_[reuseIdentifier] = [] { return std::make_shared<Cell>(CGRect::zero()); };
    }
    // register(_:forSupplementaryViewOfKind:withReuseIdentifier:).
    template <class View>
    void registerClass(const std::string& kind, const std::string& reuseIdentifier) {
        factories_[kind + "/" + reuseIdentifier] = [] { return std::make_shared<View>(CGRect::zero()); };
    }
    // Unregistered identifiers are logged and give a plain view.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                              const IndexPath& indexPath);
    std::shared_ptr<UICollectionReusableView> dequeueReusableSupplementaryView(
        const std::string& kind, const std::string& reuseIdentifier, const IndexPath& indexPath);

    void reloadData();
    int numberOfSections() const;
    int numberOfItems(int section) const;
    std::shared_ptr<UICollectionViewCell> cellForItem(const IndexPath& indexPath) const;
    std::shared_ptr<UICollectionReusableView> supplementaryView(const std::string& kind,
                                                                const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPathForItem(CGPoint point) const;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const;
    void scrollToItem(const IndexPath& indexPath, ScrollPosition position, bool animated);

    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }
    // Selection in code: the delegate hears nothing.
    void selectItem(std::optional<IndexPath> indexPath, bool animated, ScrollPosition position);
    void deselectItem(const IndexPath& indexPath, bool animated);
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    // A user's tap on an item: should-select, the previous selection deselected, did-select.
    bool tapItem(const IndexPath& indexPath);

    void layoutSubviews() override;
    // A finger lifted on a cell selects it as `tapItem` does, unless a control or recogniser inside the cell
    // took the touch (the touch then never gets here).
    void touchesEnded(const UITouches& touches, const UIEvent* event) override;

private:
    std::shared_ptr<UICollectionReusableView> make(const std::string& key);
    void loadCounts();
    void prepareLayout() const;
    void tile();

    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> delegate_;
    std::map<std::string, ViewFactory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<UICollectionReusableView>>> pools_;
    std::vector<int> itemCounts_;
    bool loaded_ = false;
    bool reloadPending_ = false;
    mutable CGSize preparedSize_{-1, -1};
    std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> visibleCells_;
    std::map<std::pair<std::string, IndexPath>, std::shared_ptr<UICollectionReusableView>>
        visibleSupplementary_;
    std::set<IndexPath> selected_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
};

}  // namespace vyn
