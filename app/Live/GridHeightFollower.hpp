#pragma once

#include <memory>

#include "coregraphics/CGFloat.hpp"

namespace vyn {

class NSLayoutConstraint;
class UICollectionView;
class UITableViewCell;

// Keeps a grid inside a table row as high as its content: the grid starts with a minimum height, and
// each change of its content size becomes that minimum and lays the row out again. When the height
// moved, the table measures its rows again so that the row shows the whole grid. The minimum gives way
// to the row's height until the row is measured again, rather than break it. Stops observing when
// destroyed; the cell owns both the follower and the grid.
class GridHeightFollower {
public:
    GridHeightFollower(UITableViewCell& cell, std::shared_ptr<UICollectionView> grid, CGFloat minimumHeight);
    ~GridHeightFollower();
    GridHeightFollower(const GridHeightFollower&) = delete;
    GridHeightFollower& operator=(const GridHeightFollower&) = delete;

private:
    void contentSizeChanged();

    UITableViewCell& cell_;
    std::shared_ptr<UICollectionView> grid_;
    std::shared_ptr<NSLayoutConstraint> minimumHeight_;
    int observer_ = 0;
};

}  // namespace vyn
