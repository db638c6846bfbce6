/*
 * Checks how a tap inside a table or collection cell turns into a selection. Rows and Items each
 * serve as data source and delegate, and append what they are told to a list of events. The
 * fixture puts the list view in a window, the tests tap views inside its cells, and the events are
 * compared as a whole, so a missing, extra or misplaced call fails. Selection state is also read
 * back from the list view and its cells.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/UIButton.hpp"
#include "uikit/UICollectionView.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UITapGestureRecognizer.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

// Rows whose cells hold a label, a button and a view with a tap recogniser side by side; refuses row 3.
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 4; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& table,
                                                           const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        UIView& content = cell->contentView();
        // A dequeued cell may be a reused one that still has its subviews, so they are added only
        // once. Their order matters: the test picks the plain view, the button and the tappable
        // view as 0, 1 and 2.
        if (content.subviews().empty()) {
            auto label = std::make_shared<UIView>(CGRect(0, 0, 100, 40));
            auto button = std::make_shared<UIButton>(CGRect(100, 0, 100, 40));
            // The action and the recogniser below both refer to this object, so it has to outlive
            // any tap on the cells.
            button->addAction([this](UIControl&) { events.push_back("button"); },
                              UIControl::Event::touchUpInside);
            auto tappable = std::make_shared<UIView>(CGRect(200, 0, 100, 40));
            tappable->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>(this, &Rows::tapped));
            content.addSubview(label);
            content.addSubview(button);
            content.addSubview(tappable);
        }
        return cell;
    }
    // Logs before deciding, so a refused row 3 leaves "will 3" without a "select 3".
    std::optional<IndexPath> tableViewWillSelectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back("will " + std::to_string(path.row));
        return path.row == 3 ? std::nullopt : std::optional(path);
    }
    void tableViewDidSelectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back("select " + std::to_string(path.row));
    }
    void tableViewDidDeselectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back("deselect " + std::to_string(path.row));
    }
    void tapped() { events.push_back("recogniser"); }

    std::vector<std::string> events;
};

class CellTapSelectionTest : public test::UIKitTest {
protected:
    // Shows `view` filling a window.
    void show(const std::shared_ptr<UIView>& view) {
        auto controller = std::make_shared<UIViewController>();
        window->setRootViewController(controller);
        // At 400 points high the view has room for all four 40-point rows, and its width of 300
        // fits the three 100-point parts of a cell, so each tap target is on screen.
        view->setFrame(CGRect(0, 100, 300, 400));
        controller->view()->addSubview(view);
        window->makeKeyAndVisible();
    }
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect(0, 0, 300, 600));
};

TEST_F(CellTapSelectionTest, ATapOnATableCellSelectsItsRowUnlessSomethingInsideTakesTheTouch) {
    auto table = std::make_shared<UITableView>(CGRect::zero());
    table->registerClass<UITableViewCell>("row");
    table->setRowHeight(40);
    auto rows = std::make_shared<Rows>();
    table->setDataSource(rows);
    table->setDelegate(rows);
    show(table);
    // Lays out first and looks the cell up anew on each call, because a cell fetched before a
    // layout pass may no longer be the one showing that row.
    const auto part = [&](int row, std::size_t index) {
        table->layoutIfNeeded();
        return table->cellForRow(IndexPath(row, 0))->contentView().subviews()[index];
    };

    UserEvents::tap(*part(1, 0));
    EXPECT_THAT(rows->events, ElementsAre("will 1", "select 1"));
    EXPECT_TRUE(table->cellForRow(IndexPath(1, 0))->isSelected());
    // A second tap moves the selection instead of adding to it, so row 1 is no longer selected.
    UserEvents::tap(*part(2, 0));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(2, 0));
    EXPECT_FALSE(table->cellForRow(IndexPath(1, 0))->isSelected());
    rows->events.clear();

    UserEvents::tap(*part(0, 1));  // the button
    UserEvents::tap(*part(0, 2));  // the view with a recogniser
    UserEvents::tap(*part(3, 0));  // refused by the delegate
    // There is no "will 0": the button and the recogniser took their touches, so the delegate was
    // not asked about row 0. Row 2 stays selected throughout.
    EXPECT_THAT(rows->events, ElementsAre("button", "recogniser", "will 3"));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(2, 0));

    // Turning selection off keeps the row already selected and only stops the tap on row 1 from
    // changing it.
    table->setAllowsSelection(false);
    UserEvents::tap(*part(1, 0));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(2, 0));
}

class Items : public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    int collectionViewNumberOfItemsInSection(UICollectionView&, int) override { return 3; }
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(UICollectionView& view,
                                                                      const IndexPath& path) override {
        auto cell = view.dequeueReusableCell("item", path);
        if (cell->contentView().subviews().empty()) {
            cell->contentView().addSubview(std::make_shared<UIView>(CGRect(0, 0, 20, 20)));
        }
        return cell;
    }
    // Refuses item 2 without logging it, so that tap leaves no trace in events.
    bool collectionViewShouldSelectItemAt(UICollectionView&, const IndexPath& path) override {
        return path.item() != 2;
    }
    void collectionViewDidSelectItemAt(UICollectionView&, const IndexPath& path) override {
        events.push_back("select " + std::to_string(path.item()));
    }
    void collectionViewDidDeselectItemAt(UICollectionView&, const IndexPath& path) override {
        events.push_back("deselect " + std::to_string(path.item()));
    }
    std::vector<std::string> events;
};

TEST_F(CellTapSelectionTest, ATapOnACollectionCellSelectsItsItemAsTheDelegateAllows) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // Three items of 80 points take 240 of the 300 points across, and each holds a 20-point view
    // to tap.
    layout->itemSize = CGSize{80, 80};
    auto collection = std::make_shared<UICollectionView>(CGRect::zero(), layout);
    collection->registerClass<UICollectionViewCell>("item");
    auto items = std::make_shared<Items>();
    collection->setDataSource(items);
    collection->setDelegate(items);
    show(collection);
    const auto inner = [&](int item) {
        collection->layoutIfNeeded();
        return collection->cellForItem(IndexPath(item, 0))->contentView().subviews().front();
    };

    UserEvents::tap(*inner(0));
    UserEvents::tap(*inner(1));
    UserEvents::tap(*inner(2));
    // The old item is deselected before the new one is reported as selected. The refused tap on
    // item 2 does not deselect item 1 either.
    EXPECT_THAT(items->events, ElementsAre("select 0", "deselect 0", "select 1"));
    EXPECT_THAT(collection->indexPathsForSelectedItems(), ElementsAre(IndexPath(1, 0)));
    EXPECT_TRUE(collection->cellForItem(IndexPath(1, 0))->isSelected());
    EXPECT_FALSE(collection->cellForItem(IndexPath(0, 0))->isSelected());
}

}  // namespace
}  // namespace vyn
