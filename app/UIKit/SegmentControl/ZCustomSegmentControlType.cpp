/*
 * Picks a segment control's colours and whether it shows separators, purely from the type, with no
 * stored state. Background, border, normal title and separators depend on the type; the selector
 * and the selected title are the same in both looks.
 */
#include "UIKit/SegmentControl/ZCustomSegmentControlType.hpp"

#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"

namespace vyn {

namespace {

// The two-way choices below test for light alone, so a value added to the enum would take the dark
// branch.
bool isLight(ZCustomSegmentControlType type) {
    return type == ZCustomSegmentControlType::light;
}

}  // namespace

UIColor backgroundColor(ZCustomSegmentControlType type) {
    return isLight(type) ? ZBackgroundColor::primary() : ZColor::phantomgrey06();
}

UIColor borderColor(ZCustomSegmentControlType type) {
    // In the dark look this equals the background colour, so the border blends into the bar.
    return isLight(type) ? ZSeparatorColor::primary() : ZColor::phantomgrey06();
}

UIColor selectorViewColor(ZCustomSegmentControlType) {
    return ZButtonBackgroundColor::accent();
}

UIColor normalButtonTitleColor(ZCustomSegmentControlType type) {
    return isLight(type) ? ZColor::black() : ZLabelColor::inactive();
}

UIColor selectedButtonTitleColor(ZCustomSegmentControlType) {
    return ZColor::white();
}

bool showSeparator(ZCustomSegmentControlType type) {
    return isLight(type);
}

}  // namespace vyn
