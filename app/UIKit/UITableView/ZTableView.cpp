/*
 * Applies one fixed set of list settings at construction, over whichever table style the caller
 * chose.
 */
#include "UIKit/UITableView/ZTableView.hpp"

#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"

namespace vyn {

ZTableView::ZTableView(const CGRect& frame, Style style) : UITableView(frame, style) {
    config();
}

void ZTableView::config() {
    setSeparatorStyle(SeparatorStyle::none);
    setEstimatedRowHeight(44);
    setEstimatedSectionHeaderHeight(44);
    setContentInset(UIEdgeInsets{0, 0, rawValue(ZConstants::Padding::k48), 0});
    setBackgroundColor(ZBackgroundColor::white());
    setShowsVerticalScrollIndicator(false);
    setSectionFooterHeight(0);
    setInsetsContentViewsToSafeArea(false);
    // With automatic adjustment off, the inset set above is the whole inset; the platform adds no
    // safe area to it.
    setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior::never);
}

}  // namespace vyn
