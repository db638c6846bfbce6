/*
 * Derives the default list height: a screen 800 points high gives 200.
 */
#include "UIKit/CustomView/ZDropDown/ZDropDownConfig.hpp"

#include "uikit/UIScreen.hpp"

namespace vyn {

CGFloat ZDropDownConfig::height() const {
    return UIScreen::main().bounds().size.height / 4;
}

}  // namespace vyn
