/*
 * Shows sections of rows in a scroll view, holding cells only for the rows in view or being
 * measured. Row counts are copied from the data source, turned into running y positions, and then
 * used to pick, measure and place cells. Setters only mark the geometry dirty and ask for layout;
 * the positions are worked out again when a rect is next needed. layoutSubviews drives the rest
 * through tile, which takes cells from the data source and returns those that leave to the reuse
 * pools. After the data changes, reloadData must run, since the counts are not read anywhere else.
 */
#include "uikit/UITableView.hpp"

#include <algorithm>
#include <utility>

#include "log/Logger.hpp"

namespace vyn {

namespace {

// Used for an automatic row that is not measured yet and has no positive estimate.
constexpr CGFloat kFallbackRowHeight = 44;
constexpr CGFloat kTitledHeaderHeight = 28;
constexpr CGFloat kGroupedSpacing = 18;
// Automatic heights settle after a few rounds of measuring what came into view.
constexpr int kMeasuringRounds = 4;

}  // namespace

// The defaults of the delegate hand back the table's own settings, so the geometry code can ask
// any delegate without knowing which methods it overrides. An automatic height set on the table
// passes through in the same way.
CGFloat UITableViewDelegate::tableViewHeightForRowAt(UITableView& tableView, const IndexPath&) {
    return tableView.rowHeight();
}

CGFloat UITableViewDelegate::tableViewEstimatedHeightForRowAt(UITableView& tableView, const IndexPath&) {
    return tableView.estimatedRowHeight();
}

CGFloat UITableViewDelegate::tableViewHeightForHeaderInSection(UITableView& tableView, int) {
    return tableView.sectionHeaderHeight();
}

CGFloat UITableViewDelegate::tableViewHeightForFooterInSection(UITableView& tableView, int) {
    return tableView.sectionFooterHeight();
}

UITableView::UITableView(const CGRect& frame, Style style) : UIScrollView(frame), style_(style) {}

void UITableView::setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    // The new source is not asked here: the next layoutSubviews sees the lowered flag and reloads.
    // Until then the counts are still those of the previous source.
    loaded_ = false;
    setNeedsLayout();
}

void UITableView::setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate) {
    delegate_ = delegate;
    UIScrollView::setDelegate(delegate);
    geometryDirty_ = true;
    setNeedsLayout();
}

// Reuse.

void UITableView::registerCellFactory(const std::string& reuseIdentifier, CellFactory factory) {
    cellFactories_[reuseIdentifier] = std::move(factory);
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier) {
    // The pool is a stack, so the cell put away last is handed out first. Only a pooled cell gets
    // prepareForReuse; one fresh from the factory has no old content to clear. With neither a
    // pooled cell nor a factory the result is null.
    auto& pool = cellPool_[reuseIdentifier];
    if (!pool.empty()) {
        auto cell = pool.back();
        pool.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto factory = cellFactories_.find(reuseIdentifier);
    return factory != cellFactories_.end() ? factory->second(reuseIdentifier) : nullptr;
}

// Unlike the overload without an index path, this one does not return null: a missing registration
// is logged and a plain cell carrying the identifier takes its place.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                                  const IndexPath& indexPath) {
    if (auto cell = dequeueReusableCell(reuseIdentifier)) {
        return cell;
    }
    Logger::e("UITableView: no cell registered for \"" + reuseIdentifier + "\" (row " +
              std::to_string(indexPath.row) + ", section " + std::to_string(indexPath.section) + ")");
    return std::make_shared<UITableViewCell>(UITableViewCell::CellStyle::defaultStyle, reuseIdentifier);
}

std::shared_ptr<UITableViewHeaderFooterView> UITableView::dequeueReusableHeaderFooterView(
    const std::string& reuseIdentifier) {
    // Same scheme as for cells, with a pool and factories of its own. The caller must expect null
    // when the identifier is unknown to both.
    auto& pool = headerFooterPool_[reuseIdentifier];
    if (!pool.empty()) {
        auto view = pool.back();
        pool.pop_back();
        view->prepareForReuse();
        return view;
    }
    auto factory = headerFooterFactories_.find(reuseIdentifier);
    return factory != headerFooterFactories_.end() ? factory->second(reuseIdentifier) : nullptr;
}

// Data.

void UITableView::reloadData() {
    // The counts are read at once, so numberOfRows answers for the new data straight away. The old
    // cells stay until the next layout, when tile acts on reloadPending_.
    loadCounts();
    reloadPending_ = true;
    // Index paths may mean other rows after a reload, so whatever is keyed by them is dropped. The
    // delegate is not told of the lost selection.
    selected_.clear();
    measuredHeights_.clear();
    setNeedsLayout();
}

void UITableView::endUpdates() {
    // Only heights are worked out anew. The counts are not read again, and rows still in view keep
    // their cells.
    measuredHeights_.clear();
    geometryDirty_ = true;
    setNeedsLayout();
}

void UITableView::loadCounts() {
    // Raised even when there is no data source, otherwise every layout pass would start a reload.
    loaded_ = true;
    // sections_ is indexed by the same section and row numbers as rowCounts_, so new counts
    // require new geometry before any position is looked up.
    geometryDirty_ = true;
    rowCounts_.clear();
    auto source = dataSource();
    if (source == nullptr) {
        return;
    }
    const int sections = std::max(0, source->numberOfSections(*this));
    for (int section = 0; section < sections; ++section) {
        rowCounts_.push_back(std::max(0, source->tableViewNumberOfRowsInSection(*this, section)));
    }
}

int UITableView::numberOfSections() const {
    return static_cast<int>(rowCounts_.size());
}

int UITableView::numberOfRows(int section) const {
    return section >= 0 && section < numberOfSections() ? rowCounts_[section] : 0;
}

bool UITableView::validIndexPath(const IndexPath& indexPath) const {
    // numberOfRows gives 0 for a section out of range, so this one test rejects bad sections as
    // well as bad rows.
    return indexPath.row >= 0 && indexPath.row < numberOfRows(indexPath.section);
}

// Geometry.

bool UITableView::isAutomatic(const IndexPath& indexPath) const {
    auto d = delegate();
    // Delegate and data source methods take a non-const table, while these geometry queries are
    // const.
    auto* self = const_cast<UITableView*>(this);
    const CGFloat height = d ? d->tableViewHeightForRowAt(*self, indexPath) : rowHeight_;
    return height == automaticDimension;
}

CGFloat UITableView::heightForRow(const IndexPath& indexPath) const {
    auto d = delegate();
    auto* self = const_cast<UITableView*>(this);
    const CGFloat height = d ? d->tableViewHeightForRowAt(*self, indexPath) : rowHeight_;
    // A fixed height wins, then a measured one, then the estimate. An automatic row with an
    // estimate of 60 counts as 60 until tile has measured it; with an estimate of 0 it counts as
    // 44.
    if (height != automaticDimension) {
        return height;
    }
    if (auto measured = measuredHeights_.find(indexPath); measured != measuredHeights_.end()) {
        return measured->second;
    }
    const CGFloat estimate = d ? d->tableViewEstimatedHeightForRowAt(*self, indexPath) : estimatedRowHeight_;
    return estimate > 0 ? estimate : kFallbackRowHeight;
}

CGFloat UITableView::heightForHeaderOrFooter(int section, bool header,
                                             const std::shared_ptr<UIView>& view) const {
    auto d = delegate();
    auto* self = const_cast<UITableView*>(this);
    CGFloat height = header
                         ? (d ? d->tableViewHeightForHeaderInSection(*self, section) : sectionHeaderHeight_)
                         : (d ? d->tableViewHeightForFooterInSection(*self, section) : sectionFooterHeight_);
    // A fixed height applies even when the section has a view or a title; a negative one counts as
    // 0. Only an automatic height goes on to the view, then the title, then the style's default.
    if (height != automaticDimension) {
        return std::max(0.0, height);
    }
    if (view != nullptr) {
        // The width is required and the height only weakly wished to be 0, so the view grows as
        // tall as its content needs at the table's width.
        return view
            ->systemLayoutSizeFitting(CGSize{bounds().size.width, 0}, UILayoutPriorityRequired,
                                      UILayoutPriorityFittingSizeLevel)
            .height;
    }
    auto source = dataSource();
    const bool titled =
        source != nullptr && (header ? source->tableViewTitleForHeaderInSection(*self, section)
                                     : source->tableViewTitleForFooterInSection(*self, section));
    if (titled) {
        return kTitledHeaderHeight;
    }
    return style_ == Style::plain ? 0 : kGroupedSpacing;
}

void UITableView::ensureGeometry() const {
    if (geometryDirty_) {
        computeGeometry();
    }
}

void UITableView::computeGeometry() const {
    // Lowered before the delegate is asked: a height method that asks the table for a rect would
    // otherwise start this pass again from within itself.
    geometryDirty_ = false;
    auto d = delegate();
    auto* self = const_cast<UITableView*>(this);
    // Built aside and moved in at the end, because the loop still takes header and footer views
    // from the previous sections_.
    std::vector<Section> sections(rowCounts_.size());
    CGFloat y = tableHeaderView_ != nullptr ? tableHeaderView_->frame().size.height : 0;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        Section& section = sections[s];
        const int index = static_cast<int>(s);
        // Keep the header views of the last pass: asking again would make new ones on every layout.
        if (s < sections_.size()) {
            section.headerView = sections_[s].headerView;
            section.footerView = sections_[s].footerView;
        } else if (d != nullptr) {
            // Reached only for sections the previous pass did not have. A reload empties sections_
            // in tile, which is what makes the delegate supply views for all sections again.
            section.headerView = d->tableViewViewForHeaderInSection(*self, index);
            section.footerView = d->tableViewViewForFooterInSection(*self, index);
        }
        // y runs down the content. Below a table header of 50, a section header of 28 puts the
        // first row at 78; rows of 44 and 60 put the second at 122 and the footer at 182, where
        // the next section starts if that footer has no height.
        section.headerY = y;
        section.headerHeight = heightForHeaderOrFooter(index, true, section.headerView);
        y += section.headerHeight;
        for (int row = 0; row < rowCounts_[s]; ++row) {
            const CGFloat height = heightForRow(IndexPath(row, index));
            section.rowY.push_back(y);
            section.rowHeight.push_back(height);
            y += height;
        }
        section.footerY = y;
        section.footerHeight = heightForHeaderOrFooter(index, false, section.footerView);
        y += section.footerHeight;
    }
    if (tableFooterView_ != nullptr) {
        y += tableFooterView_->frame().size.height;
    }
    sections_ = std::move(sections);
    contentHeight_ = y;
}

CGRect UITableView::rectForRow(const IndexPath& indexPath) const {
    // Brings sections_ in line with rowCounts_, so after the validity check both can be indexed
    // directly.
    ensureGeometry();
    if (!validIndexPath(indexPath)) {
        return CGRect::zero();
    }
    const Section& section = sections_[indexPath.section];
    return CGRect(0, section.rowY[indexPath.row], bounds().size.width, section.rowHeight[indexPath.row]);
}

CGRect UITableView::rectForHeader(int section) const {
    ensureGeometry();
    if (section < 0 || section >= numberOfSections()) {
        return CGRect::zero();
    }
    return CGRect(0, sections_[section].headerY, bounds().size.width, sections_[section].headerHeight);
}

CGRect UITableView::rectForFooter(int section) const {
    ensureGeometry();
    if (section < 0 || section >= numberOfSections()) {
        return CGRect::zero();
    }
    return CGRect(0, sections_[section].footerY, bounds().size.width, sections_[section].footerHeight);
}

std::shared_ptr<UIView> UITableView::headerView(int section) const {
    ensureGeometry();
    return section >= 0 && section < numberOfSections() ? sections_[section].headerView : nullptr;
}

std::shared_ptr<UIView> UITableView::footerView(int section) const {
    ensureGeometry();
    return section >= 0 && section < numberOfSections() ? sections_[section].footerView : nullptr;
}

std::vector<IndexPath> UITableView::rowsIn(const CGRect& rect) const {
    ensureGeometry();
    std::vector<IndexPath> rows;
    // A table that has no size yet shows no rows, so no cells are requested for it.
    if (rect.isEmpty()) {
        return rows;
    }
    // Visits every row of every section, so the cost grows with the whole table and not with the
    // size of rect. The result is ordered by section, then row.
    for (int s = 0; s < numberOfSections(); ++s) {
        for (int r = 0; r < rowCounts_[s]; ++r) {
            if (rectForRow(IndexPath(r, s)).intersects(rect)) {
                rows.emplace_back(r, s);
            }
        }
    }
    return rows;
}

std::optional<IndexPath> UITableView::indexPathForRow(CGPoint point) const {
    // rowsIn finds nothing for an empty rect, hence the 1 x 1 probe. It can touch two rows: at y =
    // 43.5 it reaches into a row starting at 44, and the contains test then picks the row that
    // holds the point itself.
    for (const IndexPath& row : rowsIn(CGRect(point.x, point.y, 1, 1))) {
        if (rectForRow(row).contains(point)) {
            return row;
        }
    }
    return std::nullopt;
}

// Cells on screen.

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& indexPath) const {
    // Null for a row without a cell at the moment, even if the index path is valid.
    auto found = visibleCells_.find(indexPath);
    return found != visibleCells_.end() ? found->second : nullptr;
}

std::optional<IndexPath> UITableView::indexPath(const UITableViewCell& cell) const {
    for (const auto& [path, visible] : visibleCells_) {
        if (visible.get() == &cell) {
            return path;
        }
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (const auto& [path, cell] : visibleCells_) {
        cells.push_back(cell);
    }
    return cells;
}

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visibleCells_) {
        paths.push_back(path);
    }
    return paths;
}

std::shared_ptr<UITableViewCell> UITableView::obtainCell(const IndexPath& indexPath) {
    // Rows measured earlier in tile already have their cell here, so the data source is not asked
    // twice for the same row.
    if (auto existing = cellForRow(indexPath)) {
        return existing;
    }
    auto source = dataSource();
    std::shared_ptr<UITableViewCell> cell =
        source ? source->tableViewCellForRowAt(*this, indexPath) : nullptr;
    if (cell == nullptr) {
        Logger::e("UITableView: the data source gave no cell");
        // A plain cell stands in, so callers can use the result without a null check.
        cell = std::make_shared<UITableViewCell>();
    }
    visibleCells_[indexPath] = cell;
    // A reused cell may carry the look of its former row; selected_ decides, which also restores
    // the selection of a row that scrolled out and back.
    cell->setSelected(selected_.contains(indexPath), false);
    return cell;
}

void UITableView::enqueue(const IndexPath& indexPath, const std::shared_ptr<UITableViewCell>& cell) {
    cell->removeFromSuperview();
    if (auto d = delegate()) {
        d->tableViewDidEndDisplaying(*this, *cell, indexPath);
    }
    // The caller must have taken the cell out of visibleCells_ first, or a pooled cell could be
    // handed to a second row while still serving this one. Cells without an identifier are not
    // pooled.
    if (cell->reuseIdentifier()) {
        cellPool_[*cell->reuseIdentifier()].push_back(cell);
    }
}

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // The first load waits for the first layout, and so does the one after a change of data
    // source.
    if (!loaded_) {
        reloadData();
    }
    tile();
}

// Pass 1 drops what a reload replaced; pass 2 measures rows of automatic height as they come into view
// until positions settle; pass 3 puts the cells of the visible rows in place and lets go of the others.
void UITableView::tile() {
    if (reloadPending_) {
        reloadPending_ = false;
        // The map is emptied before the loop because enqueue calls the delegate: if it asks the
        // table for cells, it no longer finds those on their way out.
        const auto cells = std::exchange(visibleCells_, {});
        for (const auto& [path, cell] : cells) {
            enqueue(path, cell);
        }
        for (const Section& section : sections_) {
            for (const auto& view : {section.headerView, section.footerView}) {
                if (view != nullptr) {
                    view->removeFromSuperview();
                }
            }
        }
        // With sections_ empty, computeGeometry has no views to carry over and asks the delegate
        // for new ones.
        sections_.clear();
        geometryDirty_ = true;
    }
    const CGFloat width = bounds().size.width;
    // Automatic heights depend on the width, for example through wrapping text, so a new width
    // makes every measured height stale.
    if (width != measuredWidth_) {
        measuredHeights_.clear();
        measuredWidth_ = width;
        geometryDirty_ = true;
    }
    std::vector<IndexPath> visible;
    // Real heights shift the rows below and can bring new ones into view. With 400 points visible
    // and estimates of 100, four rows are measured; if each turns out to be 50, the next round
    // finds two more in the 200 points left free. The limit keeps a layout pass bounded.
    for (int round = 0; round < kMeasuringRounds; ++round) {
        ensureGeometry();
        visible = rowsIn(CGRect(contentOffset(), bounds().size));
        bool measured = false;
        for (const IndexPath& path : visible) {
            // Each row is measured once and its height kept, even after its cell has gone, until a
            // reload, endUpdates or a new width clears it.
            if (!isAutomatic(path) || measuredHeights_.contains(path)) {
                continue;
            }
            auto cell = obtainCell(path);
            // The cell gets the table's width before it is measured, so its content is fitted at
            // the width it will be shown with.
            cell->setFrame(CGRect(0, 0, width, cell->bounds().size.height));
            measuredHeights_[path] = cell->systemLayoutSizeFitting(CGSize{width, 0}, UILayoutPriorityRequired,
                                                                   UILayoutPriorityFittingSizeLevel)
                                         .height;
            measured = true;
        }
        if (!measured) {
            break;
        }
        geometryDirty_ = true;
    }
    // When the last round still measured something, the loop ends with dirty geometry; the final
    // positions must include those heights.
    ensureGeometry();
    // Loops over a copy, since the body erases from the map. This also lets go of cells that were
    // made for measuring and then pushed out of view by taller rows above them.
    for (const auto& [path, cell] : std::map(visibleCells_)) {
        if (std::find(visible.begin(), visible.end(), path) == visible.end()) {
            visibleCells_.erase(path);
            enqueue(path, cell);
        }
    }
    for (const IndexPath& path : visible) {
        auto cell = obtainCell(path);
        cell->setFrame(rectForRow(path));
        // Only a cell that was not on screen is added and announced to the delegate; one that
        // stays just gets its new frame.
        if (cell->superview() != this) {
            addSubview(cell);
            if (auto d = delegate()) {
                d->tableViewWillDisplay(*this, *cell, path);
            }
        }
    }
    placeSupplementaryViews();
    // Rows not measured yet count with their estimates, so the content height can still change as
    // the user scrolls.
    setContentSize(CGSize{width, contentHeight_});
}

void UITableView::placeSupplementaryViews() {
    const CGFloat width = bounds().size.width;
    if (tableHeaderView_ != nullptr) {
        // Only the width is imposed; the height is the view's own, the same one computeGeometry
        // starts from.
        tableHeaderView_->setFrame(CGRect(0, 0, width, tableHeaderView_->frame().size.height));
    }
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& section = sections_[s];
        for (const auto& [view, rect] : {std::pair(section.headerView, rectForHeader(s)),
                                         std::pair(section.footerView, rectForFooter(s))}) {
            if (view == nullptr) {
                continue;
            }
            view->setFrame(rect);
            if (view->superview() != this) {
                addSubview(view);
            }
        }
    }
    if (tableFooterView_ != nullptr) {
        const CGFloat height = tableFooterView_->frame().size.height;
        // The footer's height was the last thing added to contentHeight_, so subtracting it gives
        // the end of the last section: 600 in all with a footer of 40 puts it at 560.
        tableFooterView_->setFrame(CGRect(0, contentHeight_ - height, width, height));
    }
}

// Settings that change the geometry.

void UITableView::setRowHeight(CGFloat height) {
    rowHeight_ = height;
    geometryDirty_ = true;
    setNeedsLayout();
}

void UITableView::setEstimatedRowHeight(CGFloat height) {
    // Matters only for automatic rows without a measured height; heights already measured stay in
    // use.
    estimatedRowHeight_ = height;
    geometryDirty_ = true;
    setNeedsLayout();
}

void UITableView::setSectionHeaderHeight(CGFloat height) {
    sectionHeaderHeight_ = height;
    geometryDirty_ = true;
    setNeedsLayout();
}

void UITableView::setSectionFooterHeight(CGFloat height) {
    sectionFooterHeight_ = height;
    geometryDirty_ = true;
    setNeedsLayout();
}

void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
    // The same view passed again is not removed, but the geometry is still marked dirty. That
    // carries a changed header height down to the rows, because the height is read from the view's
    // frame during the geometry pass.
    if (tableHeaderView_ != nullptr && tableHeaderView_ != view) {
        tableHeaderView_->removeFromSuperview();
    }
    tableHeaderView_ = std::move(view);
    if (tableHeaderView_ != nullptr) {
        addSubview(tableHeaderView_);
    }
    geometryDirty_ = true;
    setNeedsLayout();
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
    if (tableFooterView_ != nullptr && tableFooterView_ != view) {
        tableFooterView_->removeFromSuperview();
    }
    tableFooterView_ = std::move(view);
    if (tableFooterView_ != nullptr) {
        addSubview(tableFooterView_);
    }
    geometryDirty_ = true;
    setNeedsLayout();
}

// Selection and scrolling.

void UITableView::selectRow(std::optional<IndexPath> indexPath, bool, ScrollPosition position) {
    // No index path clears the whole selection, with multiple selection too. The loop runs over a
    // copy because deselectRow erases from selected_. None of this is reported to the delegate;
    // tapRow does that for the user's taps.
    if (!allowsMultipleSelection_ || !indexPath) {
        for (const IndexPath& path : std::set(selected_)) {
            deselectRow(path, false);
        }
    }
    if (!indexPath || !validIndexPath(*indexPath)) {
        return;
    }
    selected_.insert(*indexPath);
    // A row without a cell is only recorded; obtainCell applies the selection when the row comes
    // into view.
    if (auto cell = cellForRow(*indexPath)) {
        cell->setSelected(true, false);
    }
    if (position != ScrollPosition::none) {
        scrollToRow(*indexPath, position, false);
    }
}

void UITableView::deselectRow(const IndexPath& indexPath, bool) {
    selected_.erase(indexPath);
    if (auto cell = cellForRow(indexPath)) {
        cell->setSelected(false, false);
    }
}

std::optional<IndexPath> UITableView::indexPathForSelectedRow() const {
    // With several rows selected this is the first in the set's order, not the one selected last.
    return selected_.empty() ? std::nullopt : std::optional(*selected_.begin());
}

std::vector<IndexPath> UITableView::indexPathsForSelectedRows() const {
    return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

// The row lands at the edge of what the insets leave visible: a keyboard's bottom inset or a bar's top one
// never covers it.
void UITableView::scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated) {
    const CGRect row = rectForRow(indexPath);
    const UIEdgeInsets inset = adjustedContentInset();
    // Works on the strip between the insets and turns back into an offset at the end. With a
    // height of 600 and insets of 64 and 36 the strip is 500 high; at offset -64 it starts at 0.
    // For a row from 700 to 744, position none gives shownTop 244 and so offset 180.
    const CGFloat visible = bounds().size.height - inset.top - inset.bottom;
    const CGFloat top = contentOffset().y + inset.top;
    CGFloat shownTop = top;
    switch (position) {
        case ScrollPosition::top:
            shownTop = row.minY();
            break;
        case ScrollPosition::middle:
            shownTop = row.midY() - visible / 2;
            break;
        case ScrollPosition::bottom:
            shownTop = row.maxY() - visible;
            break;
        case ScrollPosition::none:
            // Moves only as far as needed, and not at all for a row already inside the strip.
            if (row.minY() < top) {
                shownTop = row.minY();
            } else if (row.maxY() > top + visible) {
                shownTop = row.maxY() - visible;
            }
            break;
    }
    setContentOffset(restingOffset(CGPoint{contentOffset().x, shownTop - inset.top}), animated);
}

bool UITableView::tapRow(const IndexPath& indexPath) {
    if (!allowsSelection_ || !validIndexPath(indexPath)) {
        return false;
    }
    // A delegate callback may drop the last outside reference to the table; this one keeps it
    // alive until the method returns. The table must itself be held by a shared pointer.
    const auto keep = std::static_pointer_cast<UITableView>(shared_from_this());
    auto d = delegate();
    const std::optional<IndexPath> target = d ? d->tableViewWillSelectRowAt(*this, indexPath) : indexPath;
    // The delegate can refuse the tap with no index path or send it to another row, so its answer
    // is checked like the original one.
    if (!target || !validIndexPath(*target)) {
        return false;
    }
    if (!allowsMultipleSelection_) {
        // Done here ahead of selectRow, which would deselect without telling the delegate. The
        // delegate thus hears of the rows that lose the selection before the one that gains it; a
        // target that was already selected is not reported as deselected.
        for (const IndexPath& path : std::set(selected_)) {
            if (path != *target) {
                deselectRow(path, false);
                if (d) {
                    d->tableViewDidDeselectRowAt(*this, path);
                }
            }
        }
    }
    selectRow(*target, false, ScrollPosition::none);
    if (d) {
        d->tableViewDidSelectRowAt(*this, *target);
    }
    return true;
}

std::shared_ptr<UISwipeActionsConfiguration> UITableView::swipeActions(const IndexPath& indexPath,
                                                                       bool leading) {
    auto source = dataSource();
    auto d = delegate();
    // Without a delegate there is nobody to supply actions, and the data source can rule out
    // editing for a row. In these cases the answer is null.
    if (!validIndexPath(indexPath) || d == nullptr ||
        (source && !source->tableViewCanEditRowAt(*this, indexPath))) {
        return nullptr;
    }
    return leading ? d->tableViewLeadingSwipeActionsConfigurationForRowAt(*this, indexPath)
                   : d->tableViewTrailingSwipeActionsConfigurationForRowAt(*this, indexPath);
}

void UITableView::touchesEnded(const UITouches& touches, const UIEvent* event) {
    // The cell the touch landed in, through the responder chain that brought it here.
    for (UIView* view = touches.size() == 1 ? touches.front()->view() : nullptr; view != nullptr;
         view = view->superview()) {
        // The cell must be a direct subview of this table: cells of another table nested inside a
        // row have that table as their superview, so the walk goes on up to the row's own cell.
        if (auto* cell = dynamic_cast<UITableViewCell*>(view); cell != nullptr && view->superview() == this) {
            if (const auto path = indexPath(*cell)) {
                tapRow(*path);
            }
            return;
        }
    }
    UIScrollView::touchesEnded(touches, event);
}

}  // namespace vyn
