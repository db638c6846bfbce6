/*
 * Holds the single screen object, made on first use and shared by its callers.
 */
#include "uikit/UIScreen.hpp"

namespace vyn {

UIScreen& UIScreen::main() {
    static UIScreen screen;
    return screen;
}

void UIScreen::resetForTesting() {
    *this = UIScreen();
}

}  // namespace vyn
