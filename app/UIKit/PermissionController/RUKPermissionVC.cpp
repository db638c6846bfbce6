/*
 * Builds a one-button permission screen when its view loads, then fills it with the view model's
 * texts and image. A tap on the button goes to the motion manager first, and the view model's
 * location step follows from its callback. Two flags, shared by the tap and that callback, decide
 * whether a tap runs the location step itself. Closures hold the screen weakly, so late answers
 * after it has gone do nothing.
 */
#include "UIKit/PermissionController/RUKPermissionVC.hpp"

#include "Trip/AutoDetection/ZCoreMotionManager.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/PermissionController/RUKPermissionVCHandler.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"

namespace vyn {

RUKPermissionVC::RUKPermissionVC(std::shared_ptr<RUKPermissionVM> viewModel)
    : rukPermissionVM_(std::move(viewModel)) {}

// Relies on shared_from_this, so the screen must already be owned by a shared_ptr; it cannot be
// used from the constructor.
std::weak_ptr<RUKPermissionVC> RUKPermissionVC::weakSelf() {
    return std::static_pointer_cast<RUKPermissionVC>(shared_from_this());
}

void RUKPermissionVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    initilizeHandler();
    // Must come before config, which dereferences the button and the onboarding view made here.
    setup();
    config();
}

void RUKPermissionVC::didMove(UIViewController* parent) {
    ZBaseViewController::didMove(parent);
    // A null parent means the screen has left its container.
    if (parent == nullptr) {
        RUKPermissionVCHandler::forget(*this);
    }
}

void RUKPermissionVC::initilizeHandler() {
    RUKPermissionVCHandler::setInstance(std::static_pointer_cast<RUKPermissionVC>(shared_from_this()));
}

void RUKPermissionVC::setup() {
    // The bar comes first because createOnboardingView dereferences it to place the illustration
    // below it.
    createNavBar();
    createPermissionButton();
    createOnboardingView();
}

void RUKPermissionVC::createNavBar() {
    navBar_ = addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::backPresented});
    handleItemActions();
}

void RUKPermissionVC::handleItemActions() {
    if (!navBar_) {
        return;
    }
    navBar_->actionFor(RUKNavBarItem::backPresented, [weak = weakSelf()] {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        // The weak pointer is locked again after the dismissal: the screen may have been released
        // meanwhile, and then the delegate hears nothing.
        dismissVC(*self, true, [weak] {
            const auto screen = weak.lock();
            const auto listener = screen ? screen->delegate() : nullptr;
            if (listener) {
                listener->rukPermissionVCDidIgnore(*screen, screen->rukPermissionVM_->type());
            }
        });
    });
}

void RUKPermissionVC::createPermissionButton() {
    permissionButton_ = std::make_shared<ZFlatButton>(ZFlatButtonType::primary);
    auto& root = *view();
    root.addSubview(permissionButton_);
    setLeadingConstraint(*permissionButton_, root, ZConstants::Padding::k16);
    setTrailingConstraint(*permissionButton_, root, ZConstants::Padding::k16);
    setBottomConstraintWithSafeArea(*permissionButton_, root, ZConstants::Padding::k16);
    permissionButton_->addTarget(this, &RUKPermissionVC::permissionButtonTapped,
                                 UIControl::Event::touchUpInside);
}

// Its height is its content's; nothing keeps a tall block clear of the button on a short screen.
void RUKPermissionVC::createOnboardingView() {
    onBoardingView_ = std::make_shared<ZOnboardingView>();
    auto& root = *view();
    root.addSubview(onBoardingView_);
    setSameLeadingTrailingConstraints(*onBoardingView_, root, ZConstants::Padding::k32);
    setBelowView(*onBoardingView_, *navBar_, ZConstants::Padding::k16);
}

void RUKPermissionVC::config() {
    permissionButton_->setText(rukPermissionVM_->permissionButtonTitle());
    onBoardingView_->config(rukPermissionVM_->imageName(), rukPermissionVM_->title(),
                            rukPermissionVM_->subtitle());
}

void RUKPermissionVC::permissionButtonTapped() {
    const auto action = rukPermissionVM_->action();
    // The callback sets its flag before running the step. If it is called in place, the check
    // below already sees the flag and does not run the step a second time.
    ZCoreMotionManager::shared()->promptActivityPermission([weak = weakSelf(), action] {
        if (const auto self = weak.lock()) {
            self->activityManagerVisited_ = true;
            action();
        }
    });
    // On the first tap permissionHandlerVisited_ is still false, so only the callback can run the
    // step. On a second tap with no answer yet, the flags are false and true, and the step runs
    // here.
    if (!activityManagerVisited_ && permissionHandlerVisited_) {
        action();
    }
    permissionHandlerVisited_ = true;
}

}  // namespace vyn
