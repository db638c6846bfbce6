#include "Live/GridHeightFollower.hpp"

#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UICollectionView.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UITableViewCell.hpp"

namespace vyn {

namespace {

// Just below required: the row's own height wins while the table has yet to measure the row again.
constexpr UILayoutPriority minimumHeightPriority = 999;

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
    : cell_(cell),
      grid_(std::move(grid)),
      minimumHeight_(grid_->heightAnchor().constraintGreaterThanOrEqualToConstant(minimumHeight)) {
    grid_->setTranslatesAutoresizingMaskIntoConstraints(false);
    minimumHeight_->setPriority(minimumHeightPriority);
    minimumHeight_->setActive(true);
    observer_ = grid_->addContentSizeObserver([this](CGSize) { contentSizeChanged(); });
}

GridHeightFollower::~GridHeightFollower() {
    grid_->removeContentSizeObserver(observer_);
}

// Read from the grid itself, not from the change: the grid grows (or shrinks) to its content.
void GridHeightFollower::contentSizeChanged() {
    const CGFloat height = grid_->contentSize().height;
    if (height == minimumHeight_->constant()) {
        return;
    }
    minimumHeight_->setConstant(height);
    cell_.layoutIfNeeded();
    if (auto* table = enclosingTable(cell_)) {
        table->beginUpdates();
        table->endUpdates();
    }
}

}  // namespace vyn
