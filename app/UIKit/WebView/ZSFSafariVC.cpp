/*
 * Applies the close button and the bar colours once the base class has finished its own view
 * loading.
 */
#include "UIKit/WebView/ZSFSafariVC.hpp"

#include "UIKit/Color/ZColor.hpp"

namespace vyn {

void ZSFSafariVC::viewDidLoad() {
    SFSafariViewController::viewDidLoad();
    setDismissButtonStyle(DismissButtonStyle::close);
    setPreferredBarTintColor(ZColor::black());
    setPreferredControlTintColor(ZColor::white());
}

}  // namespace vyn
