/*
 * Exercises the kit's table view and the free functions around it: cell registration and
 * dequeueing, the bottom separator of a cell, and the sizing of header and footer views. Rows acts
 * as data source and delegate, answering from a list of heights and a replaceable cell factory.
 * The fixture's show fills in the heights, connects Rows, registers the cell class and then places
 * the table, after which row fetches the live cells. Header and footer tests size a view through
 * constraints on a content subview, so the fitting height is known in advance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/UITableViewCell/ZTableViewCell.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"

namespace vyn {

// Declared in vyn itself, outside the unnamed namespace below. The registration test expects its
// reuse identifier to be the bare class name.
class TripRowTVC : public ZTableViewCell {
public:
    using ZTableViewCell::ZTableViewCell;
};

namespace {

// Rows of given heights, each a cell of the requested kind.
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<CGFloat> heights;
    // A test may replace this before calling show in order to control how cells are made; the
    // default dequeues a TripRowTVC.
    std::function<std::shared_ptr<UITableViewCell>(UITableView&, const IndexPath&)> cell =
        [](UITableView& table, const IndexPath& path) { return dequeueCell<TripRowTVC>(table, path); };

    int tableViewNumberOfRowsInSection(UITableView&, int) override {
        return static_cast<int>(heights.size());
    }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        return cell(table, path);
    }
    CGFloat tableViewHeightForRowAt(UITableView&, const IndexPath& path) override {
        // Safe indexing rests on the row count coming from the same vector, so heights must not
        // shrink without the table learning of it.
        return heights[static_cast<std::size_t>(path.row)];
    }
    CGFloat tableViewHeightForHeaderInSection(UITableView&, int) override { return 0; }
    CGFloat tableViewHeightForFooterInSection(UITableView&, int) override { return 0; }
};

class TableTest : public test::ControlsTest {
protected:
    std::shared_ptr<ZTableView> table =
        std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped);
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();

    // Placing the table comes last because layout asks for rows: by then the heights, the data
    // source, the delegate and the registered class must all be there.
    void show(std::vector<CGFloat> heights, CGFloat tableHeight = 600) {
        rows->heights = std::move(heights);
        table->setDataSource(rows);
        table->setDelegate(rows);
        registerCell<TripRowTVC>(*table);
        place(table, CGRect(0, 0, 375, tableHeight));
    }
    // Gives null both when the table has no cell at that row and when the cell is of another
    // class, so a non-null result also proves the type.
    std::shared_ptr<TripRowTVC> row(int index) {
        return std::dynamic_pointer_cast<TripRowTVC>(table->cellForRow(IndexPath(index, 0)));
    }
};

TEST_F(TableTest, KitTableHasItsFixedConfiguration) {
    EXPECT_EQ(table->separatorStyle(), UITableView::SeparatorStyle::none);
    EXPECT_EQ(table->estimatedRowHeight(), 44);
    EXPECT_EQ(table->estimatedSectionHeaderHeight(), 44);
    EXPECT_EQ(table->contentInset(), (UIEdgeInsets{0, 0, 48, 0}));
    EXPECT_EQ(table->backgroundColor(), ZBackgroundColor::white());
    EXPECT_FALSE(table->showsVerticalScrollIndicator());
    EXPECT_EQ(table->sectionFooterHeight(), 0);
    EXPECT_FALSE(table->insetsContentViewsToSafeArea());
    EXPECT_EQ(table->contentInsetAdjustmentBehavior(), UIScrollView::ContentInsetAdjustmentBehavior::never);
    EXPECT_EQ(table->rowHeight(), UITableView::automaticDimension);
}

TEST_F(TableTest, RegisteredCellsDequeueAsTheirOwnClassWithoutHighlightOrIndexPath) {
    EXPECT_EQ(reuseIdentifier<TripRowTVC>(), "TripRowTVC");
    show({60, 60});
    auto cell = row(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "TripRowTVC");
    EXPECT_EQ(cell->selectionStyle(), UITableViewCell::SelectionStyle::none);
    EXPECT_FALSE(cell->indexPath.has_value());
}

TEST_F(TableTest, DequeueOfAnotherClassYieldsAFreshCellOfTheRequestedOne) {
    rows->cell = [](UITableView& table, const IndexPath& path) -> std::shared_ptr<UITableViewCell> {
        // Overrides the registration made by show, putting the base class under TripRowTVC's
        // identifier. The table then hands back a cell that is not a TripRowTVC, and the non-null
        // row below shows that dequeueCell made one of the requested class instead.
        table.registerClass<ZTableViewCell>(reuseIdentifier<TripRowTVC>());
        return dequeueCell<TripRowTVC>(table, path);
    };
    show({60});
    EXPECT_NE(row(0), nullptr);
}

TEST_F(TableTest, NewCellShowsItsSeparatorUntilTheFlagIsFirstAssigned) {
    show({60});
    auto cell = row(0);
    ASSERT_NE(cell, nullptr);
    auto& separator = cell->bottomSeparator();
    // The flag reads false while the separator is visible: a new cell has not applied the flag
    // yet, so the two agree only from the first assignment on.
    EXPECT_FALSE(cell->showBottomSeparator());
    EXPECT_FALSE(separator.isHidden());
    EXPECT_EQ(separator.frame(), CGRect(16, 59, 343, 1));

    // Emptied so that the count of 2 below excludes animations logged while the cell was being
    // built and shown.
    UIView::clearAnimationLog();
    cell->setShowBottomSeparator(false);
    cell->layoutIfNeeded();
    EXPECT_TRUE(separator.isHidden());
    EXPECT_EQ(myHeightConstraint(separator)->constant(), 0);
    cell->setShowBottomSeparator(false);
    EXPECT_EQ(UIView::animationLog().size(), 2u);  // the same value hides again, animated

    cell->setShowBottomSeparator(true);
    cell->layoutIfNeeded();
    EXPECT_FALSE(separator.isHidden());
    EXPECT_EQ(separator.frame(), CGRect(16, 59, 343, 1));
}

TEST_F(TableTest, HeaderOperationsNeedAHeaderAndSetTableHeaderIgnoresNone) {
    show({60});
    // With neither header nor footer these three calls must do nothing, and in particular must not
    // create either view.
    updateHeaderViewFrame(*table);
    layoutTableHeaderView(*table);
    adjustFooterViewHeightToFillTableView(*table);
    EXPECT_EQ(table->tableHeaderView(), nullptr);
    EXPECT_EQ(table->tableFooterView(), nullptr);

    auto header = std::make_shared<UIView>();
    auto content = std::make_shared<UIView>();
    header->addSubview(content);
    setConstraintEqualTo(*content, *header);
    setHeightConstraint(*content, 90);
    setTableHeaderView(*table, header);
    // Passing null leaves the present header in place; it is not a way to remove it.
    setTableHeaderView(*table, nullptr);
    EXPECT_EQ(table->tableHeaderView(), header);
    // The header gets its width from this layout pass before its height is fitted. The content's
    // 90 points, pinned to the header's edges, then give 375 by 90.
    window->layoutIfNeeded();
    layoutTableHeaderView(*table);
    window->layoutIfNeeded();
    EXPECT_EQ(header->frame(), CGRect(0, 0, 375, 90));
    EXPECT_TRUE(header->translatesAutoresizingMaskIntoConstraints());
}

TEST_F(TableTest, FooterGrowsToFillTheTableButNeverBelowItsFittingHeight) {
    struct Case {
        std::vector<CGFloat> rows;
        CGFloat footerHeight;
    };
    // Content is the rows plus the 100-point footer: 400 leaves 200 to fill, 900 leaves nothing, and 599.6
    // leaves 0.4 more than the footer has, which rounds to no change.
    for (const Case& c : {Case{{300}, 300}, Case{{800}, 50}, Case{{499.6}, 100}}) {
        SCOPED_TRACE(c.footerHeight);
        auto footer = std::make_shared<UIView>(CGRect(0, 0, 375, 100));
        auto content = std::make_shared<UIView>();
        footer->addSubview(content);
        setConstraintEqualTo(*content, *footer);
        setHeightConstraint(*content, 50);
        // Each case starts again from a new footer of 100 points, so a height set by the case
        // before cannot carry over.
        table->setTableFooterView(footer);
        show(c.rows);
        adjustFooterViewHeightToFillTableView(*table);
        // In the first case 300 of rows and 300 of footer fill the table's 600 exactly, so the
        // table's bottom inset of 48 is not deducted. In the second the footer shrinks from 100 to
        // the 50 its content needs.
        EXPECT_NEAR(footer->frame().size.height, c.footerHeight, 1e-9);
    }
}

}  // namespace
}  // namespace vyn
