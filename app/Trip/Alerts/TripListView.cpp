/*
 * Builds the table at construction and stretches it over the whole view, leaving the rows to
 * whoever sets the data source.
 */
#include "Trip/Alerts/TripListView.hpp"

#include "Trip/Cells/VYNAlertTVC.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"

namespace vyn {

TripListView::TripListView(const CGRect& frame)
    : ZUIView(frame), tableView_(std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped)) {
    addSubview(tableView_);
    tableView_->setBackgroundColor(ZBackgroundColor::primary());
    setConstraintEqualTo(*tableView_, *this);
    // The cell class must be registered before the data source dequeues its first row.
    registerCell<VYNAlertTVC>(*tableView_);
}

}  // namespace vyn
