#pragma once

#include <optional>
#include <string>

#include "coregraphics/CGRect.hpp"
#include "uikit/IndexPath.hpp"

namespace vyn {

// Where a layout puts one element of a collection: a cell, or a supplementary view of a kind.
struct UICollectionViewLayoutAttributes {
    enum class Category { cell, supplementaryView };

    IndexPath indexPath;
    Category category = Category::cell;
    std::optional<std::string> representedElementKind;
    CGRect frame;
    int zIndex = 0;
    bool isHidden = false;
    CGFloat alpha = 1;
};

}  // namespace vyn
