/*
 * Builds the onboarding screen with its view model and presents it inside a new navigation
 * controller.
 */
#include "OnBoarding/OnBoardingInitializer.hpp"

#include "OnBoarding/OnBoardingVC.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "uikit/UINavigationController.hpp"

namespace vyn {

void OnBoardingInitializer::initiateLogin(UIViewController& vc, bool onlyOnboarding) {
    auto viewModel = std::make_shared<OnBoardingVM>(onlyOnboarding);
    // The screen must be owned by a shared_ptr, since it calls shared_from_this while loading its
    // view. Its navigation controller is what presentNextScreen later dismisses.
    auto screen = std::make_shared<OnBoardingVC>(viewModel);
    auto navigation = std::make_shared<UINavigationController>(screen);
    presentViewController(vc, navigation, UIViewController::ModalPresentationStyle::fullScreen, true,
                          nullptr);
}

}  // namespace vyn
