#pragma once

#include <memory>

#include "uikit/UITableView.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

// A controller whose view is a table, with itself as the table's data source and delegate. Subclasses
// answer the data-source calls; by default the table is empty.
class UITableViewController : public UIViewController,
                              public UITableViewDataSource,
                              public UITableViewDelegate {
public:
    explicit UITableViewController(UITableView::Style style = UITableView::Style::plain) : style_(style) {}

    std::shared_ptr<UITableView> tableView();

    void loadView() override;
    int tableViewNumberOfRowsInSection(UITableView&, int) override { return 0; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView&, const IndexPath&) override {
        return nullptr;
    }

private:
    UITableView::Style style_;
};

}  // namespace vyn
