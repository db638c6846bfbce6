#pragma once

#include "UIKit/NavigationBar/NavBarOwnerProtocol.hpp"
#include "UIKit/NavigationBar/ZLargeNavBar.hpp"

namespace vyn {

// A screen that owns a large, collapsing bar.
template <class DataSource>
using ZLargeNavBarProtocol = NavBarOwnerProtocol<ZLargeNavBar<DataSource>>;

}  // namespace vyn
