#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "uikit/IndexPath.hpp"
#include "uikit/UICollectionView.hpp"
#include "uikit/UICollectionViewCell.hpp"

namespace vyn {

// The unqualified name of a type ("ZOnBoardingCVC" for vyn::ZOnBoardingCVC).
std::string unqualifiedTypeName(const std::type_info& type);

// UICollectionReusableView.reuseIdentifier: cells and supplementary views register and dequeue under their
// class's own name.
template <class View>
std::string reuseIdentifier() {
    return unqualifiedTypeName(typeid(View));
}

template <class Cell>
void registerCell(UICollectionView& collectionView) {
    collectionView.registerClass<Cell>(reuseIdentifier<Cell>());
}

template <class View>
void registerHeaderView(UICollectionView& collectionView) {
    collectionView.registerClass<View>(UICollectionView::elementKindSectionHeader, reuseIdentifier<View>());
}

template <class View>
void registerFooterView(UICollectionView& collectionView) {
    collectionView.registerClass<View>(UICollectionView::elementKindSectionFooter, reuseIdentifier<View>());
}

// Never nothing: a dequeued view of another class is replaced by a fresh, unregistered T.
template <class Cell>
std::shared_ptr<Cell> dequeueCell(UICollectionView& collectionView, const IndexPath& indexPath) {
    if (auto cell = std::dynamic_pointer_cast<Cell>(
            collectionView.dequeueReusableCell(reuseIdentifier<Cell>(), indexPath))) {
        return cell;
    }
    return std::make_shared<Cell>(CGRect::zero());
}

template <class View>
std::shared_ptr<View> dequeueReusableSupplementaryView(UICollectionView& collectionView,
                                                       const std::string& kind, const IndexPath& indexPath) {
    auto view = std::dynamic_pointer_cast<View>(
        collectionView.dequeueReusableSupplementaryView(kind, reuseIdentifier<View>(), indexPath));
    return view ? view : std::make_shared<View>(CGRect::zero());
}

}  // namespace vyn
