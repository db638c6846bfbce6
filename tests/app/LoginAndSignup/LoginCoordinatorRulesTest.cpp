// How the login flow moves between its screens and leaves: what a presented flow does on success, and the
// resend countdown's ticks once it has been stopped or replaced.

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "LoginAndSignup/LoginInitializer.hpp"
#include "LoginAndSignup/OTP/OtpLoginVC.hpp"
#include "LoginAndSignup/OTP/OtpLoginVM.hpp"
#include "LoginAndSignup/OTP/RUKTimer.hpp"
#include "LoginAndSignup/Password/PasswordLoginVC.hpp"
#include "LoginFlowTest.hpp"
#include "dispatch/RunLoop.hpp"

namespace vyn::test {
namespace {

class LoginCoordinatorRulesTest : public LoginFlowTest {
protected:
    // Lets the countdown's timer queue post its first tick to the main queue, which has not run it yet.
    static void letTheFirstTickQueueUp() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }
};

TEST_F(LoginCoordinatorRulesTest, APresentedFlowIsDismissedAndAPushedOneIsPopped) {
    const auto depth = navigation->viewControllers().size();
    auto presentedRoot = std::make_shared<UIViewController>();
    auto presented = std::make_shared<UINavigationController>(presentedRoot);
    auto presentedTop = std::make_shared<UIViewController>();
    presented->pushViewController(presentedTop, false);
    navigation->topViewController()->present(presented, false);
    advance();
    ASSERT_EQ(navigation->topViewController()->presentedViewController(), presented);

    LoginInitializer::dismissLogin(*presentedTop);
    advance();
    EXPECT_EQ(navigation->topViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(presented->viewControllers().size(), 2u) << "dismissed whole, not popped";

    auto pushed = std::make_shared<UIViewController>();
    navigation->pushViewController(pushed, false);
    advance();
    LoginInitializer::dismissLogin(*pushed);
    advance();
    EXPECT_EQ(navigation->viewControllers().size(), depth);
}

TEST_F(LoginCoordinatorRulesTest, ATickFromAReplacedCountdownDoesNothing) {
    std::vector<std::pair<int, int>> first;
    std::vector<std::pair<int, int>> second;
    int timeouts = 0;
    auto timer = std::make_shared<RUKTimer>(0, 2);
    timer->setTimeout([&] { ++timeouts; });
    timer->newValue([&](int minutes, int seconds) { first.emplace_back(minutes, seconds); });
    letTheFirstTickQueueUp();
    timer->newValue([&](int minutes, int seconds) { second.emplace_back(minutes, seconds); });
    ASSERT_TRUE(RunLoop::main().runFor(std::chrono::seconds(5)));
    EXPECT_TRUE(first.empty()) << "the replaced countdown's tick";
    EXPECT_EQ(second, (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}})) << "each second counted once";
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(LoginCoordinatorRulesTest, ThePasswordScreensOtpButtonAsksForTheCodeOfItsIdentity) {
    struct Case {
        LoginData data;
        std::shared_ptr<VynCoreKLPLoginRequestOTP> code;
    };
    const Case cases[] = {
        {{VynCoreVYNLoginUserType::existing(), VynCoreVYNLoginAssociatedIdentity::phone(), freshNumber()},
         VynCoreKLPLoginRequestOTP::otplogin()},
        {{VynCoreVYNLoginUserType::existing(), VynCoreVYNLoginAssociatedIdentity::email(), freshEmail()},
         VynCoreKLPLoginRequestOTP::forgotpassword()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.loginId);
        LoginInitializer::showPasswordVC(c.data, std::make_shared<VynCoreVYNLoginVM>(), *host);
        advance();
        tap(*expectTop<PasswordLoginVC>().passwordButton());
        const auto* otp = top<OtpLoginVC>();
        ASSERT_NE(otp, nullptr);
        EXPECT_EQ(otp->vm()->requestCode(), c.code);
        navigation->popToRootViewController(false);
        advance();
    }
}

}  // namespace
}  // namespace vyn::test
