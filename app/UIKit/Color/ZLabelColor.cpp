/*
 * Assigns a palette entry to each text role, with greys for the levels of emphasis and mostly step
 * 06 for the coloured ones.
 */
#include "UIKit/Color/ZLabelColor.hpp"

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

UIColor ZLabelColor::primary() {
    return ZColor::phantomgrey10();
}
UIColor ZLabelColor::secondary() {
    return ZColor::phantomgrey06();
}
UIColor ZLabelColor::inactive() {
    return ZColor::phantomgrey04();
}
UIColor ZLabelColor::inverse() {
    return ZColor::white();
}
UIColor ZLabelColor::error() {
    return ZColor::firered06();
}
// Same entry as accent, yet a separate role, so either can be remapped alone.
UIColor ZLabelColor::success() {
    return ZColor::evergreen06();
}
UIColor ZLabelColor::warning() {
    return ZColor::sunriseyellow06();
}
// Two steps lighter than warning, which uses sunriseyellow06.
UIColor ZLabelColor::sunriseYellow() {
    return ZColor::sunriseyellow04();
}
UIColor ZLabelColor::accent() {
    return ZColor::evergreen06();
}
UIColor ZLabelColor::info() {
    return ZColor::midnightblue06();
}

}  // namespace vyn
