#pragma once

#include "UIKit/NavigationBar/NavBarOwnerProtocol.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"

namespace vyn {

// A screen that owns a standard bar.
template <class DataSource>
using ZNavigationBarProtocol = NavBarOwnerProtocol<ZNavBar<DataSource>>;

}  // namespace vyn
