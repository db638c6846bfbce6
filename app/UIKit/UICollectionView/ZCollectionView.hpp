#pragma once

#include <memory>

#include "uikit/UICollectionView.hpp"

namespace vyn {

// The collection view of the kit's paged and carousel views: no scroll indicators, a white background;
// layout, paging, cells and data are the owner's.
class ZCollectionView : public UICollectionView {
public:
    ZCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

private:
    void config();
};

}  // namespace vyn
