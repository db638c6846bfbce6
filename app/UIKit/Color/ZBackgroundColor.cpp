/*
 * Maps background roles to palette colours; map and overlay also replace the alpha, the others
 * pass their entry on unchanged.
 */
#include "UIKit/Color/ZBackgroundColor.hpp"

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

UIColor ZBackgroundColor::primary() {
    return ZColor::phantomgrey01();
}
UIColor ZBackgroundColor::white() {
    return ZColor::white();
}
UIColor ZBackgroundColor::clear() {
    return ZColor::clear();
}
UIColor ZBackgroundColor::accent() {
    return ZColor::evergreen01();
}
UIColor ZBackgroundColor::warning() {
    return ZColor::sunriseyellow01();
}
UIColor ZBackgroundColor::error() {
    return ZColor::firered01();
}
UIColor ZBackgroundColor::info() {
    return ZColor::midnightblue01();
}
UIColor ZBackgroundColor::map() {
    // An alpha of 0.1 lets nine tenths of the map show through.
    return ZColor::midnightblue06().withAlphaComponent(0.1);
}
UIColor ZBackgroundColor::overlay() {
    // An alpha of 0.87 leaves 13 percent of what lies behind visible.
    return ZColor::phantomgrey10().withAlphaComponent(0.87);
}

}  // namespace vyn
