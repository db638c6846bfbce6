/*
 * Checks when layout passes move views and which views they visit. The fixture shows a 300 by 600
 * window whose root controller's view holds everything the tests add, so a pass started at the
 * window reaches it all. One test sets a frame against its constraints and watches which pass
 * restores it; the other counts layoutSubviews calls per view.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../UIKitTest.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

class Recording : public UIView {
public:
    using UIView::UIView;
    // Counts without calling the base class, so a layouts value is the number of times a pass
    // reached this view.
    void layoutSubviews() override { ++layouts; }
    int layouts = 0;
};

class LayoutPassTest : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
    }
    // A view placed by constraints in `superview`.
    template <class View = UIView>
    std::shared_ptr<View> place(UIView& superview, CGRect frame) {
        auto view = std::make_shared<View>();
        // Otherwise the autoresizing mask would add constraints of its own that compete with the
        // four below.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Must precede activation, because the leading and top constraints need both views in one
        // hierarchy.
        superview.addSubview(view);
        NSLayoutConstraint::activate(
            {view->leadingAnchor().constraintEqualTo(superview.leadingAnchor(), frame.origin.x),
             view->topAnchor().constraintEqualTo(superview.topAnchor(), frame.origin.y),
             view->widthAnchor().constraintEqualToConstant(frame.size.width),
             view->heightAnchor().constraintEqualToConstant(frame.size.height)});
        return view;
    }

    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect(0, 0, 300, 600));
    std::shared_ptr<UIViewController> controller = std::make_shared<UIViewController>();
};

TEST_F(LayoutPassTest, AFrameSetByCodeStaysUntilItsSuperviewIsLaidOutAgain) {
    UIView& root = *controller->view();
    auto track = place(root, CGRect(0, 100, 300, 40));
    auto selector = place(*track, CGRect(0, 0, 100, 40));
    // place() returns only the view, so its leading constraint is looked up on track, the nearest
    // common ancestor of the two views it ties.
    const auto& installed = track->constraints();
    const auto found = std::find_if(installed.begin(), installed.end(), [&](const auto& constraint) {
        return constraint->firstItem() == selector.get() &&
               constraint->firstAttribute() == NSLayoutConstraint::Attribute::leading;
    });
    ASSERT_NE(found, installed.end());
    NSLayoutConstraint& leading = **found;
    auto other = place<Recording>(root, CGRect(0, 300, 300, 40));
    window->layoutIfNeeded();
    ASSERT_EQ(selector->frame(), CGRect(0, 0, 100, 40));

    // The leading constraint still says 0, so frame and constraint now disagree by 200 points.
    selector->setFrame(CGRect(200, 0, 100, 40));  // slid by code
    other->setNeedsLayout();
    other->layoutIfNeeded();
    window->layoutIfNeeded();
    test::TemporaryDirectory directory;
    ASSERT_TRUE(window->snapshot(directory.path() / "screen.png"));
    advance(1);
    // One layout from the first window pass and one from the explicit request; further passes are
    // tolerated.
    EXPECT_GE(other->layouts, 2);
    EXPECT_EQ(selector->frame(), CGRect(200, 0, 100, 40)) << "unrelated passes leave it where code put it";

    track->setNeedsLayout();
    track->layoutIfNeeded();
    EXPECT_EQ(selector->frame(), CGRect(0, 0, 100, 40)) << "its superview's layout puts it back";

    selector->setFrame(CGRect(200, 0, 100, 40));
    // No setNeedsLayout is called here: changing the constant alone must make the window pass
    // replace x = 200 with 50.
    leading.setConstant(50);  // its solved frame moves
    window->layoutIfNeeded();
    EXPECT_EQ(selector->frame(), CGRect(50, 0, 100, 40));
}

TEST_F(LayoutPassTest, APassLaysOutOnlyTheSubtreeAskedForAndOnlyWhatNeedsIt) {
    UIView& root = *controller->view();
    auto left = std::make_shared<Recording>(CGRect(0, 0, 100, 100));
    auto right = std::make_shared<Recording>(CGRect(100, 0, 100, 100));
    auto inner = std::make_shared<Recording>(CGRect(0, 0, 10, 10));
    root.addSubview(left);
    root.addSubview(right);
    left->addSubview(inner);
    window->layoutIfNeeded();
    ASSERT_EQ(left->layouts, 1);
    ASSERT_EQ(right->layouts, 1);
    ASSERT_EQ(inner->layouts, 1);

    left->setNeedsLayout();
    right->setNeedsLayout();
    // Clears the mark on left only; right stays marked until a pass starts from above it.
    left->layoutIfNeeded();
    EXPECT_EQ(left->layouts, 2);
    EXPECT_EQ(inner->layouts, 1) << "not marked";
    EXPECT_EQ(right->layouts, 1) << "outside the subtree";
    advance(0.1);
    EXPECT_EQ(right->layouts, 2) << "the window's own pass on the next turn";
    EXPECT_EQ(left->layouts, 2);
}

}  // namespace
}  // namespace vyn
