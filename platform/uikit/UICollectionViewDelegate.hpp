#pragma once

#include "uikit/IndexPath.hpp"
#include "uikit/UIScrollViewDelegate.hpp"

namespace vyn {

class UICollectionView;
class UICollectionViewCell;

// Hears about selection and display in a collection view; every call has a default.
class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool collectionViewShouldSelectItemAt(UICollectionView&, const IndexPath&) { return true; }
    virtual void collectionViewDidSelectItemAt(UICollectionView&, const IndexPath&) {}
    virtual void collectionViewDidDeselectItemAt(UICollectionView&, const IndexPath&) {}
    virtual void collectionViewWillDisplay(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
    virtual void collectionViewDidEndDisplaying(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
};

}  // namespace vyn
