/*
 * Maps button roles to palette entries and keeps no colour values of its own: the coloured status
 * fills all take step 06 of their scales, and the neutral roles take greys, white or the
 * transparent colour.
 */
#include "UIKit/Color/ZButtonBackgroundColor.hpp"

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

UIColor ZButtonBackgroundColor::primary() {
    return ZColor::phantomgrey10();
}
UIColor ZButtonBackgroundColor::inactive() {
    return ZColor::phantomgrey02();
}
UIColor ZButtonBackgroundColor::inverse() {
    return ZColor::white();
}
UIColor ZButtonBackgroundColor::clear() {
    return ZColor::clear();
}
UIColor ZButtonBackgroundColor::accent() {
    return ZColor::evergreen06();
}
UIColor ZButtonBackgroundColor::warning() {
    return ZColor::sunriseyellow06();
}
UIColor ZButtonBackgroundColor::error() {
    return ZColor::firered06();
}
UIColor ZButtonBackgroundColor::info() {
    return ZColor::midnightblue06();
}

}  // namespace vyn
