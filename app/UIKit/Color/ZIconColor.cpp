/*
 * Assigns a palette entry to each icon role: the neutral greys go from step 08 through 06 to 04 as
 * emphasis falls, and the coloured roles all sit at step 06.
 */
#include "UIKit/Color/ZIconColor.hpp"

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

UIColor ZIconColor::primary() {
    return ZColor::phantomgrey08();
}
UIColor ZIconColor::secondary() {
    return ZColor::phantomgrey06();
}
UIColor ZIconColor::inactive() {
    return ZColor::phantomgrey04();
}
UIColor ZIconColor::inverse() {
    return ZColor::white();
}
UIColor ZIconColor::accent() {
    return ZColor::evergreen06();
}
UIColor ZIconColor::warning() {
    return ZColor::sunriseyellow06();
}
UIColor ZIconColor::error() {
    return ZColor::firered06();
}
UIColor ZIconColor::info() {
    return ZColor::midnightblue06();
}

}  // namespace vyn
