#include "Live/GridHeightFollower.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "uikit/UICollectionView.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UITableViewCell.hpp"

namespace vyn {

namespace {

UITableView* enclosingTable(UIView& view) {
    for (UIView* ancestor = view.superview(); ancestor != nullptr; ancestor = ancestor->superview()) {
        if (auto* table = dynamic_cast<UITableView*>(ancestor)) {
            return table;
        }
    }
    return nullptr;
}

}  // namespace

GridHeightFollower::GridHeightFollower(UITableViewCell& cell, std::shared_ptr<UICollectionView> grid,
                                       CGFloat minimumHeight)
    : cell_(cell), grid_(std::move(grid)), minimumHeight_(minimumHeight) {
    setMinimumHeightConstraint(*grid_, minimumHeight_);
    observer_ = grid_->addContentSizeObserver([this](CGSize) { contentSizeChanged(); });
}

GridHeightFollower::~GridHeightFollower() {
    grid_->removeContentSizeObserver(observer_);
}

// Read from the grid itself, not from the change: the grid grows (or shrinks) to its content.
void GridHeightFollower::contentSizeChanged() {
    const CGFloat height = grid_->contentSize().height;
    if (height == minimumHeight_) {
        return;
    }
    minimumHeight_ = height;
    setMinimumHeightConstraint(*grid_, height);
    cell_.layoutIfNeeded();
    if (auto* table = enclosingTable(cell_)) {
        table->beginUpdates();
        table->endUpdates();
    }
}

}  // namespace vyn
