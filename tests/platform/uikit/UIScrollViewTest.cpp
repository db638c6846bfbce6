/*
 * Simulates drags and animated offset changes on a scroll view and compares the full list of
 * delegate callbacks, so order, count and reported offsets all matter. The view is 200 high with
 * 1000 of content and a bottom inset of 50, which puts the last resting offset at 1000 + 50 - 200
 * = 850.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

class Recorder : public UIScrollViewDelegate {
public:
    void scrollViewDidScroll(UIScrollView& s) override {
        log.push_back("scroll " + std::to_string(int(s.contentOffset().y)));
    }
    void scrollViewWillBeginDragging(UIScrollView&) override { log.push_back("begin"); }
    // The delegate could write another resting place through target. This one just reads it, so
    // the scroll view's own choice stands.
    void scrollViewWillEndDragging(UIScrollView&, CGPoint, CGPoint* target) override {
        log.push_back("willEnd " + std::to_string(int(target->y)));
    }
    void scrollViewDidEndDragging(UIScrollView&, bool decelerate) override {
        log.push_back(decelerate ? "endDragging decelerating" : "endDragging");
    }
    void scrollViewDidEndDecelerating(UIScrollView&) override { log.push_back("rest"); }
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override { log.push_back("animationEnded"); }
    std::vector<std::string> log;
};

class UIScrollViewTest : public test::UIKitTest {
protected:
    void SetUp() override {
        // The base must run first, because it installs the virtual clock that advance relies on.
        UIKitTest::SetUp();
        scroll->setContentSize(CGSize{100, 1000});
        scroll->setContentInset(UIEdgeInsets{0, 0, 50, 0});
        // Attached after the size and inset are set, so the log starts with what the test itself
        // does.
        scroll->setDelegate(recorder);
    }
    std::shared_ptr<UIScrollView> scroll = std::make_shared<UIScrollView>(CGRect(0, 0, 100, 200));
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(UIScrollViewTest, ADragPastTheEndSettlesAtTheLastOffsetTheInsetsAllow) {
    // The drag is not clamped while it lasts, hence "scroll 2000". On release the target is pulled
    // back to 850 and a second scroll takes it there.
    UserEvents::scroll(*scroll, CGPoint{0, 2000});
    EXPECT_THAT(recorder->log, ElementsAre("begin", "scroll 2000", "willEnd 850", "endDragging decelerating",
                                           "scroll 850", "rest"));
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{0, 850}));
}

TEST_F(UIScrollViewTest, ADragWithinTheContentStopsWhereItIsLetGo) {
    // 120 is a valid resting offset, so there is no deceleration and no "rest".
    UserEvents::scroll(*scroll, CGPoint{0, 120});
    EXPECT_THAT(recorder->log, ElementsAre("begin", "scroll 120", "willEnd 120", "endDragging"));
}

TEST_F(UIScrollViewTest, PagingSnapsToWholePagesAndScrollingCanBeOff) {
    scroll->setPagingEnabled(true);
    // Pages are 200 high: 310 is 1.55 pages and rounds to page 2, at 400. The offset of -40 rounds
    // to page 0.
    EXPECT_EQ(scroll->restingOffset(CGPoint{0, 310}), (CGPoint{0, 400}));
    EXPECT_EQ(scroll->restingOffset(CGPoint{0, -40}), (CGPoint{0, 0}));
    scroll->setScrollEnabled(false);
    EXPECT_FALSE(UserEvents::scroll(*scroll, CGPoint{0, 300}));
    EXPECT_TRUE(recorder->log.empty());
}

TEST_F(UIScrollViewTest, AnimatedOffsetReportsTheEndOfTheAnimation) {
    scroll->setContentOffset(CGPoint{0, 100}, true);
    EXPECT_THAT(recorder->log, ElementsAre("scroll 100"));
    // The offset was reported at once, but the end of the animation arrives through the main loop,
    // so virtual time has to pass first.
    advance(0.3);
    EXPECT_THAT(recorder->log, ElementsAre("scroll 100", "animationEnded"));
}

}  // namespace
}  // namespace vyn
