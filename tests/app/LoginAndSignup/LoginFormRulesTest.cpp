// What the login forms accept while the user types, what they send, and the routes and countdown behind
// them.

#include <gmock/gmock.h>

#include "LoginAndSignup/Email/EmailLoginVC.hpp"
#include "LoginAndSignup/LoginInitializer.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"
#include "LoginAndSignup/Mobile/View/MobilePrefixView.hpp"
#include "LoginAndSignup/OTP/OtpLoginVC.hpp"
#include "LoginAndSignup/OTP/RUKTimer.hpp"
#include "LoginAndSignup/Password/PasswordLoginVC.hpp"
#include "LoginAndSignup/Register/RegisterLoginVC.hpp"
#include "LoginAndSignup/Signup/SignupLoginVC.hpp"
#include "LoginFlowTest.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownViewController.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "dispatch/RunLoop.hpp"
#include "material/MDCTextInputControllerBase.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UserEvents.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"

namespace vyn::test {
namespace {

// One row of a form table: the text typed into an emptied field, and whether the Continue button
// must then be enabled.
struct Typed {
    std::string text;
    bool accepted;
};

class LoginFormRulesTest : public LoginFlowTest {
protected:
    // Selects the whole text and deletes it in one step, as a cut does.
    static void cutAll(UITextField& field) {
        const auto delegate = field.delegate();
        ASSERT_NE(delegate, nullptr);
        // The delegate is asked first, as for a real edit, with a range over the whole text and an
        // empty replacement; the text goes only if it agrees. The forms can judge the emptied
        // field from this one call, without a character being typed.
        if (delegate->textFieldShouldChangeCharactersIn(field, NSRange{0, field.text().size()}, "")) {
            field.setText("");
        }
    }
    static std::optional<std::string> errorText(const ZTextField& field) {
        return field.controller()->errorText();
    }
    // Counts over the server's whole request list. The tests expect 0 after tapping a disabled
    // button, which shows that the tap sent nothing.
    int validations() const {
        int count = 0;
        for (const auto& request : server().requests()) {
            count += request.route == "GET /v4/users/validate" ? 1 : 0;
        }
        return count;
    }
};

// Covers three ways a number gets judged: typing it, cutting it out in one step, and changing the
// country while the number stays the same.
TEST_F(LoginFormRulesTest, TheMobileNumberIsJudgedAtEveryEditAndAtEveryChangeOfCountry) {
    auto& mobile = expectTop<MobileLoginVC>();
    auto& field = *mobile.mobileLoginTextView()->textField();
    // Only the row of exactly ten plain digits passes. Nine or eleven digits, a leading +91, a
    // space, a hyphen and letters are each refused.
    const std::vector<Typed> cases = {
        {"9", false},           {"987654321", false},     {"9876543210", true},
        {"98765432101", false}, {"+919876543210", false}, {"98765 43210", false},
        {"98765-4321", false},  {"abcdefghij", false},
    };
    for (const auto& typed : cases) {
        // Each row starts from an empty field; otherwise the second row would be typed behind the
        // "9" of the first and the wrong text would be judged.
        field.textField()->setText("");
        type(*field.textField(), typed.text);
        EXPECT_EQ(mobile.checkoutButton()->isEnabled(), typed.accepted) << typed.text;
        // The error text and the button are opposites: a refused number shows an error, an
        // accepted one has none.
        EXPECT_EQ(errorText(field).has_value(), !typed.accepted) << typed.text;
    }
    type(*field.textField(), "");
    field.textField()->setText("");
    type(*field.textField(), "9876543210");
    // The field held a valid number just before, so the disabled button and the error below come
    // from the cut alone.
    cutAll(*field.textField());
    EXPECT_FALSE(mobile.checkoutButton()->isEnabled());
    EXPECT_EQ(errorText(field), "Enter a valid mobile number");
    tap(*mobile.checkoutButton());
    EXPECT_EQ(validations(), 0);

    // Ten digits pass in India; Sri Lanka's numbers have nine, so the choice of country withdraws Continue.
    auto& flow = *mobile.vm()->viewModel();
    // Loads the countries from the testing environment into the flow's view model. The drop-down
    // opened below needs that list, since its second entry is chosen there.
    flow.fetchPhoneExtensionCarEnvironment(*VynCoreVYNEnvironment::testing(), false, [](auto) {});
    advance();
    // The cut left the field empty, so these ten digits are the whole text. Had the old number
    // stayed, there would be twenty and the button would be disabled.
    type(*field.textField(), "9876543210");
    ASSERT_TRUE(mobile.checkoutButton()->isEnabled());
    tap(*mobile.mobileLoginTextView()->prefixView());
    auto* dropDown = dynamic_cast<ZDropDownViewController*>(mobile.presentedViewController().get());
    ASSERT_NE(dropDown, nullptr);
    EXPECT_TRUE(mobile.mobileLoginTextView()->selectView());
    snapshot("mobile-country-drop-down");
    // Reports the choice by calling the screen's drop-down callback directly instead of tapping a
    // row. The entry chosen is the one with prefix +94.
    mobile.zDropDownViewController(*dropDown, IndexPath(1, 0));
    EXPECT_FALSE(mobile.mobileLoginTextView()->selectView());
    EXPECT_EQ(mobile.vm()->mobilePrefix(), "+94");
    // Nothing was typed since the button was enabled; the same ten digits are judged again under
    // the new country and now fail.
    EXPECT_FALSE(mobile.checkoutButton()->isEnabled());
    EXPECT_EQ(errorText(field), "Enter a valid mobile number");
}

TEST_F(LoginFormRulesTest, TheEmailAddressIsJudgedAtEveryEditIncludingAnEmptiedField) {
    // Opens the e-mail screen on the host's stack, above the mobile-number screen that SetUp
    // started.
    LoginInitializer::login(LoginInitializer::LoginTypeEnum::email, std::make_shared<VynCoreVYNLoginVM>(),
                            *host);
    advance();
    auto& email = expectTop<EmailLoginVC>();
    auto& field = *email.textField()->textField();
    // The last part of the domain decides several rows: one letter (.c) and five (.cdefg) are
    // refused, two (.co, .in) and three (.org) pass. An underscore in the domain and a space at
    // either end are refused, while a dot, plus or hyphen before the @ is allowed.
    const std::vector<Typed> cases = {
        {"a@b.c", false},    {"a@b.co", true},    {"a@b.cdefg", false},      {"a@b_c.com", false},
        {" a@b.com", false}, {"a@b.com ", false}, {"A.B+c-d@x.y.org", true}, {"ann@mail.example.in", true},
        {"abc", false},
    };
    for (const auto& typed : cases) {
        field.setText("");
        type(field, typed.text);
        EXPECT_EQ(email.checkoutButton()->isEnabled(), typed.accepted) << typed.text;
    }
    field.setText("");
    type(field, "ann@example.com");
    snapshot("email-valid");
    // The address was valid until now, so a form that judged only typed characters would leave the
    // button enabled here. The tap that follows must not reach the server.
    cutAll(field);
    EXPECT_FALSE(email.checkoutButton()->isEnabled());
    tap(*email.checkoutButton());
    EXPECT_EQ(validations(), 0);
}

// Runs both forms on one flow object: sign-up, where one id is known and the other is asked for,
// then registration, which is given both ids.
TEST_F(LoginFormRulesTest, TheSignUpAddressAndTheRegistrationNameAndPasswordAreJudgedAtEveryEdit) {
    const auto flow = std::make_shared<VynCoreVYNLoginVM>();
    const LoginData phone{VynCoreVYNLoginUserType::theNew(), VynCoreVYNLoginAssociatedIdentity::phone(),
                          "9123456780"};
    LoginInitializer::showSignupVC(phone, flow, *host);
    advance();
    auto& signup = expectTop<SignupLoginVC>();
    // The phone is the id already known, so its field is locked and the e-mail address is the one
    // left to fill in.
    EXPECT_FALSE(signup.mobileLoginTextView()->isEnabled());
    auto& address = *signup.otherTextField()->textField();
    type(address, "ann@example.com");
    EXPECT_TRUE(signup.checkoutButton()->isEnabled());
    snapshot("signup-phone-known");
    cutAll(address);
    EXPECT_FALSE(signup.checkoutButton()->isEnabled());

    const LoginData email{VynCoreVYNLoginUserType::theNew(), VynCoreVYNLoginAssociatedIdentity::email(),
                          "ann@example.com"};
    LoginInitializer::showRegisterVC(phone, email, flow, *host);
    advance();
    auto& registration = expectTop<RegisterLoginVC>();
    auto& name = *registration.textField()->textField();
    auto& password = *registration.otherTextField()->textField();
    // Each row changes one thing against "Ann Lee" with "secret7", which passes. "secret" has six
    // characters, one too few. An accented letter, an apostrophe or a hyphen in the name is
    // refused, but a name of three spaces is accepted.
    const struct {
        std::string name;
        std::string password;
        bool accepted;
    } cases[] = {
        {"Ann Lee", "secret", false}, {"Ann Lee", "secret7", true},     {"José", "secret7", false},
        {"O'Neil", "secret7", false}, {"Anne-Marie", "secret7", false}, {"   ", "secret7", true},
    };
    for (const auto& entry : cases) {
        name.setText("");
        password.setText("");
        type(name, entry.name);
        type(password, entry.password);
        // Read only after both fields are typed, because the button depends on the pair: a good
        // password does not make up for a refused name.
        EXPECT_EQ(registration.checkoutButton()->isEnabled(), entry.accepted)
            << entry.name << "/" << entry.password;
    }
    snapshot("register-filled");
    // The last row, three spaces with "secret7", left the button enabled, so removing the name is
    // what disables it.
    cutAll(name);
    EXPECT_FALSE(registration.checkoutButton()->isEnabled());
    // Return in the name field moves the focus on to the password.
    UserEvents::pressReturn(name);
    EXPECT_TRUE(password.isFirstResponder());
}

// A thumbs-up with a skin tone: one character as a person sees it, two code points, four UTF-16 units.
const std::string kThumbsUp = "\U0001F44D\U0001F3FD";

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Picks `character` on the keyboard `times` times: a keyboard inserts a character whole, skin tone and all.
void pick(UITextField& field, const std::string& character, int times = 1) {
    // The field must have the focus before the keyboard can insert into it; one that already has
    // it is not asked again.
    ASSERT_TRUE(field.isFirstResponder() || field.becomeFirstResponder());
    for (int i = 0; i < times; ++i) {
        field.insertText(character);
    }
}

// Uses characters made of several code points to tell a count of visible characters from a count
// of code points or UTF-16 units.
TEST_F(LoginFormRulesTest, PasswordAndOneTimePasswordCountCharactersAsThePersonSeesThem) {
    const auto flow = std::make_shared<VynCoreVYNLoginVM>();
    const LoginData email{VynCoreVYNLoginUserType::existing(), VynCoreVYNLoginAssociatedIdentity::email(),
                          "ann@example.com"};
    LoginInitializer::showPasswordVC(email, flow, *host);
    advance();
    auto& password = expectTop<PasswordLoginVC>();
    auto& secret = *password.textField()->textField();
    // Six of these are 12 code points or 24 UTF-16 units. The password needs seven characters, so
    // either of those counts would wrongly enable the button here.
    pick(secret, kThumbsUp, 6);
    EXPECT_FALSE(password.checkoutButton()->isEnabled()) << "six characters are not enough";
    pick(secret, "e\u0301");  // an e with a combining accent: one character more
    EXPECT_TRUE(password.checkoutButton()->isEnabled());

    LoginInitializer::showOTPVC(email, VynCoreKLPLoginRequestOTP::otplogin(), flow, *host);
    advance();
    auto& otp = expectTop<OtpLoginVC>();
    auto& code = *otp.textField()->textField();
    // The limit is six characters. Counted in UTF-16 units, the second thumbs-up would already
    // exceed it with 8; counted in code points, the fourth would, also with 8.
    pick(code, kThumbsUp, 6);
    EXPECT_EQ(code.text(), repeated(kThumbsUp, 6)) << "six characters fit";
    EXPECT_TRUE(otp.checkoutButton()->isEnabled());
    // The refused character must leave the text exactly as it was, with no half of it added.
    pick(code, kThumbsUp);
    EXPECT_EQ(code.text(), repeated(kThumbsUp, 6)) << "a seventh is refused";
}

TEST_F(LoginFormRulesTest, APasswordForAnIdNeitherAddressNorPhoneIsSentWithAnEmptyId) {
    // The identity is the invalid one, so the id is handled neither as an address nor as a phone
    // number, and the button beside the password gets no title.
    const LoginData other{VynCoreVYNLoginUserType::existing(), VynCoreVYNLoginAssociatedIdentity::invalid(),
                          "driver-17"};
    LoginInitializer::showPasswordVC(other, std::make_shared<VynCoreVYNLoginVM>(), *host);
    advance();
    auto& password = expectTop<PasswordLoginVC>();
    EXPECT_EQ(password.passwordButton()->title(UIControl::State::normal), "");
    type(*password.textField()->textField(), "secret77");
    // Taken just before the tap, because the list already holds earlier requests; only its growth
    // shows that this login was sent.
    const auto before = server().requests().size();
    tap(*password.checkoutButton());

    ASSERT_GT(server().requests().size(), before) << "the login goes to the server";
    // The server's refusal appears as the error of the password field, and the user stays on the
    // same screen.
    EXPECT_EQ(password.textField()->controller()->errorText(),
              "There is no account with this e-mail address or mobile number.");
    EXPECT_EQ(top<PasswordLoginVC>(), &password);
}

TEST_F(LoginFormRulesTest, EditRoutesFollowTheIdentityAndNeedANavigationController) {
    const auto flow = std::make_shared<VynCoreVYNLoginVM>();
    // The depth of the stack before the call. An invalid identity has no screen to edit it on, so
    // the stack must not grow.
    const auto depth = navigation->viewControllers().size();
    LoginInitializer::editCredentials(
        {VynCoreVYNLoginUserType::existing(), VynCoreVYNLoginAssociatedIdentity::invalid(), "x"}, flow,
        *host);
    EXPECT_EQ(navigation->viewControllers().size(), depth);
    LoginInitializer::editCredentials(
        {VynCoreVYNLoginUserType::theNew(), VynCoreVYNLoginAssociatedIdentity::email(), "a@b.co"}, flow,
        *host);
    advance();
    auto& email = expectTop<EmailLoginVC>();
    // The edit screen opens with the old address filled in and already judged, so the button is
    // enabled before anything is typed.
    EXPECT_EQ(email.textField()->textField()->text(), "a@b.co");
    EXPECT_TRUE(email.checkoutButton()->isEnabled());

    auto loose = std::make_shared<UIViewController>();
    LoginInitializer::initiateLogin(*loose);
    advance();
    EXPECT_EQ(loose->presentedViewController(), nullptr) << "no navigation controller: nothing is shown";
    EXPECT_EQ(top<EmailLoginVC>(), &email);

    // The top controller does sit in a navigation stack, so the same call that did nothing for the
    // loose one now pushes the mobile-number screen.
    LoginInitializer::initiateLogin(*navigation->topViewController());
    advance();
    auto& mobile = expectTop<MobileLoginVC>();
    LoginInitializer::userLoggedInSuccessfully(flow, *host);  // nobody logged in: nothing moves
    advance();
    EXPECT_EQ(top<MobileLoginVC>(), &mobile);
}

// Follows two countdowns on the virtual clock: one from 0:30 to its end, and one from 1:00 that is
// destroyed on the way.
TEST_F(LoginFormRulesTest, TheResendCountdownReportsOnTheMainThreadAndTimesOutOnce) {
    auto timer = std::make_shared<RUKTimer>(0, 30);
    std::vector<std::pair<int, int>> reports;
    int timeouts = 0;
    timer->setTimeout([&] { ++timeouts; });
    timer->newValue([&](int minutes, int seconds) { reports.emplace_back(minutes, seconds); });
    // Ten milliseconds are enough for the first report, which does not wait a full second and
    // already reads 0:29.
    ASSERT_TRUE(RunLoop::main().runFor(std::chrono::milliseconds(10)));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front(), std::make_pair(0, 29));
    // Forty seconds outlast the countdown. The reports run from 0:29 down to 0:00, which makes 30,
    // and the ten seconds left over must add neither a report nor a second timeout.
    ASSERT_TRUE(RunLoop::main().runFor(std::chrono::seconds(40)));
    ASSERT_EQ(reports.size(), 30u);
    EXPECT_EQ(reports.back(), std::make_pair(0, 0));
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(timer->isRunning());

    // Both timers report into this vector, so it is emptied before the second one starts.
    reports.clear();
    auto minute = std::make_shared<RUKTimer>(1, 0);
    minute->newValue([&](int minutes, int seconds) { reports.emplace_back(minutes, seconds); });
    ASSERT_TRUE(RunLoop::main().runFor(std::chrono::milliseconds(10)));
    // One second off 1:00 is taken from the minute and gives 0:59.
    EXPECT_EQ(reports.front(), std::make_pair(0, 59));
    minute.reset();  // destroyed while running: nothing more arrives
    ASSERT_TRUE(RunLoop::main().runFor(std::chrono::seconds(5)));
    // A timer still alive would have added about five more reports in those five seconds.
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace vyn::test
