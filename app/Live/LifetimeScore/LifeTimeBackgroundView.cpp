/*
 * Creates, colours and stacks the two panels, leaving their layout to the holder.
 */
#include "Live/LifetimeScore/LifeTimeBackgroundView.hpp"

namespace vyn {

LifeTimeBackgroundView::LifeTimeBackgroundView(const CGRect& frame)
    : ZUIView(frame),
      mainBackgroundView(std::make_shared<ZUIView>()),
      tripInfoBackgroundView(std::make_shared<ZUIView>()) {
    mainBackgroundView->setBackgroundColor(UIColor::black());
    tripInfoBackgroundView->setBackgroundColor(UIColor::green());
    // Later subviews draw on top, so this order puts green over black where they overlap.
    addSubview(mainBackgroundView);
    addSubview(tripInfoBackgroundView);
}

}  // namespace vyn
