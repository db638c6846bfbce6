/*
 * Creates the controller's table at main-screen size and wires it up.
 */
#include "uikit/UITableViewController.hpp"

#include "uikit/UIScreen.hpp"

namespace vyn {

std::shared_ptr<UITableView> UITableViewController::tableView() {
    return std::dynamic_pointer_cast<UITableView>(view());
}

void UITableViewController::loadView() {
    auto table = std::make_shared<UITableView>(UIScreen::main().bounds(), style_);
    // A shared_ptr must already own the controller, so this cannot run during its construction.
    auto self = std::static_pointer_cast<UITableViewController>(UIViewController::shared_from_this());
    table->setDataSource(self);
    table->setDelegate(self);
    setView(table);
}

}  // namespace vyn
