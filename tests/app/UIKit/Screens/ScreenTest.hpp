#pragma once

#include <filesystem>
#include <memory>

#include "UIKit/Fonts/ZFontLoader.hpp"
#include "foundation/Bundle.hpp"
#include "platform/uikit/UIKitTest.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn::test {

#ifdef VYN_TEST_BUNDLE_DIR
inline const std::filesystem::path builtBundle = VYN_TEST_BUNDLE_DIR;
#else
inline const std::filesystem::path builtBundle;
#endif

// A UI test whose main bundle holds the built resource bundle (fonts, images, the loader animation), with
// the fonts registered and a window at hand.
class ScreenTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        Bundle::setMainBundlePath(builtBundle.parent_path());
        ZFontLoader::loadAllFonts();
    }
    void TearDown() override {
        UIKitTest::TearDown();
        Bundle::setMainBundlePath(std::filesystem::path());
    }

    // `root` in a navigation controller of a visible window, its transitions done.
    std::shared_ptr<UINavigationController> showInNavigation(const std::shared_ptr<UIViewController>& root) {
        navigation = std::make_shared<UINavigationController>(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        advance(1);
        return navigation;
    }

    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<UINavigationController> navigation;
};

}  // namespace vyn::test
