/*
 * Sets up the surroundings of the login tests and drives the screens in virtual time. The suite
 * setup comes first, because it installs the virtual clock and publishes the server's base URL
 * before a screen exists. Each test then gets its own window and flow, and a tap or typed text
 * ends in advance(), which runs the main loop so that replies and pushes are done before the test
 * looks. The server outlives the tests, so fresh ids come from counters that never restart.
 */
#include "LoginFlowTest.hpp"

#include <cstdlib>
#include <filesystem>

#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/Helper/BundleIdentifyingClass.hpp"
#include "coregraphics/CTFontManager.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/NotificationCenter.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UserEvents.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn::test {
namespace {

using namespace std::chrono_literals;

// Limit in real time for one run of the loop, however much virtual time it covers; advance() fails
// the test when runFor returns false.
constexpr auto kRealTimeout = std::chrono::seconds(60);

// Walks nested dictionaries depth first and adds keys as well as strings: {a: {b: "x"}} gives a,
// b, x. Values that are neither string nor dictionary add nothing.
void collectTexts(const NotificationValue& value, std::vector<std::string>& texts) {
    if (const auto* text = value.stringValue()) {
        texts.push_back(*text);
    } else if (const auto* dictionary = value.dictionaryValue()) {
        for (const auto& [key, entry] : *dictionary) {
            texts.push_back(key);
            collectTexts(entry, texts);
        }
    }
}

}  // namespace

ScoringServer& LoginFlowTest::server() {
    static ScoringServer instance;
    return instance;
}

void LoginFlowTest::SetUpTestSuite() {
    // GoogleTest calls SetUpTestSuite for each suite built on this fixture, but the static's
    // initializer runs only the first time; later suites just check the stored result.
    static const bool started = [] {
        VirtualClock::install(Clock::time_point(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1)) + 8h);
        const bool serving = server().start();
        setenv("VYN_BASE_URL_TESTING", server().baseUrl().c_str(), 1);
#ifdef VYN_TEST_BUNDLE_DIR
        const std::filesystem::path bundle = VYN_TEST_BUNDLE_DIR;
        Bundle::setMainBundlePath(bundle.parent_path());
        Bundle::registerBundle<BundleIdentifyingClass>(bundle.parent_path());
        CTFontManager::resetForTesting();
        ZFontLoader::loadAllFonts();
#endif
        return serving;
    }();
    ASSERT_TRUE(started);
}

void LoginFlowTest::SetUp() {
    UIApplication::shared().resetForTesting();
    server().clearFaults();
    VynCoreVYNStorage().setIsLoggedIn(false);
    // The observer captures this, so TearDown has to remove it before the fixture is destroyed.
    reportToken_ = NotificationCenter::defaultCenter().addObserver(
        "KLP_API_RESPONSE", nullptr, nullptr, [this](const Notification& notification) {
            if (notification.userInfo) {
                for (const auto& [key, entry] : *notification.userInfo) {
                    reported_.push_back(key);
                    collectTexts(entry, reported_);
                }
            }
        });
    host = std::make_shared<UIViewController>();
    navigation = std::make_shared<UINavigationController>(host);
    window = std::make_shared<UIWindow>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    startFlow();
    advance();
}

void LoginFlowTest::startFlow() {
    LoginInitializer::initiateLogin(*host);
}

void LoginFlowTest::TearDown() {
    NotificationCenter::defaultCenter().removeObserver(reportToken_);
    window->endEditing(true);
    window.reset();
    navigation.reset();
    host.reset();
    // Lets a minute of virtual time pass once the screens are released, so that work they left on
    // the loop runs here and not in the next test.
    advance(60);
}

void LoginFlowTest::advance(double seconds) {
    ASSERT_TRUE(RunLoop::main().runFor(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)), kRealTimeout));
}

void LoginFlowTest::tap(UIView& view) {
    UserEvents::tap(view);
    advance();
}

void LoginFlowTest::type(UIView& field, const std::string& text) {
    EXPECT_TRUE(UserEvents::typeText(field, text));
    advance(0.1);
}

void LoginFlowTest::snapshot(const std::string& name) const {
    if (const char* folder = std::getenv("VYN_LOGIN_SNAPSHOT_DIR")) {
        window->layoutIfNeeded();
        EXPECT_TRUE(window->snapshot(std::filesystem::path(folder) / ("login-" + name + ".png")));
    }
}

std::string LoginFlowTest::freshNumber() {
    static long long next = 7000000000;
    return std::to_string(next++);
}

std::string LoginFlowTest::freshEmail() {
    static int next = 0;
    return "rider" + std::to_string(next++) + "@example.com";
}

}  // namespace vyn::test
