// The roads a logged-out user takes: mobile number and one-time password, e-mail and password, sign-up and
// registration, and where each leaves the stored login.

#include <gmock/gmock.h>

#include "LoginAndSignup/Email/EmailLoginVC.hpp"
#include "LoginAndSignup/LoginInitializer.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"
#include "LoginAndSignup/OTP/OtpLoginVC.hpp"
#include "LoginAndSignup/Password/PasswordLoginVC.hpp"
#include "LoginAndSignup/Register/RegisterLoginVC.hpp"
#include "LoginAndSignup/Signup/SignupLoginVC.hpp"
#include "LoginFlowTest.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/Buttons/ZOutlineButton.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/ErrorView/RUKErrorView.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "material/MDCTextInputControllerBase.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UserEvents.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Prefers the attributed text, which holds the whole sentence including a link such as "edit"; a
// label with neither kind of text gives an empty string.
std::string labelText(const UILabel& label) {
    return label.attributedText() ? label.attributedText()->string() : label.text().value_or("");
}

// Searches depth first, the view itself before its subviews, and returns the first card found, or
// null when the tree has none.
RUKErrorView* findCard(UIView& view) {
    if (auto* card = dynamic_cast<RUKErrorView*>(&view)) {
        return card;
    }
    for (const auto& subview : view.subviews()) {
        if (auto* card = findCard(*subview)) {
            return card;
        }
    }
    return nullptr;
}

std::optional<std::string> errorText(const ZTextField& field) {
    return field.controller()->errorText();
}

class LoginRoadTest : public LoginFlowTest {
protected:
    // Counts over the server's whole request list, so a test compares the number before and after
    // a step instead of expecting a fixed one.
    int sentCount(const std::string& route) const {
        int count = 0;
        for (const auto& request : server().requests()) {
            count += request.route == route ? 1 : 0;
        }
        return count;
    }
    // Null both when the screen presents nothing and when it presents something other than a
    // sheet.
    std::shared_ptr<ZSheetViewController> sheet(UIViewController& screen) const {
        return std::dynamic_pointer_cast<ZSheetViewController>(screen.presentedViewController());
    }
    // The reference points into the sheet's own view tree, so it is good only as long as the sheet
    // is.
    RUKErrorView& card(ZSheetViewController& shown) const {
        auto* found = findCard(*shown.view());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Types the code that the server's settings name as the right one. The field must be empty
    // before this, since it takes no more than six characters.
    void enterOneTimePassword(OtpLoginVC& otp) {
        type(*otp.textField()->textField(), server().settings().oneTimePassword);
        tap(*otp.checkoutButton());
    }
    // A new account made through the e-mail road: address, welcome sheet, second id, name and password.
    // Leaves the one-time-password screen for the new phone on top.
    void registerAccount(const std::string& email, const std::string& number, const std::string& password) {
        LoginInitializer::login(LoginInitializer::LoginTypeEnum::email, std::make_shared<VynCoreVYNLoginVM>(),
                                *host);
        advance();
        auto& emailScreen = expectTop<EmailLoginVC>();
        type(*emailScreen.textField()->textField(), email);
        tap(*emailScreen.checkoutButton());
        // The address must be new to the server: that is what brings up the welcome sheet, whose
        // main button leads to sign-up.
        const auto welcome = sheet(emailScreen);
        // A failed ASSERT leaves only this helper; the calling test goes on, which is why callers
        // check the screen on top themselves.
        ASSERT_NE(welcome, nullptr);
        tap(*card(*welcome).primaryActionButton());
        auto& signup = expectTop<SignupLoginVC>();
        type(*signup.mobileLoginTextView()->textField()->textField(), number);
        // The number must be new as well. One that is already registered opens a sheet here
        // instead of the registration screen.
        tap(*signup.checkoutButton());
        auto& registration = expectTop<RegisterLoginVC>();
        type(*registration.textField()->textField(), "Ann Lee");
        type(*registration.otherTextField()->textField(), password);
        tap(*registration.checkoutButton());
    }
};

// Goes the whole mobile road with a known number: countdown, resend, a wrong code, then the right
// one and the stored login.
TEST_F(LoginRoadTest, MobileNumberAndOneTimePasswordLogTheDriverIn) {
    auto& mobile = expectTop<MobileLoginVC>();
    snapshot("mobile-empty");
    type(*mobile.mobileLoginTextView()->textField()->textField(), "9876543210");
    EXPECT_TRUE(mobile.checkoutButton()->isEnabled());
    snapshot("mobile-valid");
    tap(*mobile.checkoutButton());

    auto& otp = expectTop<OtpLoginVC>();
    EXPECT_EQ(labelText(*otp.headerView()->subHeaderLabel()), "Otp was sent to +919876543210 edit");
    // The countdown starts at 0:29 and the tap that opened the screen let one virtual second pass,
    // so the label may read 0:29 or 0:28.
    EXPECT_THAT(labelText(*otp.resendTimerLabel()), testing::MatchesRegex("Resend OTP in 0:2[89]"));
    EXPECT_TRUE(otp.resendButton()->isHidden());
    EXPECT_EQ(otp.passwordButton()->title(UIControl::State::normal), "Use Password");
    snapshot("otp-countdown");

    // Less than 30 seconds are left on the countdown, so this step passes its end; the timer label
    // then gives way to the resend button.
    advance(30);  // the countdown ends on the virtual clock
    EXPECT_FALSE(otp.resendButton()->isHidden());
    EXPECT_TRUE(otp.resendTimerLabel()->isHidden());
    snapshot("otp-resend");
    // The screen already sent one request when it opened, so the resend is measured against the
    // count before the tap.
    const int sentBefore = sentCount("POST /v4/users/send_otp_sms");
    tap(*otp.resendButton());
    EXPECT_EQ(sentCount("POST /v4/users/send_otp_sms"), sentBefore + 1);
    // The resend starts a new countdown, which hides the button again.
    EXPECT_TRUE(otp.resendButton()->isHidden());

    type(*otp.textField()->textField(), "1111117");  // the seventh character is refused
    EXPECT_EQ(otp.textField()->textField()->text(), "111111");
    tap(*otp.checkoutButton());
    EXPECT_EQ(errorText(*otp.textField()), "The one-time password is not correct.");
    EXPECT_EQ(top<OtpLoginVC>(), &otp);
    snapshot("otp-wrong");

    // The wrong code fills all six places. Without clearing it, each digit of the right code would
    // be refused.
    ASSERT_TRUE(otp.textField()->textField()->clear());
    enterOneTimePassword(otp);
    VynCoreVYNStorage storage;
    EXPECT_TRUE(storage.isLoggedIn());
    // The number is stored with its country prefix, although only the ten national digits were
    // typed.
    EXPECT_EQ(storage.phoneNumber(), "+919876543210");
    EXPECT_FALSE(storage.authToken().empty());
    // Pushed by the host: only the one-time-password screen leaves, the number stays below.
    EXPECT_EQ(top<MobileLoginVC>(), &mobile);
}

// The one-time-password screen opens even when its first request fails, so that the user can ask
// again from there.
TEST_F(LoginRoadTest, AFailedOneTimePasswordRequestShowsItsErrorAndTheResendButton) {
    // The fault answers one request only: the first gets the 503, and the resend further down goes
    // through.
    server().addFault("POST /v4/users/send_otp_sms", RouteFault{.status = 503, .times = 1});
    auto& mobile = expectTop<MobileLoginVC>();
    type(*mobile.mobileLoginTextView()->textField()->textField(), "9876543210");
    tap(*mobile.checkoutButton());

    auto& otp = expectTop<OtpLoginVC>();
    EXPECT_TRUE(errorText(*otp.textField()).has_value());
    // A failed request starts no countdown, so the resend button is there at once and no 30
    // seconds have to pass.
    EXPECT_FALSE(otp.resendButton()->isHidden());
    EXPECT_TRUE(otp.resendTimerLabel()->isHidden());
    snapshot("otp-request-failed");
    tap(*otp.resendButton());
    // With the fault used up, the second request succeeds and the usual countdown takes the
    // button's place.
    EXPECT_TRUE(otp.resendButton()->isHidden());
    EXPECT_FALSE(otp.resendTimerLabel()->isHidden());
}

TEST_F(LoginRoadTest, ANewUserRegistersVerifiesThePhoneAndLaterLogsInWithThePassword) {
    // A new address and number for this test, because ids registered by an earlier one would lead
    // down other roads.
    const auto email = freshEmail();
    const auto number = freshNumber();
    registerAccount(email, number, "secret77");

    auto& verify = expectTop<OtpLoginVC>();
    // While a new phone is being verified there is no way round the code: the password button is
    // hidden and the line below the header has no "edit".
    EXPECT_TRUE(verify.passwordButton()->isHidden());
    EXPECT_EQ(labelText(*verify.headerView()->subHeaderLabel()), "Otp was sent to +91" + number + " ");
    snapshot("otp-verify-phone");
    enterOneTimePassword(verify);
    EXPECT_EQ(VynCoreVYNStorage().phoneNumber(), "+91" + number);
    // Verification takes only its own screen off the stack, so the registration form below it
    // comes back on top.
    EXPECT_NE(top<RegisterLoginVC>(), nullptr);

    // Clears the login left by the verification; otherwise the check for a stored login at the end
    // would pass without the password.
    VynCoreVYNStorage().setIsLoggedIn(false);
    LoginInitializer::login(LoginInitializer::LoginTypeEnum::email, std::make_shared<VynCoreVYNLoginVM>(),
                            *host);
    advance();
    auto& emailScreen = expectTop<EmailLoginVC>();
    type(*emailScreen.textField()->textField(), email);
    tap(*emailScreen.checkoutButton());
    // A known address opens the one-time-password screen first; the password screen is reached
    // from its button.
    tap(*expectTop<OtpLoginVC>().passwordButton());

    auto& password = expectTop<PasswordLoginVC>();
    EXPECT_EQ(labelText(*password.headerView()->subHeaderLabel()), "Associated with " + email + " edit");
    EXPECT_EQ(password.passwordButton()->title(UIControl::State::normal), "Forgot Password");
    // Typed in pieces to meet the limit from both sides: "secret" has six characters and is
    // refused, "secret7" has seven and passes, and the last 7 completes the registered password.
    type(*password.textField()->textField(), "secret");
    EXPECT_FALSE(password.checkoutButton()->isEnabled());  // six characters are not enough
    snapshot("password-six");
    type(*password.textField()->textField(), "7");
    EXPECT_TRUE(password.checkoutButton()->isEnabled());
    type(*password.textField()->textField(), "7");
    // Tapped without advance(): the switch from hidden to readable text has to show at once.
    UserEvents::tap(*password.trailingView());
    EXPECT_FALSE(password.textField()->textField()->isSecureTextEntry());
    snapshot("password-shown");
    tap(*password.checkoutButton());

    EXPECT_TRUE(VynCoreVYNStorage().isLoggedIn());
    EXPECT_EQ(top<PasswordLoginVC>(), nullptr);
    // The observer gathers keys and nested strings of every posted report, so the password would
    // be found at any depth of the dictionaries.
    EXPECT_THAT(reportedTexts(), Not(Contains(HasSubstr("secret77"))));
    EXPECT_THAT(reportedTexts(), Not(Contains(HasSubstr("c2VjcmV0Nzc"))));  // nor its Base64 form
}

// Registers a phone under +91, leaves it unverified, and logs in again with another country
// selected. The prefix must come from the account and not from the selection.
TEST_F(LoginRoadTest, AnUnverifiedPhoneIsVerifiedWithItsOwnPrefixWhateverCountryIsSelected) {
    const auto email = freshEmail();
    const auto number = freshNumber();
    registerAccount(email, number, "secret77");
    ASSERT_NE(top<OtpLoginVC>(), nullptr);  // the user leaves the phone unverified

    const auto flow = std::make_shared<VynCoreVYNLoginVM>();
    // Fills the list of countries that the selection below picks from; the reply arrives while the
    // loop runs in advance().
    flow->fetchPhoneExtensionCarEnvironment(*VynCoreVYNEnvironment::testing(), false, [](auto) {});
    advance();
    ASSERT_GT(flow->phoneExtensions().size(), 1u);
    flow->setSelectedPhoneExtension(flow->phoneExtensions()[1]);  // Sri Lanka, +94
    LoginInitializer::login(LoginInitializer::LoginTypeEnum::email, flow, *host);
    advance();
    auto& emailScreen = expectTop<EmailLoginVC>();
    type(*emailScreen.textField()->textField(), email);
    tap(*emailScreen.checkoutButton());
    tap(*expectTop<OtpLoginVC>().passwordButton());
    auto& password = expectTop<PasswordLoginVC>();
    type(*password.textField()->textField(), "secret77");
    // The password is right, but the phone is still unverified, so the login leads to a
    // one-time-password screen.
    tap(*password.checkoutButton());

    auto& verify = expectTop<OtpLoginVC>();
    // This code marks the verification of a new number; a login by one-time password carries
    // otplogin instead.
    EXPECT_EQ(verify.vm()->requestCode(), VynCoreKLPLoginRequestOTP::newnumber());
    EXPECT_EQ(verify.vm()->data().loginId, number);
    // The id is the bare national number and the prefix is added to it: +91 here, although +94 is
    // selected in the flow.
    EXPECT_EQ(labelText(*verify.headerView()->subHeaderLabel()), "Otp was sent to +91" + number + " ");
    enterOneTimePassword(verify);
    EXPECT_EQ(VynCoreVYNStorage().phoneNumber(), "+91" + number);
}

// Signs up with a new address but a number that already has an account. The user is offered a
// login to that account instead of a registration.
TEST_F(LoginRoadTest, AnIdThatIsAlreadyRegisteredLeadsToTheOneTimePasswordLogin) {
    LoginInitializer::login(LoginInitializer::LoginTypeEnum::email, std::make_shared<VynCoreVYNLoginVM>(),
                            *host);
    advance();
    auto& emailScreen = expectTop<EmailLoginVC>();
    type(*emailScreen.textField()->textField(), freshEmail());
    tap(*emailScreen.checkoutButton());
    snapshot("email-welcome-sheet");
    tap(*card(*sheet(emailScreen)).primaryActionButton());
    auto& signup = expectTop<SignupLoginVC>();
    snapshot("signup-email-known");
    type(*signup.mobileLoginTextView()->textField()->textField(), "9876543210");  // the driver's number
    tap(*signup.checkoutButton());

    const auto taken = sheet(signup);
    ASSERT_NE(taken, nullptr);
    // The card names the kind of id that is taken, here the mobile number, and its body quotes the
    // number with its prefix.
    EXPECT_EQ(card(*taken).titleLabel()->text(), "Mobile number already exist!");
    EXPECT_THAT(card(*taken).bodyLabel()->text().value_or(""), HasSubstr("+919876543210 is already"));
    snapshot("signup-taken-sheet");
    tap(*card(*taken).primaryActionButton());
    auto& otp = expectTop<OtpLoginVC>();
    // The login that follows is for the number already registered, in national form, and not for
    // the new address typed at the start.
    EXPECT_EQ(otp.vm()->data().loginId, "9876543210");
    EXPECT_EQ(otp.vm()->requestCode(), VynCoreKLPLoginRequestOTP::otplogin());
}

TEST_F(LoginRoadTest, AFailedRegistrationClosesItsSheetBeforeTheRetryAndForgetsThePasswordOnClose) {
    // Two failures cover the first attempt and the retry, so that each of them ends in a sheet of
    // its own.
    server().addFault("GET /v4/users/signup", RouteFault{.status = 503, .times = 2});
    registerAccount(freshEmail(), freshNumber(), "secret77");
    auto& registration = expectTop<RegisterLoginVC>();
    snapshot("register-failed");
    auto failed = sheet(registration);
    ASSERT_NE(failed, nullptr);
    // Keeps the first sheet's error object beyond the sheet itself, so that its action can still
    // be checked after the sheet has closed.
    const auto error = card(*failed).error();
    ASSERT_TRUE(error->action());

    tap(*card(*failed).secondaryActionButton());  // "Try Again": fails once more
    // The retry has used up the old action, and the error no longer holds it or what it captured.
    EXPECT_FALSE(error->action());
    // Has to be fetched again: the retry closed the first sheet, and its failure presented a new
    // one.
    failed = sheet(registration);
    ASSERT_NE(failed, nullptr);
    const auto second = card(*failed).error();
    advance();  // the new sheet springs up before its close button shows
    tap(*failed->closeButton());
    EXPECT_EQ(registration.presentedViewController(), nullptr);
    // Closing without another try must empty the action too, or the error would go on holding the
    // password after the sheet is gone.
    EXPECT_FALSE(second->action());
}

}  // namespace
}  // namespace vyn::test
