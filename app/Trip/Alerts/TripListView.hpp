#pragma once

#include <memory>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZTableView;

// The list half of the alerts screen: a grouped table of alert rows on the list's grey, filling the view.
// The screen is the table's data source and delegate.
class TripListView : public ZUIView {
public:
    explicit TripListView(const CGRect& frame = CGRect::zero());

    const std::shared_ptr<ZTableView>& tableView() const { return tableView_; }

private:
    std::shared_ptr<ZTableView> tableView_;
};

}  // namespace vyn
