/*
 * Sends touches to the base view, mostly by calling its handlers directly and once through a
 * window, and follows the dimming of its subviews on the way down and the restoring animations on
 * release or cancellation. The shared animation log serves as the witness for what was animated
 * and when. The remaining tests cover the shadow layer's elevation and hiding with or without
 * animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UIKit/UIViews/ZUIView.hpp"
#include "platform/uikit/UIKitTest.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

class BaseView : public test::UIKitTest {};

// A finger on `view`: the touches a real touch would deliver.
UITouches fingerOn(ZUIView& view) {
    return {std::make_shared<UITouch>(&view, CGPoint{1, 1})};
}

// Counts the view animations already started when the platform receives the cancellation.
class CancelRecorder : public UIView {
public:
    // As the superview of the touched view, this is next in the responder chain. The log size on
    // arrival tells whether the restoring animation had already started, which the final alpha
    // alone could not show.
    void touchesCancelled(const UITouches&, const UIEvent*) override {
        animationsAtCancel = UIView::animationLog().size();
    }
    std::size_t animationsAtCancel = 0;
};

TEST_F(BaseView, FeedbackDimsDirectSubviewsWhileDownAndRestoresToFullOpacity) {
    struct Case {
        ZFeedbackType feedback;
        CGFloat alphaWhileDown;
        std::size_t restoringAnimations;
    };
    // With no feedback the subview keeps its own 0.5. With subviewAlpha it is set to 0.35
    // outright, not multiplied to 0.175, and two animations follow on release, one for each direct
    // subview present by then.
    for (const auto& c :
         std::vector<Case>{{ZFeedbackType::none, 0.5, 0}, {ZFeedbackType::subviewAlpha, 0.35, 2}}) {
        // The log is shared between rounds, so without this the second round would also count
        // records from the first.
        UIView::clearAnimationLog();
        auto view = std::make_shared<ZUIView>();
        view->setFeedbackType(c.feedback);
        auto half = std::make_shared<UIView>();
        half->setAlpha(0.5);
        auto grandchild = std::make_shared<UIView>();
        half->addSubview(grandchild);
        view->addSubview(half);

        view->touchesBegan(fingerOn(*view), nullptr);
        EXPECT_DOUBLE_EQ(half->alpha(), c.alphaWhileDown);
        EXPECT_DOUBLE_EQ(grandchild->alpha(), 1.0) << "only direct subviews dim";
        EXPECT_DOUBLE_EQ(view->alpha(), 1.0);
        // A subview added under the finger is not dimmed, yet restored with the others.
        auto late = std::make_shared<UIView>();
        // The subviews are read again on release, so this one gets a restoring animation although
        // it was never dimmed.
        view->addSubview(late);
        EXPECT_DOUBLE_EQ(late->alpha(), 1.0);

        view->touchesEnded(fingerOn(*view), nullptr);
        EXPECT_EQ(UIView::animationLog().size(), c.restoringAnimations);
        for (const auto& record : UIView::animationLog()) {
            EXPECT_DOUBLE_EQ(record.duration, 0.25);
        }
        if (c.feedback == ZFeedbackType::subviewAlpha) {
            EXPECT_DOUBLE_EQ(half->alpha(), 1.0) << "back to full opacity, not to the alpha before";
        }
    }
}

TEST_F(BaseView, CancelledTouchRestoresBeforeThePlatformSeesTheCancellation) {
    auto parent = std::make_shared<CancelRecorder>();
    auto view = std::make_shared<ZUIView>();
    parent->addSubview(view);
    view->setFeedbackType(ZFeedbackType::subviewAlpha);
    auto child = std::make_shared<UIView>();
    view->addSubview(child);

    view->touchesBegan(fingerOn(*view), nullptr);
    view->touchesMoved(fingerOn(*view), nullptr);
    EXPECT_DOUBLE_EQ(child->alpha(), 0.35) << "moving keeps the dimming";
    view->touchesCancelled(fingerOn(*view), nullptr);
    // One direct subview means one restoring animation, and it is already in the log when the
    // cancellation reaches the parent.
    EXPECT_EQ(parent->animationsAtCancel, 1u);
    EXPECT_DOUBLE_EQ(child->alpha(), 1.0);
}

TEST_F(BaseView, TapThroughTheWindowDimsAndRestores) {
    auto window = std::make_shared<UIWindow>();
    auto view = std::make_shared<ZUIView>(CGRect(0, 100, 200, 100));
    view->setFeedbackType(ZFeedbackType::subviewAlpha);
    auto child = std::make_shared<UIView>(CGRect(0, 0, 50, 50));
    // Lets the touch fall through the child, so hit testing finds the view itself and the tap runs
    // its own handlers.
    child->setUserInteractionEnabled(false);
    view->addSubview(child);
    window->addSubview(view);
    window->makeKeyAndVisible();

    EXPECT_EQ(UserEvents::tap(*view), view.get());
    // A whole tap leaves one record, the restoring one: dimming on touch down is applied without
    // an animation.
    ASSERT_EQ(UIView::animationLog().size(), 1u);
    EXPECT_DOUBLE_EQ(child->alpha(), 1.0);
}

class ElevationRecorder : public ZUIView {
public:
    // Records the value and then forwards it, so the shadow layer still receives the elevation.
    void setElevation(CGFloat elevation) override {
        received.push_back(elevation);
        ZUIView::setElevation(elevation);
    }
    std::vector<CGFloat> received;
};

TEST_F(BaseView, LayerIsAShadowLayerAndDefaultElevationGoesThroughTheOverride) {
    auto view = std::make_shared<ElevationRecorder>();
    ASSERT_TRUE(std::dynamic_pointer_cast<MDCShadowLayer>(view->layer()));
    EXPECT_EQ(view->shadowLayer()->elevation(), 0);
    view->setDefaultElevation();
    // Exactly one call with 8 must arrive here. Setting the layer directly would give the same
    // shadow but bypass subclasses that adjust the elevation.
    EXPECT_EQ(view->received, std::vector<CGFloat>{8});
    EXPECT_EQ(view->shadowLayer()->elevation(), 8);
    EXPECT_GT(view->layer()->shadowOpacity(), 0);
}

TEST_F(BaseView, ShouldHideAtOnceOrInsideAnAnimationThatSkipsAGoneView) {
    auto view = std::make_shared<ZUIView>();
    // The first argument is the wanted hidden state, the second whether to animate; without
    // animation the log must stay empty.
    view->shouldHide(true, false);
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(UIView::animationLog().empty());

    view->shouldHide(false, true);
    EXPECT_FALSE(view->isHidden());
    ASSERT_EQ(UIView::animationLog().size(), 1u);
    EXPECT_DOUBLE_EQ(UIView::animationLog().back().duration, 0.25);

    std::weak_ptr<ZUIView> weak = view;
    view->shouldHide(true, true);
    // Drops the last strong reference right after the animation starts. A block that held the view
    // strongly would keep it alive and fail the check below.
    view.reset();
    EXPECT_TRUE(weak.expired()) << "the animation does not keep the view alive";
}

}  // namespace
}  // namespace vyn
