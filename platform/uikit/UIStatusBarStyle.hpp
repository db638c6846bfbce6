#pragma once

namespace vyn {

// The look of the status bar's content: default is dark content for light backgrounds. Raw values as on the
// platform.
enum class UIStatusBarStyle { defaultStyle = 0, lightContent = 1, darkContent = 3 };

}  // namespace vyn
