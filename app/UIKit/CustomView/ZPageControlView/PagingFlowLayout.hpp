#pragma once

#include <memory>

#include "uikit/UICollectionViewFlowLayout.hpp"

namespace vyn {

// The layout of a strip of full-width pages: horizontal, no section inset, no spacing between pages.
std::shared_ptr<UICollectionViewFlowLayout> makePagingFlowLayout();

}  // namespace vyn
