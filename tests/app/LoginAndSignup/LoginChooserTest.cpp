// The login chooser as a first page: the countries it loads, the country drop-down, and the login screens
// it opens with the chosen country.

#include <gmock/gmock.h>

#include "LoginAndSignup/Email/EmailLoginVC.hpp"
#include "LoginAndSignup/Home/HomeLoginVC.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"
#include "LoginAndSignup/Mobile/View/MobilePrefixView.hpp"
#include "LoginAndSignup/SocialLoginProvider.hpp"
#include "LoginFlowTest.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownViewController.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn::test {
namespace {

// Runs the login chooser as the first page of a navigation stack, with the countries served by the
// fixture's test server. Tests tap the country part to open the drop-down or the rest of the row
// to open the mobile screen, and check that the next screen works on the chooser's own view model.
// The chooser asks for its countries when its view loads, so a test that needs a failing or slow
// reply adds the fault first and then pushes another chooser over the one the fixture started.
class LoginChooserTest : public LoginFlowTest {
protected:
    void startFlow() override { navigation->pushViewController(std::make_shared<HomeLoginVC>(), false); }

    // A label without text reads as an empty string, so the tests cannot tell the two apart and
    // need not.
    static std::string shownPrefix(const HomeLoginVC& chooser) {
        return chooser.mobileLoginView()->mobilePrefixView()->prefixLabel()->text().value_or("");
    }
    static std::string shownPrompt(const HomeLoginVC& chooser) {
        return chooser.mobileLoginView()->textLabelView()->textLabel()->text().value_or("");
    }
    // The loader is shared by the whole app and counts as shown while it sits in some view.
    static bool loaderShown() { return ZLoaderPresenter::shared().loader()->superview() != nullptr; }
    // Taps the row's country part; the drop-down it opens, or nullptr.
    ZDropDownViewController* openCountries(HomeLoginVC& chooser) {
        // The returned pointer does not own the drop-down, so use it only while the chooser
        // presents it and call this again after it has closed.
        tap(*chooser.mobileLoginView()->mobilePrefixView());
        return dynamic_cast<ZDropDownViewController*>(chooser.presentedViewController().get());
    }
};

TEST_F(LoginChooserTest, TheChosenCountryTravelsToTheMobileNumberScreen) {
    auto& chooser = expectTop<HomeLoginVC>();
    EXPECT_FALSE(loaderShown());
    EXPECT_EQ(chooser.titleLabel()->text(), "Self Drive with Drivola");
    EXPECT_EQ(chooser.emailLoginButton()->title(UIControl::State::normal), "Continue with Email ID");
    EXPECT_EQ(shownPrefix(chooser), "+91");  // the first country of the reply
    EXPECT_EQ(shownPrompt(chooser), "Enter Mobile Number");
    snapshot("chooser");

    auto* countries = openCountries(chooser);
    ASSERT_NE(countries, nullptr);
    EXPECT_EQ(countries->tableView()->numberOfRows(0), 3);
    snapshot("chooser-countries");
    // Row 2 is the third and last country of the reply, whose prefix is +971.
    ASSERT_TRUE(UserEvents::selectRow(*countries->tableView(), IndexPath(2, 0)));
    advance();
    EXPECT_EQ(chooser.presentedViewController(), nullptr);
    EXPECT_EQ(shownPrefix(chooser), "+971");
    EXPECT_EQ(shownPrompt(chooser), "Enter Mobile Number");

    // A tap beside the list closes it and keeps the choice.
    countries = openCountries(chooser);
    ASSERT_NE(countries, nullptr);
    UserEvents::tap(*countries->view(), CGPoint{8, 120});
    advance();
    EXPECT_EQ(chooser.presentedViewController(), nullptr);
    EXPECT_EQ(shownPrefix(chooser), "+971");

    tap(*chooser.mobileLoginView()->textLabelView());  // the row, beside its country part
    auto& mobile = expectTop<MobileLoginVC>();
    // Both screens work on one view model, which is how the chosen country gets across.
    EXPECT_EQ(mobile.vm()->viewModel(), chooser.vm()->viewModel());
    EXPECT_EQ(mobile.vm()->mobilePrefix(), "+971");
    EXPECT_EQ(mobile.mobileLoginTextView()->textFieldText().value_or(""), "");
    // The United Arab Emirates' pattern, not India's, judges the number.
    type(*mobile.mobileLoginTextView()->textField()->textField(), "501234567");
    // Nine digits are enough here, while the test for the default country +91 enters ten.
    EXPECT_TRUE(mobile.checkoutButton()->isEnabled());
}

TEST_F(LoginChooserTest, TheEmailButtonOpensTheEmailScreenOverTheChoosersFlow) {
    auto& chooser = expectTop<HomeLoginVC>();
    tap(*chooser.emailLoginButton());
    auto& email = expectTop<EmailLoginVC>();
    EXPECT_EQ(email.vm()->viewModel(), chooser.vm()->viewModel());
    EXPECT_EQ(email.textField()->textField()->text(), "");
    EXPECT_FALSE(email.checkoutButton()->isEnabled());
}

TEST_F(LoginChooserTest, AFailedCountryRequestLeavesTheRowEmptyAndTheDefaultCountryInForce) {
    // The fault hits one request only. The fixture's chooser has already made its own, so it
    // strikes the one pushed next.
    server().addFault("GET /v4/phone_countries", RouteFault{.status = 503, .times = 1});
    navigation->pushViewController(std::make_shared<HomeLoginVC>(), false);
    advance();
    auto& chooser = expectTop<HomeLoginVC>();
    // The loader must go away after a failure too, or it would stay over the chooser.
    EXPECT_FALSE(loaderShown());
    EXPECT_EQ(shownPrefix(chooser), "");
    EXPECT_EQ(shownPrompt(chooser), "");
    snapshot("chooser-countries-failed");

    auto* countries = openCountries(chooser);
    ASSERT_NE(countries, nullptr);
    EXPECT_EQ(countries->tableView()->numberOfRows(0), 1);  // the default country alone
    UserEvents::tap(*countries->view(), CGPoint{8, 120});
    advance();

    tap(*chooser.mobileLoginView());
    auto& mobile = expectTop<MobileLoginVC>();
    // The default country applies although the row shows no prefix, so the user can still go on to
    // log in.
    EXPECT_EQ(mobile.vm()->mobilePrefix(), "+91");
    type(*mobile.mobileLoginTextView()->textField()->textField(), "9876543210");
    EXPECT_TRUE(mobile.checkoutButton()->isEnabled());
}

TEST_F(LoginChooserTest, AChooserClosedBeforeTheCountriesArriveIsGoneAndTakesItsLoaderAlong) {
    // The delay keeps the request in flight while the chooser is pushed and popped again.
    server().addFault("GET /v4/phone_countries", RouteFault{.delay = std::chrono::milliseconds(300)});
    // Observes the chooser without owning it. The inner scope ends the test's own ownership and
    // the pop ends the navigation's, so if it is still alive afterwards, something else is holding
    // it.
    std::weak_ptr<HomeLoginVC> closed;
    {
        auto chooser = std::make_shared<HomeLoginVC>();
        closed = chooser;
        navigation->pushViewController(chooser, false);
        // Forces the view to load at once, which starts the request and shows the loader without
        // running the main loop, so no reply can be handled yet.
        navigation->view()->layoutIfNeeded();
        EXPECT_TRUE(loaderShown());
        navigation->popViewController(false);
    }
    EXPECT_TRUE(closed.expired());  // the request in flight does not hold the chooser
    advance();                      // the reply arrives for nobody
    EXPECT_FALSE(loaderShown());
    // Confirms that the countries were really requested; otherwise the checks above would pass
    // without a reply ever being due.
    EXPECT_EQ(server().requests().back().route, "GET /v4/phone_countries");
}

TEST(SocialLoginProviderTest, OnlyTheFourRawValuesNameAProvider) {
    // The raw value and the key are separate texts for each provider, and only the raw one is read
    // back.
    const struct {
        SocialLoginProvider provider;
        const char* raw;
        const char* key;
    } providers[] = {
        {SocialLoginProvider::native, "native", "Native"},
        {SocialLoginProvider::facebook, "facebook", "FBLogin"},
        {SocialLoginProvider::google, "google", "GoogleLogin"},
        {SocialLoginProvider::apple, "apple", "AppleLogin"},
    };
    for (const auto& entry : providers) {
        // Checks both directions, so a raw value that is written can also be read again.
        EXPECT_EQ(socialLoginProviderFromRaw(entry.raw), entry.provider) << entry.raw;
        EXPECT_EQ(rawValue(entry.provider), entry.raw);
        EXPECT_EQ(key(entry.provider), entry.key);
    }
    // Near misses: wrong case, a key in place of a raw value, an empty text, a trailing space and
    // an unknown name. Matching is exact, with no trimming or case folding.
    for (const char* other : {"Google", "GoogleLogin", "", "google ", "twitter"}) {
        EXPECT_EQ(socialLoginProviderFromRaw(other), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace vyn::test
