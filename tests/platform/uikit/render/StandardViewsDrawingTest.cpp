#include <gmock/gmock.h>

#include "../UIKitTest.hpp"
#include "coregraphics/CGImage.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

class StandardViewsDrawingTest : public test::UIKitTest {
protected:
    test::TemporaryDirectory directory;
};

std::shared_ptr<UIView> pinnedToSafeArea(UIView& parent) {
    auto view = std::make_shared<UIView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
    UILayoutGuide& safe = parent.safeAreaLayoutGuide();
    NSLayoutConstraint::activate({view->topAnchor().constraintEqualTo(safe.topAnchor()),
                                  view->leadingAnchor().constraintEqualTo(safe.leadingAnchor()),
                                  view->trailingAnchor().constraintEqualTo(safe.trailingAnchor()),
                                  view->bottomAnchor().constraintEqualTo(safe.bottomAnchor())});
    return view;
}

TEST_F(StandardViewsDrawingTest, AVisibleNavigationBarMovesTheSafeAreaBelowIt) {
    auto screen = std::make_shared<UIViewController>();
    auto content = pinnedToSafeArea(*screen->view());
    auto navigation = std::make_shared<UINavigationController>(screen);
    auto window = std::make_shared<UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    advance(0.1);
    // The status bar's 44 points and the bar's 44 below them.
    EXPECT_EQ(navigation->navigationBar()->frame(), CGRect(0, 44, 375, 44));
    EXPECT_EQ(screen->view()->safeAreaInsets(), (UIEdgeInsets{88, 0, 34, 0}));
    EXPECT_EQ(content->frame(), CGRect(0, 88, 375, 812 - 88 - 34));
    // Subviews inherit it.
    EXPECT_EQ(content->safeAreaInsets(), (UIEdgeInsets{0, 0, 0, 0}));

    navigation->setNavigationBarHidden(true, false);
    advance(0.1);
    EXPECT_EQ(screen->view()->safeAreaInsets().top, 44);
    EXPECT_EQ(content->frame().minY(), 44);

    // A controller pushed under a visible bar gets the bar's inset too.
    navigation->setNavigationBarHidden(false, false);
    auto next = std::make_shared<UIViewController>();
    auto nextContent = pinnedToSafeArea(*next->view());
    navigation->pushViewController(next, true);
    advance(1);
    EXPECT_EQ(nextContent->frame().minY(), 88);
}

}  // namespace
}  // namespace vyn
