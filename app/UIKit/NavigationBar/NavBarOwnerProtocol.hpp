#pragma once

#include <memory>

namespace vyn {

// A screen that owns a bar of kind `Bar`; it wires each item's action with the bar's actionFor in
// handleItemActions. No defaults: each screen supplies both.
template <class Bar>
class NavBarOwnerProtocol {
public:
    using DataSource = typename Bar::DataSourceType;

    virtual ~NavBarOwnerProtocol() = default;
    virtual std::shared_ptr<Bar> navBar() const = 0;
    virtual void handleItemActions() = 0;
};

}  // namespace vyn
