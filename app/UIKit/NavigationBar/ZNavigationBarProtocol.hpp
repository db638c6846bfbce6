#pragma once

#include <memory>

#include "UIKit/NavigationBar/ZNavBar.hpp"

namespace vyn {

// A screen that owns a standard bar; it wires each item's action in handleItemActions.
template <class DataSource>
class ZNavigationBarProtocol {
public:
    virtual ~ZNavigationBarProtocol() = default;
    virtual std::shared_ptr<ZNavBar<DataSource>> navBar() const = 0;
    virtual void handleItemActions() = 0;
};

}  // namespace vyn
