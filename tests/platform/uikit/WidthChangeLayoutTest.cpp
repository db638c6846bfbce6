/*
 * Checks that a change of width made after the first layout reaches what depends on it: heights of
 * self-sizing table rows and the frame of a window's root view. The table's rows take their height
 * from a wrapping label pinned inside the cell, so a narrower table must measure them again and
 * not reuse heights from the wide layout. Both tests lay out once first, so that there is an old
 * result to replace.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

class WidthChangeLayoutTest : public test::UIKitTest {};

// Rows sized by their cells' constraints: one wrapping label pinned to the content view's edges.
class WrappingRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 3; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        // A reused cell comes back with its label in place. Building it again would stack a second
        // label and a second set of constraints in the same cell.
        if (cell->contentView().subviews().empty()) {
            auto label = std::make_shared<UILabel>();
            // Zero means no limit on lines, which is what lets the height depend on the width.
            label->setNumberOfLines(0);
            label->setTranslatesAutoresizingMaskIntoConstraints(false);
            cell->contentView().addSubview(label);
            UIView& content = cell->contentView();
            // Top and bottom form an unbroken chain through the label, so the row's height is the
            // text's height plus 16. Trailing and bottom constants are negative because they point
            // inwards from the far edge.
            NSLayoutConstraint::activate(
                {label->topAnchor().constraintEqualTo(content.topAnchor(), 8),
                 label->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -8),
                 label->leadingAnchor().constraintEqualTo(content.leadingAnchor(), 8),
                 label->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -8)});
        }
        // The label is the only subview added here, so `front()` finds it in new and reused cells
        // alike. The reference cast throws if another kind of view ever comes first.
        auto& label = dynamic_cast<UILabel&>(*cell->contentView().subviews().front());
        // The text is the same for all rows and both layouts, so a difference in height can come
        // only from the width.
        label.setText("A trip of many words that wraps onto more lines the narrower its row becomes");
        return cell;
    }
};

TEST_F(WidthChangeLayoutTest, SelfSizingRowsAreMeasuredAgainAtANewWidth) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 400, 600));
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 400, 600));
    auto rows = std::make_shared<WrappingRows>();
    table->registerClass<UITableViewCell>("row");
    table->setRowHeight(UITableView::automaticDimension);
    // A starting guess, used until a row is measured. The test reads heights after a layout pass,
    // when the measured ones have replaced it.
    table->setEstimatedRowHeight(44);
    table->setDataSource(rows);
    table->setDelegate(rows);
    window->addSubview(table);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    const CGFloat wide = table->rectForRow(IndexPath(0, 0)).height();

    // The height stays at 600, so only the width can start the new measurement. The label's room
    // goes from 384 to 134 points.
    table->setFrame(CGRect(0, 0, 150, 600));
    window->layoutIfNeeded();
    const CGFloat narrow = table->rectForRow(IndexPath(0, 0)).height();
    // The margin of 10 asks for a real extra line, not a rounding difference.
    EXPECT_GT(narrow, wide + 10) << "more lines at a third of the width";
    // `cellForRow` gives null for a row that isn't on screen, so this guards the next line. That
    // one checks that the shown cell was resized too, and not just the table's record of the row.
    ASSERT_NE(table->cellForRow(IndexPath(0, 0)), nullptr);
    EXPECT_EQ(table->cellForRow(IndexPath(0, 0))->frame().height(), narrow);
}

TEST_F(WidthChangeLayoutTest, TheRootViewFollowsTheWindowsFrame) {
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 375, 812));
    auto controller = std::make_shared<UIViewController>();
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    window->setFrame(CGRect(0, 0, 320, 568));
    // No layout is asked for after the frame change; letting time pass has to be enough for the
    // new size to reach the root view.
    advance(0.1);
    EXPECT_EQ(controller->view()->frame(), CGRect(0, 0, 320, 568));
}

}  // namespace
}  // namespace vyn
