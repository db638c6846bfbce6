/*
 * Gives the picture size, in points, for each banner type.
 */
#include "UIKit/CustomView/ZBannerView/ZBannerViewType.hpp"

namespace vyn {

CGSize imageSize(ZBannerViewType type) {
    return type == ZBannerViewType::small ? CGSize{113, 84} : CGSize{108, 103};
}

}  // namespace vyn
