#pragma once

#include <memory>

#include "UIKit/CustomView/ZDropDown/ZDropDownConfig.hpp"
#include "uikit/IndexPath.hpp"

namespace vyn {

class ZTableView;
class ZTableViewCell;

// Supplies a drop-down's rows; `ZDropDownTVC` is registered on the table it is handed.
class ZDropDownVCDataSource : public ZDropDownConfig {
public:
    virtual int numberOfItems() const = 0;
    virtual std::shared_ptr<ZTableViewCell> cell(const IndexPath& indexPath, ZTableView& tableView) = 0;
};

}  // namespace vyn
