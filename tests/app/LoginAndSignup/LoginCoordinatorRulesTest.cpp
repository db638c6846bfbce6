// How the login flow moves between its screens and leaves: what a finished flow does to its navigation, and
// which code the password screen's one-time-password button asks for.

#include <gmock/gmock.h>

#include "LoginAndSignup/LoginInitializer.hpp"
#include "LoginAndSignup/OTP/OtpLoginVC.hpp"
#include "LoginAndSignup/OTP/OtpLoginVM.hpp"
#include "LoginAndSignup/Password/PasswordLoginVC.hpp"
#include "LoginFlowTest.hpp"

namespace vyn::test {
namespace {

class LoginCoordinatorRulesTest : public LoginFlowTest {};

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
