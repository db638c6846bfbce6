#pragma once

#include <memory>
#include <optional>

#include "coregraphics/CGFloat.hpp"
#include "uikit/IndexPath.hpp"
#include "uikit/UIScrollViewDelegate.hpp"
#include "uikit/UISwipeActionsConfiguration.hpp"

namespace vyn {

class UITableView;
class UITableViewCell;
class UIView;

// Tells a table how rows and sections look and hears about selection and display. The height defaults are
// the table's own settings (rowHeight, sectionHeaderHeight, ...), as when the platform's delegate does not
// answer.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    virtual CGFloat tableViewHeightForRowAt(UITableView& tableView, const IndexPath& indexPath);
    virtual CGFloat tableViewEstimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath);
    virtual CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section);
    virtual CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section);
    virtual std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView&, int) { return nullptr; }
    virtual std::shared_ptr<UIView> tableViewViewForFooterInSection(UITableView&, int) { return nullptr; }
    // The row to select instead, or nothing to select none.
    virtual std::optional<IndexPath> tableViewWillSelectRowAt(UITableView&, const IndexPath& indexPath) {
        return indexPath;
    }
    virtual void tableViewDidSelectRowAt(UITableView&, const IndexPath&) {}
    virtual void tableViewDidDeselectRowAt(UITableView&, const IndexPath&) {}
    virtual void tableViewWillDisplay(UITableView&, UITableViewCell&, const IndexPath&) {}
    virtual void tableViewDidEndDisplaying(UITableView&, UITableViewCell&, const IndexPath&) {}
    virtual std::shared_ptr<UISwipeActionsConfiguration> tableViewTrailingSwipeActionsConfigurationForRowAt(
        UITableView&, const IndexPath&) {
        return nullptr;
    }
    virtual std::shared_ptr<UISwipeActionsConfiguration> tableViewLeadingSwipeActionsConfigurationForRowAt(
        UITableView&, const IndexPath&) {
        return nullptr;
    }
};

}  // namespace vyn
