/*
 * Tests the application object, the device and the memory kept for drawing, as user events move
 * the app between foreground and background. Much of this state sits in shared instances that
 * outlive a test, so the tests remove their observers and reset the device when done. Work that
 * the application defers is run by draining the loop before its results are checked.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "coregraphics/CGContext.hpp"
#include "coregraphics/PixelBufferPool.hpp"
#include "foundation/NotificationCenter.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UIButton.hpp"
#include "uikit/UIDevice.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UserEvents.hpp"
#include "uikit/layout/TextLayoutCache.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;

class UIApplicationTest : public test::UIKitTest {};

TEST_F(UIApplicationTest, OpenedURLsAreRecordedAndAnsweredOnTheNextTurn) {
    auto& app = UIApplication::shared();
    std::vector<bool> answers;
    app.open(*URL::make("https://example.com/page"), {}, [&](bool opened) { answers.push_back(opened); });
    // Passed without a completion, so three URLs are recorded but just two answers arrive. The URL
    // that fails to open is recorded too.
    app.open(*URL::make(UIApplication::openSettingsURLString));
    app.open(*URL::make("unknown-scheme://x"), {}, [&](bool opened) { answers.push_back(opened); });
    // No answer may arrive from within the call to open itself; callers can rely on their own code
    // finishing first.
    EXPECT_TRUE(answers.empty());
    drain();
    EXPECT_THAT(answers, ElementsAre(true, false));
    ASSERT_EQ(app.openedURLs().size(), 3u);
    EXPECT_EQ(app.openedURLs()[1].absoluteString(), "app-settings:");
    EXPECT_TRUE(app.canOpenURL(*URL::make("itms-apps://apps.apple.com")));
}

TEST_F(UIApplicationTest, GoingToTheBackgroundAndBackPostsTheStateNotifications) {
    std::vector<std::string> names;
    auto token = NotificationCenter::defaultCenter().addObserver(
        std::nullopt, nullptr, nullptr, [&](const Notification& n) {
            // The observer is registered without a name and hears unrelated notifications as well.
            // Searching backwards from position 0 can match at the start alone, which makes this a
            // prefix test.
            if (n.name.rfind("UIApplication", 0) == 0) {
                names.push_back(n.name);
            }
        });
    UserEvents::sendToBackground();
    UserEvents::bringToForeground();
    // The observer writes to a local list, so it has to be removed before that list goes out of
    // scope.
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_THAT(names, ElementsAre(UIApplication::willResignActiveNotification,
                                   UIApplication::didEnterBackgroundNotification,
                                   UIApplication::willEnterForegroundNotification,
                                   UIApplication::didBecomeActiveNotification));
}

// Nothing is drawn in the background: what drawing keeps for the next frame is given back.
TEST_F(UIApplicationTest, GoingToTheBackgroundLetsGoOfWhatDrawingKeeps) {
    auto label = std::make_shared<UILabel>(CGRect(0, 0, 200, 40));
    label->setText("Kept for the next frame");
    // Measuring the label fills the layout cache, and the bitmap released below hands its buffer
    // to the pool. Without both, the checks for empty stores would prove nothing.
    EXPECT_GT(label->intrinsicContentSize().width, 0);
    CGContext::makeBitmap(400, 400).reset();
    ASSERT_GT(TextLayoutCache::shared().size(), 0u);
    ASSERT_GT(PixelBufferPool::shared().keptBuffers(), 0u);

    UserEvents::sendToBackground();
    EXPECT_EQ(TextLayoutCache::shared().size(), 0u);
    EXPECT_EQ(PixelBufferPool::shared().keptBuffers(), 0u);
    // A bitmap let go in the background (a screen closed meanwhile) is not kept either; back in front it is.
    CGContext::makeBitmap(400, 400).reset();
    EXPECT_EQ(PixelBufferPool::shared().keptBuffers(), 0u);

    UserEvents::bringToForeground();
    CGContext::makeBitmap(400, 400).reset();
    // The pool was still empty on return to the foreground, so the count is exactly the one bitmap
    // just released.
    EXPECT_EQ(PixelBufferPool::shared().keptBuffers(), 1u);
}

TEST_F(UIApplicationTest, BatteryLevelReadsMinusOneUntilMonitored) {
    auto& device = UIDevice::current();
    // The device is shared, so it is reset here and again at the end to keep the simulated battery
    // out of other tests.
    device.resetForTesting();
    device.setSimulatedBattery(0.42f);
    // The simulated level is already set to 0.42; it stays hidden until monitoring is enabled.
    EXPECT_EQ(device.batteryLevel(), -1);
    device.setBatteryMonitoringEnabled(true);
    EXPECT_FLOAT_EQ(device.batteryLevel(), 0.42f);
    EXPECT_EQ(device.batteryState(), UIDevice::BatteryState::unplugged);
    EXPECT_EQ(device.systemName(), DeviceInfo::current().systemName);
    device.resetForTesting();
}

// A screen whose button targets the screen itself, as screens wire their buttons.
class ButtonScreen : public UIViewController {
public:
    void viewDidLoad() override {
        button = std::make_shared<UIButton>(CGRect(0, 0, 50, 50));
        // The screen owns the button through its field and its view. A button that owned its
        // target in return would close a cycle, and neither would be freed.
        button->addTarget(this, &ButtonScreen::pressed, UIControl::Event::touchUpInside);
        view()->addSubview(button);
    }
    void pressed() { ++presses; }
    std::shared_ptr<UIButton> button;
    int presses = 0;
};

TEST_F(UIApplicationTest, AScreenWiredToItsOwnButtonsIsStillDestroyed) {
    std::weak_ptr<ButtonScreen> weak;
    {
        auto screen = std::make_shared<ButtonScreen>();
        // Asking for the view loads it, and that is what creates the button. Before this call the
        // button is null.
        screen->view();
        screen->button->sendActions(UIControl::Event::touchUpInside);
        EXPECT_EQ(screen->presses, 1);
        weak = screen;
    }
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace vyn
