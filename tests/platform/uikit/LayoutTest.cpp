/*
 * Exercises when views lay themselves out and what they report to the layout engine. The views and
 * the engine defined here append to a log owned by the fixture, and the tests compare its entries
 * to check order and count. Where a test is about a later pass, it first runs one and clears the
 * log, since new views start out marked for layout.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/LayoutEngine.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

// Logs its layout passes into a shared list.
class LoggingView : public UIView {
public:
    // The view keeps a reference to the log, which therefore has to outlive it. The fixture owns
    // the log and the views are locals of the test bodies, so they go first.
    LoggingView(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void layoutSubviews() override { log_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class LayoutTest : public test::UIKitTest {
protected:
    std::vector<std::string> log;
};

TEST_F(LayoutTest, LayoutIfNeededRunsMarkedViewsTopDownAndKeepsFramesSetByCode) {
    auto root = std::make_shared<LoggingView>("root", log);
    auto child = std::make_shared<LoggingView>("child", log);
    auto grandchild = std::make_shared<LoggingView>("grandchild", log);
    root->addSubview(child);
    child->addSubview(grandchild);
    grandchild->setFrame(CGRect(1, 2, 3, 4));
    root->layoutIfNeeded();
    EXPECT_THAT(log, ElementsAre("root", "child", "grandchild"));
    EXPECT_EQ(grandchild->frame(), CGRect(1, 2, 3, 4));

    log.clear();
    root->layoutIfNeeded();
    EXPECT_TRUE(log.empty());
    // The pass starts at the root but runs for the marked child alone: neither its unmarked parent
    // nor its unmarked grandchild is logged.
    child->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_THAT(log, ElementsAre("child"));
}

TEST_F(LayoutTest, ASizeChangeMarksTheViewAMoveDoesNot) {
    auto view = std::make_shared<LoggingView>("view", log);
    view->layoutIfNeeded();
    log.clear();
    // Moves the origin while the size stays 0 by 0; the next frame changes the size and keeps the
    // origin.
    view->setFrame(CGRect(50, 50, 0, 0));
    view->layoutIfNeeded();
    EXPECT_TRUE(log.empty());
    view->setFrame(CGRect(50, 50, 10, 10));
    view->layoutIfNeeded();
    EXPECT_THAT(log, ElementsAre("view"));
}

TEST_F(LayoutTest, AWindowLaysOutMarkedViewsOnTheNextTurnOfTheRunLoop) {
    auto window = std::make_shared<UIWindow>();
    auto view = std::make_shared<LoggingView>("view", log);
    window->addSubview(view);
    EXPECT_TRUE(log.empty());
    drain();
    EXPECT_THAT(log, ElementsAre("view"));
    // Two marks before the loop turns are merged into one pass, so the log grows from one entry to
    // two, not three.
    view->setNeedsLayout();
    view->setNeedsLayout();
    drain();
    EXPECT_THAT(log, ElementsAre("view", "view"));
}

TEST_F(LayoutTest, UpdateConstraintsRunsBeforeLayoutWhereAsked) {
    struct Updating : UIView {
        int updates = 0;
        void updateConstraints() override {
            ++updates;
            UIView::updateConstraints();
        }
    };
    auto view = std::make_shared<Updating>();
    view->layoutIfNeeded();
    view->layoutIfNeeded();
    // A new view starts out needing its constraints updated, so the first pass calls this once and
    // the second, with no new request, does not.
    EXPECT_EQ(view->updates, 1);
    view->setNeedsUpdateConstraints();
    view->layoutIfNeeded();
    EXPECT_EQ(view->updates, 2);
}

// An engine that records what views report to it.
class RecordingEngine : public LayoutEngine {
public:
    explicit RecordingEngine(std::vector<std::string>& events) : events_(events) {}
    void layoutIfNeeded(UIView&) override { events_.push_back("layout"); }
    // Hands the target back as the answer, so asking for the compressed size, which is zero,
    // yields zero without real solving.
    CGSize fittingSize(UIView&, CGSize target, UILayoutPriority, UILayoutPriority) override {
        events_.push_back("fitting");
        return target;
    }
    void constraintDidChange(NSLayoutConstraint& constraint) override {
        events_.push_back("constraint " + std::to_string(static_cast<int>(constraint.constant())));
    }
    void intrinsicContentSizeDidChange(UIView&) override { events_.push_back("intrinsic"); }

private:
    std::vector<std::string>& events_;
};

TEST_F(LayoutTest, ViewsReportEveryLayoutInputToTheOneEngine) {
    // Installed before the constraint is activated, so that the activation is recorded as well.
    LayoutEngine::install(std::make_unique<RecordingEngine>(log));
    auto parent = std::make_shared<UIView>();
    auto child = std::make_shared<UIView>();
    parent->addSubview(child);
    auto height = child->heightAnchor().constraintEqualToConstant(10);
    height->setActive(true);
    height->setConstant(20);
    height->setConstant(20);  // unchanged: not reported
    child->invalidateIntrinsicContentSize();
    parent->layoutIfNeeded();
    EXPECT_EQ(child->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize), CGSize::zero());
    // Deactivation is reported like a change, with the constant still at 20; that is the last
    // entry expected in the log.
    height->setActive(false);
    // The engine refers to this fixture's log, so it must not stay installed once the test is
    // over.
    LayoutEngine::install(nullptr);
    EXPECT_THAT(log, ElementsAre("constraint 10", "constraint 20", "intrinsic", "layout", "fitting",
                                 "constraint 20"));
}

}  // namespace
}  // namespace vyn
