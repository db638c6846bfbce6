/*
 * Runs a grouped table of 375 by 250 points against one Rows object that acts as both data source
 * and delegate. Rows answers with fixed sizes, writes down each cell request and each selection or
 * swipe, and the tests compare those logs with the table's geometry. The default content is a
 * section of 10 rows and one of 2, with 100-point rows, 30-point headers and 10-point footers.
 * Cells are requested during layout, so tests call layoutIfNeeded before they look at cells.
 * Separate tests cover the built-in cell layout and the table view controller.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "coregraphics/CGContext.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UITableViewController.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

// A cell that counts its reuses.
class CountingCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    // Calls the base first so that the normal reset still happens, then counts.
    void prepareForReuse() override {
        UITableViewCell::prepareForReuse();
        ++reuses;
    }
    int reuses = 0;
};

// Rows of 100 points in sections of the given sizes; records what the table asks and tells.
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit Rows(std::vector<int> sections) : sections_(std::move(sections)) {}

    int numberOfSections(UITableView&) override { return static_cast<int>(sections_.size()); }
    int tableViewNumberOfRowsInSection(UITableView&, int section) override { return sections_[section]; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        // Logged before the dequeue, so the list has one entry per request whether the cell is new
        // or reused.
        asked.push_back(path);
        auto cell = table.dequeueReusableCell("row", path);
        // Writes the section and row into the cell, which lets a test tell which row a reused cell
        // was last filled for.
        cell->textLabel().setText(std::to_string(path.section) + "." + std::to_string(path.row));
        return cell;
    }
    bool tableViewCanEditRowAt(UITableView&, const IndexPath& path) override { return path.row != 1; }
    // With rowHeight emptied, the question goes to the base delegate, which is how a test gets
    // automatic row heights.
    CGFloat tableViewHeightForRowAt(UITableView& table, const IndexPath& path) override {
        return rowHeight ? *rowHeight : UITableViewDelegate::tableViewHeightForRowAt(table, path);
    }
    CGFloat tableViewHeightForHeaderInSection(UITableView&, int) override { return 30; }
    CGFloat tableViewHeightForFooterInSection(UITableView&, int) override { return 10; }
    // Gives all three possible answers: row 3 is refused, row 2 is redirected to row 0 of the same
    // section, and other rows are accepted as they are. IndexPath takes the row first and the
    // section second.
    std::optional<IndexPath> tableViewWillSelectRowAt(UITableView&, const IndexPath& path) override {
        if (path.row == 3) {
            return std::nullopt;
        }
        return path.row == 2 ? IndexPath(0, path.section) : path;
    }
    void tableViewDidSelectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back("select " + std::to_string(path.row));
    }
    void tableViewDidDeselectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back("deselect " + std::to_string(path.row));
    }
    std::shared_ptr<UISwipeActionsConfiguration> tableViewTrailingSwipeActionsConfigurationForRowAt(
        UITableView&, const IndexPath& path) override {
        // The handler runs after this method has returned, so it copies path. It also keeps a
        // plain this, so the Rows object has to outlive the action.
        auto remove = std::make_shared<UIContextualAction>(
            UIContextualAction::Style::destructive, "Remove",
            [this, path](UIContextualAction&, UIView& source, std::function<void(bool)> done) {
                // The cast tells whether the action was given a cell or some other view, which the
                // log calls the table.
                events.push_back("remove " + std::to_string(path.row) + " from " +
                                 (dynamic_cast<UITableViewCell*>(&source) != nullptr ? "cell" : "table"));
                done(true);
            });
        return std::make_shared<UISwipeActionsConfiguration>(std::vector{remove});
    }

    std::optional<CGFloat> rowHeight = 100;
    std::vector<IndexPath> asked;
    std::vector<std::string> events;

private:
    std::vector<int> sections_;
};

class UITableViewTest : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Registered before any layout, so that dequeuing "row" produces cells that count their
        // reuses.
        table->registerClass<CountingCell>("row");
        // The same object takes both roles, so requests and events end up in one place.
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
    std::shared_ptr<UITableView> table =
        std::make_shared<UITableView>(CGRect(0, 0, 375, 250), UITableView::Style::grouped);
    std::shared_ptr<Rows> rows = std::make_shared<Rows>(std::vector<int>{10, 2});
};

TEST_F(UITableViewTest, TheBuiltInLabelsSitWhereEachStylePutsThem) {
    struct Case {
        UITableViewCell::CellStyle style;
        CGRect title;
        std::optional<CGRect> detail;
    };
    // Measures one line of the same text in a plain label, so the expected frames do not depend on
    // a particular font's height.
    auto probe = std::make_shared<UILabel>();
    probe->setText("Trip");
    const CGFloat line = probe->intrinsicContentSize().height;
    // The cell is 320 wide with margins of 16, which leaves 288. Subtitle stacks its two lines so
    // that they meet at the middle, y 30. In value1 both labels fill the same rectangle. In value2
    // the title takes 90 points and ends at 106, then 8 points follow, and the detail runs from
    // 114 to 304.
    const Case cases[] = {
        {UITableViewCell::CellStyle::defaultStyle, CGRect(16, 0, 288, 60), std::nullopt},
        {UITableViewCell::CellStyle::subtitle, CGRect(16, 30 - line, 288, line), CGRect(16, 30, 288, line)},
        {UITableViewCell::CellStyle::value1, CGRect(16, 0, 288, 60), CGRect(16, 0, 288, 60)},
        {UITableViewCell::CellStyle::value2, CGRect(16, 0, 90, 60), CGRect(114, 0, 190, 60)},
    };
    for (const Case& c : cases) {
        auto cell = std::make_shared<UITableViewCell>(c.style);
        cell->setFrame(CGRect(0, 0, 320, 60));
        cell->textLabel().setText("Trip");
        // The default style has no expected detail frame, so its detail label is left alone.
        if (c.detail) {
            cell->detailTextLabel().setText("Trip");
        }
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->textLabel().frame(), c.title) << static_cast<int>(c.style);
        if (c.detail) {
            EXPECT_EQ(cell->detailTextLabel().frame(), *c.detail) << static_cast<int>(c.style);
        }
    }
}

TEST_F(UITableViewTest, TheCellImageTakesTheLeadingMarginAndTheTextFollowsIt) {
    auto cell = std::make_shared<UITableViewCell>();
    cell->setFrame(CGRect(0, 0, 320, 60));
    cell->imageView().setImage(UIImage::make(CGContext::makeBitmap(24, 24)->makeImage()));
    cell->textLabel().setText("Trip");
    cell->layoutIfNeeded();
    // The 24-point image is centred vertically at (60 - 24) / 2 = 18. The text starts at 16 + 24 +
    // 16 = 56 and ends at the right margin, 304, which makes it 248 wide.
    EXPECT_EQ(cell->imageView().frame(), CGRect(16, 18, 24, 24));
    EXPECT_EQ(cell->textLabel().frame(), CGRect(56, 0, 248, 60));
}

TEST_F(UITableViewTest, AsksForTheVisibleRowsOnlyAndSizesItsContent) {
    table->layoutIfNeeded();
    // Header 30, then rows of 100: rows 0 to 2 reach into the 250 points on screen.
    EXPECT_THAT(rows->asked, ElementsAre(IndexPath(0, 0), IndexPath(1, 0), IndexPath(2, 0)));
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(0), 10);
    // The first section takes 30 + 1000 + 10 = 1040 points. The second header follows, so that
    // section's first row starts at 1070.
    EXPECT_EQ(table->contentSize(), (CGSize{375, 30 + 1000 + 10 + 30 + 200 + 10}));
    EXPECT_EQ(table->rectForRow(IndexPath(0, 1)), CGRect(0, 1070, 375, 100));
    auto cell = table->cellForRow(IndexPath(1, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->frame(), CGRect(0, 130, 375, 100));
    EXPECT_EQ(cell->superview(), table.get());
    // Row 5 exists but is off screen, so it has no cell.
    EXPECT_EQ(table->cellForRow(IndexPath(5, 0)), nullptr);
    // Row 1 covers y 130 to 230, and 140 falls inside it.
    EXPECT_EQ(table->indexPathForRow(CGPoint{10, 140}), IndexPath(1, 0));
}

TEST_F(UITableViewTest, ScrolledOutCellsAreReusedAfterPrepareForReuse) {
    table->layoutIfNeeded();
    // Holding the cell keeps the object alive after it scrolls away, so it can be recognised when
    // it returns under another row.
    auto first = std::dynamic_pointer_cast<CountingCell>(table->cellForRow(IndexPath(0, 0)));
    // The window becomes 500 to 750. Row 4 ends at 530 and row 7 starts at 730, so both are partly
    // visible and four rows show.
    UserEvents::scroll(*table, CGPoint{0, 500});
    table->layoutIfNeeded();
    EXPECT_EQ(table->cellForRow(IndexPath(0, 0)), nullptr);
    EXPECT_THAT(table->indexPathsForVisibleRows(),
                ElementsAre(IndexPath(4, 0), IndexPath(5, 0), IndexPath(6, 0), IndexPath(7, 0)));
    // The first cell came back for one of the new rows, prepared for reuse and showing that row.
    auto reused = table->indexPath(*first);
    // Must stop the test if empty, because reused is dereferenced below.
    ASSERT_TRUE(reused);
    EXPECT_EQ(first->reuses, 1);
    EXPECT_EQ(first->textLabel().text(), "0." + std::to_string(reused->row));
    // Three requests from the first layout and four from the second: no row was asked for twice.
    EXPECT_EQ(rows->asked.size(), 3u + 4u);
}

TEST_F(UITableViewTest, AutomaticRowsTakeTheEstimateUntilMeasured) {
    rows->rowHeight.reset();
    table->setEstimatedRowHeight(60);
    table->layoutIfNeeded();
    // Cells measure 44 (their own height, without a solver); rows still off screen keep the estimate.
    EXPECT_EQ(table->rectForRow(IndexPath(0, 0)).size.height, 44);
    EXPECT_EQ(table->rectForRow(IndexPath(9, 0)).size.height, 60);
}

// A keyboard's bottom inset and a bar's top one: a row scrolled to either edge shows whole between them.
TEST_F(UITableViewTest, ScrollingToARowKeepsItClearOfTheInsets) {
    // Keeps the table from adding insets of its own, so the numbers below depend on the two given
    // here alone.
    table->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
    // In the 250-point view this leaves a clear band from y 40 to y 130.
    table->setContentInset(UIEdgeInsets{40, 0, 120, 0});
    table->layoutIfNeeded();
    // Row rectangles are in content coordinates. Subtracting the offset gives the place on screen,
    // which is what the insets are measured against.
    const auto shown = [this](const IndexPath& path) {
        const CGRect row = table->rectForRow(path);
        return CGRect(row.minX(), row.minY() - table->contentOffset().y, row.width(), row.height());
    };
    table->scrollToRow(IndexPath(4, 0), UITableView::ScrollPosition::bottom, false);
    EXPECT_EQ(shown(IndexPath(4, 0)).maxY(), 250 - 120);
    table->scrollToRow(IndexPath(6, 0), UITableView::ScrollPosition::top, false);
    EXPECT_EQ(shown(IndexPath(6, 0)).minY(), 40);
    table->scrollToRow(IndexPath(7, 0), UITableView::ScrollPosition::middle, false);
    // The middle of the clear band, 40 + 90 / 2 = 85, and not the middle of the view.
    EXPECT_EQ(shown(IndexPath(7, 0)).midY(), 40 + (250 - 40 - 120) / 2.0);
    // With no position asked for, the table moves just far enough. Row 9 lies below the band, so
    // its bottom edge comes to rest at 130, as it would for the bottom position.
    table->scrollToRow(IndexPath(9, 0), UITableView::ScrollPosition::none, false);
    EXPECT_EQ(shown(IndexPath(9, 0)).maxY(), 250 - 120);
}

TEST_F(UITableViewTest, UserSelectionGoesThroughWillSelectAndDeselectsThePreviousRow) {
    table->layoutIfNeeded();
    EXPECT_TRUE(UserEvents::selectRow(*table, IndexPath(1, 0)));
    EXPECT_TRUE(UserEvents::selectRow(*table, IndexPath(2, 0)));   // redirected to row 0
    EXPECT_FALSE(UserEvents::selectRow(*table, IndexPath(3, 0)));  // refused
    // There is no row 42, so the call fails and leaves nothing in the log.
    EXPECT_FALSE(UserEvents::selectRow(*table, IndexPath(42, 0)));
    // The old row is deselected before the new one is selected. The refused and missing rows
    // caused no events and did not disturb the selection.
    EXPECT_THAT(rows->events, ElementsAre("select 1", "deselect 1", "select 0"));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(0, 0));
    EXPECT_TRUE(table->cellForRow(IndexPath(0, 0))->isSelected());
    // Reloading forgets the selection.
    table->reloadData();
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(UITableViewTest, SwipeRunsTheActionOfAnEditableRow) {
    table->layoutIfNeeded();
    // With no index given, the first action runs.
    EXPECT_TRUE(UserEvents::swipe(*table, IndexPath(0, 0)));
    EXPECT_FALSE(UserEvents::swipe(*table, IndexPath(1, 0)));     // not editable
    EXPECT_FALSE(UserEvents::swipe(*table, IndexPath(0, 0), 1));  // no second action
    EXPECT_TRUE(UserEvents::swipe(*table, IndexPath(9, 0)));      // off screen: the table is the source
    // Just the two successful swipes reached the handler. Row 9 has no cell while it is off
    // screen, so its action receives the table.
    EXPECT_THAT(rows->events, ElementsAre("remove 0 from cell", "remove 9 from table"));
}

TEST_F(UITableViewTest, ReassigningTheHeaderViewReReadsItsHeight) {
    auto header = std::make_shared<UIView>(CGRect(0, 0, 375, 80));
    table->setTableHeaderView(header);
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForHeader(0).origin.y, 80);
    // Resizing the header view does not move the content, even after another layout: the first
    // section stays at 80. The height is read when the view is assigned, so assigning the same
    // view again must not be skipped as a change to nothing new.
    header->setFrame(CGRect(0, 0, 375, 120));
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForHeader(0).origin.y, 80);
    table->setTableHeaderView(header);
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForHeader(0).origin.y, 120);
    EXPECT_EQ(header->superview(), table.get());
}

TEST_F(UITableViewTest, AnUnregisteredIdentifierStillGivesACell) {
    // A request with an index path must produce a cell even for an unknown identifier, because the
    // data source has to return one. Without a path, null tells the caller to make its own.
    EXPECT_NE(table->dequeueReusableCell("nothing", IndexPath(0, 0)), nullptr);
    EXPECT_EQ(table->dequeueReusableCell("nothing"), nullptr);
}

// Overrides just the row count and the cell, leaving the number of sections to the base class.
class Screen : public UITableViewController {
public:
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 3; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView&, const IndexPath&) override {
        return std::make_shared<UITableViewCell>();
    }
};

TEST_F(UITableViewTest, TableViewControllerFeedsItsOwnTable) {
    auto screen = std::make_shared<Screen>();
    // The table is there as soon as it is asked for, with no window and no source or delegate set
    // by the test. Its three rows can then come from nowhere but the controller itself.
    auto tableView = screen->tableView();
    ASSERT_NE(tableView, nullptr);
    tableView->layoutIfNeeded();
    EXPECT_EQ(tableView->numberOfRows(0), 3);
    // All three rows have cells, so the controller's table must already have a usable size at this
    // point.
    EXPECT_EQ(tableView->visibleCells().size(), 3u);
}

}  // namespace
}  // namespace vyn
