// How the login flow moves between its screens and leaves: what a finished flow does to its navigation, where
// a user without a phone is sent, which code the password screen's one-time-password button asks for, and
// that the resend countdown counts only the ticks of its running timer.

#include <gmock/gmock.h>

#include <future>

#include "LoginAndSignup/LoginInitializer.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"
#include "LoginAndSignup/OTP/OtpLoginVC.hpp"
#include "LoginAndSignup/OTP/OtpLoginVM.hpp"
#include "LoginAndSignup/OTP/RUKTimer.hpp"
#include "LoginAndSignup/Password/PasswordLoginVC.hpp"
#include "LoginFlowTest.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "dispatch/RunLoop.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "support/LoopbackServer.hpp"
#include "uikit/UITextField.hpp"

namespace vyn::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Points the framework's testing environment at `server` for as long as it lives.
class TestingServerOverride {
public:
    explicit TestingServerOverride(const LoopbackServer& server) {
        setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
    }
    ~TestingServerOverride() { setBaseUrl(VYNEnvironment::TESTING, previous_); }
    TestingServerOverride(const TestingServerOverride&) = delete;
    TestingServerOverride& operator=(const TestingServerOverride&) = delete;

private:
    std::string previous_ = baseUrl(VYNEnvironment::TESTING);
};

// A serial queue whose first task waits until the queue is released, so the timer handlers handed to it
// wait too: the test decides when their ticks reach the main thread.
class HeldQueue {
public:
    HeldQueue() {
        queue_->async([opened = opened_.get_future().share()] { opened.wait(); });
    }
    ~HeldQueue() { open(); }
    HeldQueue(const HeldQueue&) = delete;
    HeldQueue& operator=(const HeldQueue&) = delete;

    RUKTimer::TimerQueueSource source() const {
        return [queue = queue_] { return queue; };
    }
    // Lets the held handlers run and the main loop take every tick they posted.
    bool release() {
        auto delivered = std::make_shared<bool>(false);
        queue_->async([delivered] { DispatchQueue::main()->async([delivered] { *delivered = true; }); });
        open();
        return RunLoop::main().runUntil([&] { return *delivered; });
    }

private:
    void open() {
        if (!released_) {
            released_ = true;
            opened_.set_value();
        }
    }

    std::shared_ptr<DispatchQueue> queue_ = DispatchQueue::make("held", DispatchQueue::Kind::serial);
    std::promise<void> opened_;
    bool released_ = false;
};

// Runs what is due now on the main loop without moving the clock: a started timer hands its handler over.
void fireDueTimers() {
    ASSERT_TRUE(RunLoop::main().runFor(Clock::duration::zero()));
}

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

TEST_F(LoginCoordinatorRulesTest, AUserWithoutAPhoneGetsTheEmptyMobileScreen) {
    const char* users[] = {
        R"({"auth_token":"t1","email":"a@example.com","user_uuid":"u1"})",
        R"({"auth_token":"t2","email":"b@example.com","user_uuid":"u2","phone_verified":false,)"
        R"("unverified_phone_e164":{"number":"+919876543210"}})",
    };
    for (const auto* user : users) {
        SCOPED_TRACE(user);
        LoopbackServer loopback;
        const TestingServerOverride pointed(loopback);
        loopback.on("POST", "/v4/users/send_otp_sms", LoopbackReply::json(R"({"status":1,"msg":"sent"})"));
        loopback.on(
            "POST", "/v4/users/verify_otp",
            LoopbackReply::json(std::string(R"({"status":1,"msg":"Login successful","user":)") + user + "}"));
        const LoginData data{VynCoreVYNLoginUserType::existing(), VynCoreVYNLoginAssociatedIdentity::email(),
                             freshEmail()};
        LoginInitializer::showOTPVC(data, VynCoreKLPLoginRequestOTP::otplogin(),
                                    std::make_shared<VynCoreVYNLoginVM>(), *host);
        advance();
        auto& otp = expectTop<OtpLoginVC>();
        type(*otp.textField()->textField(), "123456");
        tap(*otp.checkoutButton());
        ASSERT_TRUE(loopback.lastRequest().has_value());
        EXPECT_EQ(loopback.lastRequest()->path, "/v4/users/verify_otp");
        const auto& stack = navigation->viewControllers();
        ASSERT_GE(stack.size(), 2u);
        EXPECT_EQ(stack[stack.size() - 2].get(), &otp) << "a new screen over the one that logged in";
        const auto* mobile = top<MobileLoginVC>();
        ASSERT_NE(mobile, nullptr);
        EXPECT_EQ(mobile->mobileLoginTextView()->textFieldText().value_or(""), "");
        EXPECT_EQ(navigation->topViewController()->presentedViewController(), nullptr);
        navigation->popToRootViewController(false);
        advance();
    }
}

TEST_F(LoginCoordinatorRulesTest, ATickFromAStoppedOrReplacedCountdownDoesNothing) {
    std::vector<std::pair<int, int>> reports;
    const auto record = [&](int minutes, int seconds) { reports.emplace_back(minutes, seconds); };
    {
        SCOPED_TRACE("replaced");
        HeldQueue held;
        auto countdown = std::make_shared<RUKTimer>(0, 30, held.source());
        countdown->newValue(record);
        fireDueTimers();
        countdown->newValue(record);  // the first timer's tick is still on its way
        fireDueTimers();
        ASSERT_TRUE(held.release());
        EXPECT_THAT(reports, ElementsAre(Pair(0, 29)));
    }
    reports.clear();
    {
        SCOPED_TRACE("stopped");
        const auto clock = std::dynamic_pointer_cast<VirtualClock>(Clock::current());
        ASSERT_NE(clock, nullptr);
        HeldQueue held;
        int timeouts = 0;
        auto countdown = std::make_shared<RUKTimer>(0, 1, held.source());
        countdown->setTimeout([&] { ++timeouts; });
        countdown->newValue(record);
        fireDueTimers();
        clock->advanceBy(std::chrono::seconds(1));
        fireDueTimers();  // a second tick falls due before the first has ended the count
        ASSERT_TRUE(held.release());
        EXPECT_THAT(reports, ElementsAre(Pair(0, 0)));
        EXPECT_EQ(timeouts, 1);
        EXPECT_FALSE(countdown->isRunning());
    }
}

}  // namespace
}  // namespace vyn::test
