/*
 * Sends simulated taps through a visible window and checks which view they reach, which touch
 * calls the responder chain sees, and whether recognisers and controls fire. `UserEvents::tap`
 * aims at the middle of a view, but the touch goes to whatever is on top there, and that view is
 * what it returns, or null if nothing can take it. A logging parent sits behind the tapped view in
 * some tests, so touches handed up the chain leave a record. The log and the tap counters add up
 * over a test, so a second tap needs a cleared log or a running total.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/UIButton.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UITapGestureRecognizer.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

// Logs the touch calls it receives, then passes them on as the platform does.
class TouchLog : public UIView {
public:
    // Keeps a reference, so the log must outlive any touch sent to this view. The fixture owns the
    // one used here.
    TouchLog(CGRect frame, std::vector<std::string>& log) : UIView(frame), log_(log) {}
    void touchesBegan(const UITouches& t, const UIEvent* e) override {
        log_.push_back("began");
        // Handing the call to the base class keeps it moving up the responder chain; without it, a
        // logging view would swallow the touch.
        UIView::touchesBegan(t, e);
    }
    void touchesEnded(const UITouches& t, const UIEvent* e) override {
        log_.push_back("ended");
        UIView::touchesEnded(t, e);
    }
    void touchesCancelled(const UITouches& t, const UIEvent* e) override {
        log_.push_back("cancelled");
        UIView::touchesCancelled(t, e);
    }

private:
    std::vector<std::string>& log_;
};

// A widget that builds its tap recogniser in its own constructor, targeting itself.
class Tappable : public UIView {
public:
    explicit Tappable(CGRect frame) : UIView(frame) {
        // Passes plain `this`, since no `shared_ptr` to the object can be had while its
        // constructor runs.
        addGestureRecognizer(std::make_shared<UITapGestureRecognizer>(this, &Tappable::didTap));
    }
    // Copies state and location during the call, because the recogniser goes back to `possible`
    // once the tap is over and a later look would miss `ended`.
    void didTap(UITapGestureRecognizer* recognizer) {
        ++taps;
        state = recognizer->state();
        location = recognizer->location(this);
    }
    int taps = 0;
    UIGestureRecognizer::State state = UIGestureRecognizer::State::possible;
    CGPoint location;
};

// Turns down any touch offered, so a recogniser with this delegate never gets to see one.
class Refusing : public UIGestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldReceive(UIGestureRecognizer&, const UITouch&) override { return false; }
};

class UserEventsTest : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // A hidden window takes no touches, so without this call the taps in the tests would find
        // nothing.
        window->makeKeyAndVisible();
    }
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::vector<std::string> log;
};

TEST_F(UserEventsTest, TapReachesTheTopMostEligibleViewAndItsResponderChain) {
    auto parent = std::make_shared<TouchLog>(CGRect(0, 0, 200, 200), log);
    auto cover = std::make_shared<UIView>(CGRect(0, 0, 100, 100));
    auto target = std::make_shared<UIView>(CGRect(0, 0, 100, 100));
    window->addSubview(parent);
    parent->addSubview(target);
    // Added last, so it lies over `target`, which has the same frame.
    parent->addSubview(cover);
    // The cover is on top: it gets the tap, and passes it up to the parent.
    EXPECT_EQ(UserEvents::tap(*target), cover.get());
    EXPECT_THAT(log, ElementsAre("began", "ended"));
    // Without interaction the cover lets the tap through to `target`. Once that is fully
    // transparent as well, the parent itself is the topmost view left.
    cover->setUserInteractionEnabled(false);
    EXPECT_EQ(UserEvents::tap(*target), target.get());
    target->setAlpha(0);
    EXPECT_EQ(UserEvents::tap(*target), parent.get());
}

TEST_F(UserEventsTest, TapRecogniserMadeInAConstructorFiresAndCancelsTheViewsTouches) {
    auto parent = std::make_shared<TouchLog>(CGRect(0, 0, 200, 200), log);
    auto tappable = std::make_shared<Tappable>(CGRect(50, 50, 40, 40));
    window->addSubview(parent);
    parent->addSubview(tappable);
    UserEvents::tap(*tappable);
    EXPECT_EQ(tappable->taps, 1);
    EXPECT_EQ(tappable->state, UIGestureRecognizer::State::ended);
    // The middle of a 40 by 40 view in its own coordinates. In the window the same point is (70,
    // 70).
    EXPECT_EQ(tappable->location, (CGPoint{20, 20}));
    // The touch begins before the recogniser has decided. When it fires, the view's touch is
    // cancelled instead of ended, and the parent hears that through the chain.
    EXPECT_THAT(log, ElementsAre("began", "cancelled"));
    // Back at the start, ready for another tap, though the callback saw `ended`.
    EXPECT_EQ(tappable->gestureRecognizers()[0]->state(), UIGestureRecognizer::State::possible);

    log.clear();
    // The recogniser still fires, but now leaves the view's touch alone, so the parent sees an
    // ordinary end.
    tappable->gestureRecognizers()[0]->setCancelsTouchesInView(false);
    UserEvents::tap(*tappable);
    EXPECT_THAT(log, ElementsAre("began", "ended"));
}

TEST_F(UserEventsTest, ARecogniserWhoseDelegateRefusesTheTouchLeavesItToTheView) {
    auto tappable = std::make_shared<Tappable>(CGRect(0, 0, 40, 40));
    window->addSubview(tappable);
    // Held in a local so that the delegate exists throughout the tap, however the recogniser
    // refers to it.
    auto refusing = std::make_shared<Refusing>();
    tappable->gestureRecognizers()[0]->setDelegate(refusing);
    UserEvents::tap(*tappable);
    EXPECT_EQ(tappable->taps, 0);
}

TEST_F(UserEventsTest, AButtonInsideATappableViewWinsOverTheViewsRecogniser) {
    auto tappable = std::make_shared<Tappable>(CGRect(0, 0, 200, 200));
    auto button = std::make_shared<UIButton>(CGRect(10, 10, 50, 50));
    int presses = 0;
    // The tap lands at (35, 35), inside both views. The button acts on the release inside itself,
    // and the ancestor's recogniser has to stand back so that one tap doesn't trigger both.
    button->addAction([&](UIControl&) { ++presses; }, UIControl::Event::touchUpInside);
    window->addSubview(tappable);
    tappable->addSubview(button);
    UserEvents::tap(*button);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(tappable->taps, 0);
}

TEST_F(UserEventsTest, ALabelTakesTapsOnlyWithUserInteraction) {
    auto tappable = std::make_shared<Tappable>(CGRect(0, 0, 200, 200));
    auto label = std::make_shared<UILabel>(CGRect(0, 0, 100, 20));
    int labelTaps = 0;
    auto recognizer = std::make_shared<UITapGestureRecognizer>();
    recognizer->addAction([&](UIGestureRecognizer&) { ++labelTaps; });
    label->addGestureRecognizer(recognizer);
    window->addSubview(tappable);
    tappable->addSubview(label);
    // A label has interaction off until told otherwise. Its recogniser is attached but never
    // asked, and the tap goes to the view behind.
    EXPECT_EQ(UserEvents::tap(*label), tappable.get());
    EXPECT_EQ(labelTaps, 0);
    label->setUserInteractionEnabled(true);
    EXPECT_EQ(UserEvents::tap(*label), label.get());
    EXPECT_EQ(labelTaps, 1);
    // Still 1, from the first tap: the second fired the label's recogniser and not the one on its
    // ancestor.
    EXPECT_EQ(tappable->taps, 1);
}

TEST_F(UserEventsTest, AHiddenWindowTakesNoTouches) {
    auto view = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    window->addSubview(view);
    // Set-up made the window visible, so hiding it here is the one thing that stops the tap.
    window->setHidden(true);
    EXPECT_EQ(UserEvents::tap(*view), nullptr);
}

TEST_F(UserEventsTest, NothingUnderTheFingerGivesNothing) {
    auto hidden = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    auto root = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    root->addSubview(hidden);
    // This tree is in no window, and the flag is on the root, not on the view being tapped. A
    // hidden ancestor rules out the whole subtree, so there is no view to return.
    root->setHidden(true);
    EXPECT_EQ(UserEvents::tap(*hidden), nullptr);
}

}  // namespace
}  // namespace vyn
