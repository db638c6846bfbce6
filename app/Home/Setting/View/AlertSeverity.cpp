/*
 * Turns a severity into its colour: red for severe, yellow for moderate, green for low and for a
 * value outside the enum.
 */
#include "Home/Setting/View/AlertSeverity.hpp"

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

UIColor color(AlertSeverity severity) {
    switch (severity) {
        case AlertSeverity::severe:
            return ZColor::firered06();
        case AlertSeverity::moderate:
            return ZColor::sunriseyellow06();
        case AlertSeverity::low:
            break;
    }
    return ZColor::evergreen06();
}

}  // namespace vyn
