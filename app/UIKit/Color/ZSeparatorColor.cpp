/*
 * Assigns palette entries to line roles: a light grey by default, step 06 for the coloured lines,
 * and a transparent entry for a line that should not show.
 */
#include "UIKit/Color/ZSeparatorColor.hpp"

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

UIColor ZSeparatorColor::primary() {
    return ZColor::phantomgrey02();
}
UIColor ZSeparatorColor::warning() {
    return ZColor::sunriseyellow06();
}
UIColor ZSeparatorColor::error() {
    return ZColor::firered06();
}
UIColor ZSeparatorColor::accent() {
    return ZColor::evergreen06();
}
UIColor ZSeparatorColor::map() {
    return ZColor::midnightblue06();
}
UIColor ZSeparatorColor::clear() {
    return ZColor::clear();
}

}  // namespace vyn
