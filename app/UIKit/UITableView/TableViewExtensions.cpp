/*
 * Installs table headers and footers and fits their heights to their content or to the table. A
 * table view takes such a view's height when it is assigned, so the functions that refresh a
 * height assign the same view again.
 */
#include "UIKit/UITableView/TableViewExtensions.hpp"

#include <cmath>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/UITableView/StretchyHeaderView.hpp"

namespace vyn {

void setTableHeaderView(UITableView& tableView, const std::shared_ptr<UIView>& view) {
    if (view == nullptr) {
        return;
    }
    // The view enters the table first because constraints between two views need a common
    // ancestor.
    tableView.setTableHeaderView(view);
    setCenterXConstraint(*view, tableView, 0);
    setSameWidthConstraint(*view, tableView);
    setTopConstraint(*view, tableView, 0);
}

void updateHeaderViewFrame(UITableView& tableView) {
    const auto header = tableView.tableHeaderView();
    if (header == nullptr) {
        return;
    }
    header->layoutIfNeeded();
    header->setNeedsLayout();
    tableView.setTableHeaderView(header);
}

void layoutTableHeaderView(UITableView& tableView) {
    const auto header = tableView.tableHeaderView();
    if (header == nullptr) {
        return;
    }
    header->setTranslatesAutoresizingMaskIntoConstraints(false);
    const CGFloat width = header->bounds().size.width;
    // Pins the current width while measuring, so that wrapping text is measured at that width; a
    // compressed fitting size could otherwise settle on another one. The constraint is removed
    // once the height is taken.
    const auto widthConstraints = NSLayoutConstraint::constraintsWithVisualFormat(
        "[headerView(width)]", {{"width", width}}, {{"headerView", header.get()}});
    header->addConstraints(widthConstraints);
    header->setNeedsLayout();
    header->layoutIfNeeded();
    const CGFloat height = header->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
    CGRect frame = header->frame();
    frame.size.height = height;
    header->setFrame(frame);
    tableView.setTableHeaderView(header);
    header->removeConstraints(widthConstraints);
    header->setTranslatesAutoresizingMaskIntoConstraints(true);
}

void adjustFooterViewHeightToFillTableView(UITableView& tableView) {
    const auto footer = tableView.tableFooterView();
    if (footer == nullptr) {
        return;
    }
    const CGFloat minimum = footer->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
    const CGFloat current = footer->frame().size.height;
    // The content size includes the footer, so its current height is added back. Table 800, top
    // inset 20, content 500 with a 50-point footer: 800 - 20 - 500 + 50 = 330. The content is then
    // 780, and the next call gets 330 again and returns below.
    const CGFloat fill = tableView.frame().size.height - tableView.contentInset().top -
                         tableView.contentSize().height + current;
    const CGFloat next = std::max(fill, minimum);
    if (std::round(next) == std::round(current)) {
        return;
    }
    CGRect frame = footer->frame();
    frame.size.height = next;
    footer->setFrame(frame);
    tableView.setTableFooterView(footer);
}

std::shared_ptr<StretchyHeaderView> setStretchyTableHeader(UITableView& tableView,
                                                           std::shared_ptr<UIImage> image,
                                                           std::optional<std::string> imageURLString) {
    auto header = std::make_shared<StretchyHeaderView>(std::move(image), std::move(imageURLString));
    // The height follows from the width through this ratio, since installing the header ties its
    // width but not its height.
    setWidthHeightRatio(*header, ZConstants::IllustrationRatio::heroLarge);
    setTableHeaderView(tableView, header);
    return header;
}

}  // namespace vyn
