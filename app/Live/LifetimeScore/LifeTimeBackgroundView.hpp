#pragma once

#include <memory>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

// A two-panel background: a black main panel under a green trip-info panel, both added without frame or
// constraint, so whoever holds the view places them. No screen uses it.
class LifeTimeBackgroundView : public ZUIView {
public:
    explicit LifeTimeBackgroundView(const CGRect& frame);

    std::shared_ptr<ZUIView> mainBackgroundView;
    std::shared_ptr<ZUIView> tripInfoBackgroundView;
};

}  // namespace vyn
