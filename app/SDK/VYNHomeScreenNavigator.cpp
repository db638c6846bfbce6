#include "SDK/VYNHomeScreenNavigator.hpp"

#include <algorithm>
#include <memory>

#include "Live/VYNHomeScreenVC.hpp"
#include "uikit/UINavigationController.hpp"

namespace vyn {

void VYNHomeScreenNavigator::showHomeScreen(UINavigationController& navigation) {
    const auto& stack = navigation.viewControllers();
    const auto found = std::find_if(stack.rbegin(), stack.rend(), [](const auto& screen) {
        return dynamic_cast<VYNHomeScreenVC*>(screen.get()) != nullptr;
    });
    if (found == stack.rend()) {
        navigation.pushViewController(std::make_shared<VYNHomeScreenVC>(), true);
        return;
    }
    // Held here: popping changes the stack the search ran over.
    const auto home = std::static_pointer_cast<VYNHomeScreenVC>(*found);
    // Uncovered, it appears again, and every appearance fetches; one already on top does not appear again,
    // so it is asked to fetch.
    if (navigation.popToViewController(home.get(), true).empty()) {
        home->showLatestData();
    }
}

}  // namespace vyn
