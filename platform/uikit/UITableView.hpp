#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "uikit/IndexPath.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UITableViewCell.hpp"
#include "uikit/UITableViewDataSource.hpp"
#include "uikit/UITableViewDelegate.hpp"
#include "uikit/UITableViewHeaderFooterView.hpp"

namespace vyn {

// A vertical list of rows in sections, filled by a data source and shaped by a delegate (both held
// weakly). Rows are stacked from the top: the table header view, then per section its header, rows and
// footer, then the table footer view; `contentSize` covers them all.
//
// Cells are made only for the rows inside the visible bounds, when the table lays out. A cell that scrolls
// out (or every visible cell, on reloadData) goes to the reuse pool of its identifier, and
// dequeueReusableCell hands pooled cells out again after their prepareForReuse. Rows of automatic height
// take the estimate until their cell is on screen, then the height the layout engine fits the cell to.
class UITableView : public UIScrollView {
public:
    enum class Style { plain, grouped, insetGrouped };
    enum class SeparatorStyle { none, singleLine };
    enum class ScrollPosition { none, top, middle, bottom };
    using CellFactory = std::function<std::shared_ptr<UITableViewCell>(const std::string& reuseIdentifier)>;
    using HeaderFooterFactory =
        std::function<std::shared_ptr<UITableViewHeaderFooterView>(const std::string& reuseIdentifier)>;

    static constexpr CGFloat automaticDimension = -1;

    explicit UITableView(const CGRect& frame = CGRect::zero(), Style style = Style::plain);

    Style style() const { return style_; }
    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource);
    std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate);

    // The platform's register(_:forCellReuseIdentifier:); `Cell` is made with (CellStyle, reuse identifier).
    template <class Cell>
    void registerClass(const std::string& reuseIdentifier) {
        registerCellFactory(reuseIdentifier, [](const std::string& identifier) {
            return std::make_shared<Cell>(UITableViewCell::CellStyle::defaultStyle, identifier);
        });
    }
    void registerCellFactory(const std::string& reuseIdentifier, CellFactory factory);
    template <class View>
    void registerHeaderFooterClass(const std::string& reuseIdentifier) {
        headerFooterFactories_[reuseIdentifier] = [](const std::string& identifier) {
            return std::make_shared<View>(identifier);
        };
    }
    // A pooled cell (after its prepareForReuse) or a new one from the registered class. An identifier
    // nothing was registered for is a programming error: it is logged and a plain cell is returned.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier,
                                                         const IndexPath& indexPath);
    // As above, but nullptr when nothing is pooled or registered.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier);
    std::shared_ptr<UITableViewHeaderFooterView> dequeueReusableHeaderFooterView(
        const std::string& reuseIdentifier);

    // Asks the data source again now; cells follow at the next layout. Clears the selection.
    void reloadData();
    // A batch of edits. Only an empty batch is modelled: its end measures the automatic row heights again
    // at the next layout, keeping the cells on screen, as the platform does for a cell whose content
    // changed its height.
    void beginUpdates() {}
    void endUpdates();
    int numberOfSections() const;
    int numberOfRows(int section) const;
    std::shared_ptr<UITableViewCell> cellForRow(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPath(const UITableViewCell& cell) const;
    std::optional<IndexPath> indexPathForRow(CGPoint point) const;
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    CGRect rectForRow(const IndexPath& indexPath) const;
    CGRect rectForHeader(int section) const;
    CGRect rectForFooter(int section) const;
    std::shared_ptr<UIView> headerView(int section) const;
    std::shared_ptr<UIView> footerView(int section) const;

    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height);
    CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(CGFloat height);
    CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(CGFloat height);
    CGFloat sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(CGFloat height);
    CGFloat estimatedSectionHeaderHeight() const { return estimatedSectionHeaderHeight_; }
    void setEstimatedSectionHeaderHeight(CGFloat height) { estimatedSectionHeaderHeight_ = height; }
    CGFloat estimatedSectionFooterHeight() const { return estimatedSectionFooterHeight_; }
    void setEstimatedSectionFooterHeight(CGFloat height) { estimatedSectionFooterHeight_ = height; }
    SeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(SeparatorStyle style) { separatorStyle_ = style; }
    std::optional<UIColor> separatorColor() const { return separatorColor_; }
    void setSeparatorColor(std::optional<UIColor> color) { separatorColor_ = color; }
    UIEdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const UIEdgeInsets& inset) { separatorInset_ = inset; }
    bool insetsContentViewsToSafeArea() const { return insetsContentViewsToSafeArea_; }
    void setInsetsContentViewsToSafeArea(bool insets) { insetsContentViewsToSafeArea_ = insets; }
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool allows) { allowsMultipleSelection_ = allows; }

    // Assigning (even the same view again) re-reads its height at the next layout.
    const std::shared_ptr<UIView>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<UIView> view);
    const std::shared_ptr<UIView>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<UIView> view);

    // Selection in code: the delegate hears nothing.
    void selectRow(std::optional<IndexPath> indexPath, bool animated, ScrollPosition position);
    void deselectRow(const IndexPath& indexPath, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const;
    void scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated);

    // A user's tap on a row: will-select (which may redirect or refuse), the previous selection
    // deselected with did-deselect, then did-select. False when nothing was selected.
    bool tapRow(const IndexPath& indexPath);
    // What swiping the row reveals (trailing edge unless `leading`): nothing when the row is not editable.
    std::shared_ptr<UISwipeActionsConfiguration> swipeActions(const IndexPath& indexPath, bool leading);

    void layoutSubviews() override;
    // A finger lifted on a cell selects it as `tapRow` does, unless a control or recogniser inside the cell
    // took the touch (the touch then never gets here).
    void touchesEnded(const UITouches& touches, const UIEvent* event) override;

private:
    struct Section {
        CGFloat headerY = 0;
        CGFloat headerHeight = 0;
        std::vector<CGFloat> rowY;
        std::vector<CGFloat> rowHeight;
        CGFloat footerY = 0;
        CGFloat footerHeight = 0;
        std::shared_ptr<UIView> headerView;
        std::shared_ptr<UIView> footerView;
    };

    bool validIndexPath(const IndexPath& indexPath) const;
    void loadCounts();
    void ensureGeometry() const;
    void computeGeometry() const;
    CGFloat heightForRow(const IndexPath& indexPath) const;
    CGFloat heightForHeaderOrFooter(int section, bool header, const std::shared_ptr<UIView>& view) const;
    bool isAutomatic(const IndexPath& indexPath) const;
    std::vector<IndexPath> rowsIn(const CGRect& rect) const;
    std::shared_ptr<UITableViewCell> obtainCell(const IndexPath& indexPath);
    void enqueue(const IndexPath& indexPath, const std::shared_ptr<UITableViewCell>& cell);
    void tile();
    void placeSupplementaryViews();

    Style style_;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> delegate_;
    std::map<std::string, CellFactory> cellFactories_;
    std::map<std::string, HeaderFooterFactory> headerFooterFactories_;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> cellPool_;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewHeaderFooterView>>> headerFooterPool_;

    std::vector<int> rowCounts_;
    bool loaded_ = false;
    bool reloadPending_ = false;
    mutable bool geometryDirty_ = true;
    mutable std::vector<Section> sections_;
    mutable CGFloat contentHeight_ = 0;
    std::map<IndexPath, CGFloat> measuredHeights_;
    // The width the rows were measured at: another width wraps their content differently.
    CGFloat measuredWidth_ = 0;
    std::map<IndexPath, std::shared_ptr<UITableViewCell>> visibleCells_;
    std::set<IndexPath> selected_;

    CGFloat rowHeight_ = automaticDimension;
    CGFloat estimatedRowHeight_ = automaticDimension;
    CGFloat sectionHeaderHeight_ = automaticDimension;
    CGFloat sectionFooterHeight_ = automaticDimension;
    CGFloat estimatedSectionHeaderHeight_ = automaticDimension;
    CGFloat estimatedSectionFooterHeight_ = automaticDimension;
    SeparatorStyle separatorStyle_ = SeparatorStyle::singleLine;
    std::optional<UIColor> separatorColor_;
    UIEdgeInsets separatorInset_{0, 15, 0, 0};
    bool insetsContentViewsToSafeArea_ = true;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    std::shared_ptr<UIView> tableHeaderView_;
    std::shared_ptr<UIView> tableFooterView_;
};

}  // namespace vyn
