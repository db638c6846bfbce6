#pragma once

#include "UIKit/NavigationBar/NavBarOwnerProtocol.hpp"
#include "UIKit/NavigationBar/ZTransparentNavBar.hpp"

namespace vyn {

// A screen that owns a see-through bar.
template <class DataSource>
using ZTransparentNavBarProtocol = NavBarOwnerProtocol<ZTransparentNavBar<DataSource>>;

}  // namespace vyn
