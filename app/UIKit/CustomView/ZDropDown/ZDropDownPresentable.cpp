/*
 * Opens a drop-down list on behalf of the screen that inherits from this class. The same screen
 * object serves as presenter, data source and delegate, and it is found by casting at run time.
 */
#include "UIKit/CustomView/ZDropDown/ZDropDownPresentable.hpp"

#include "UIKit/CustomView/ZDropDown/ZDropDownVCDataSource.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownVCDelegate.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownViewController.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"

namespace vyn {

void ZDropDownPresentable::presentDropDown(const std::shared_ptr<UIView>& sender) {
    auto* screen = dynamic_cast<ZBaseViewController*>(this);
    if (screen == nullptr) {
        return;
    }
    const auto self = screen->shared_from_this();
    auto dataSource = std::dynamic_pointer_cast<ZDropDownVCDataSource>(self);
    auto delegate = std::dynamic_pointer_cast<ZDropDownVCDelegate>(self);
    // Both roles are required; with either one missing, nothing is presented.
    if (dataSource == nullptr || delegate == nullptr) {
        return;
    }
    auto dropDown = std::make_shared<ZDropDownViewController>();
    // The list reads its data source and sender when its view loads, so all of them are set before
    // it is presented.
    dropDown->setDelegate(delegate);
    dropDown->setDataSource(dataSource);
    dropDown->setSender(sender);
    dropDown->setModalTransitionStyle(UIViewController::ModalTransitionStyle::crossDissolve);
    presentViewController(*screen, dropDown, UIViewController::ModalPresentationStyle::overFullScreen, true,
                          nullptr);
}

}  // namespace vyn
