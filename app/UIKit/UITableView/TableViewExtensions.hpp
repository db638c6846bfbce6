#pragma once

#include <memory>
#include <optional>

#include "UIKit/Helper/CollectionViewExtensions.hpp"
#include "uikit/IndexPath.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UITableView.hpp"

namespace vyn {

class StretchyHeaderView;

// Cells register and dequeue under their class's own name (reuseIdentifier<Cell>()).
template <class Cell>
void registerCell(UITableView& tableView) {
    tableView.registerClass<Cell>(reuseIdentifier<Cell>());
}

// Never nothing: a dequeued cell of another class is dropped for a fresh T.
template <class Cell>
std::shared_ptr<Cell> dequeueCell(UITableView& tableView, const IndexPath& indexPath) {
    if (auto cell = std::dynamic_pointer_cast<Cell>(
            tableView.dequeueReusableCell(reuseIdentifier<Cell>(), indexPath))) {
        return cell;
    }
    return std::make_shared<Cell>(UITableViewCell::CellStyle::defaultStyle, reuseIdentifier<Cell>());
}

// Makes the view the table's header, centred, as wide as the table and on its top; no view changes nothing.
void setTableHeaderView(UITableView& tableView, const std::shared_ptr<UIView>& view);
// Lets the table take the header's current height; nothing without a header.
void updateHeaderViewFrame(UITableView& tableView);
// Gives the header the height its content needs at its current width; nothing without a header.
void layoutTableHeaderView(UITableView& tableView);
// Grows the footer until the content fills the table below its top inset, never below the footer's own
// fitting height; nothing without a footer.
void adjustFooterViewHeightToFillTableView(UITableView& tableView);
// A 4:3 stretchy image header installed as the table's header; the owner forwards scrolls to it.
std::shared_ptr<StretchyHeaderView> setStretchyTableHeader(UITableView& tableView,
                                                           std::shared_ptr<UIImage> image,
                                                           std::optional<std::string> imageURLString);

}  // namespace vyn
