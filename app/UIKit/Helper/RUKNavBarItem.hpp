#pragma once

namespace vyn {

// The items of the system's bars.
enum class RUKNavBarItem {
    back,
    backDark,
    backLight,
    backPresented,
    backPresentedDark,
    intro,
    settings,
    alertMap,
    alertList
};

}  // namespace vyn
