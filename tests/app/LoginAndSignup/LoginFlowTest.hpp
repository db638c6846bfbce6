#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoginAndSignup/LoginBaseVC.hpp"
#include "server/ScoringServer.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn::test {

// A logged-out phone whose host started the login flow on its own navigation stack, against the
// scoring-server stand-in: one virtual clock and one server for the whole program (the framework reads its
// base URL once), a fresh window, stack and flow for every test.
class LoginFlowTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static ScoringServer& server();
    // Opens the first login screen on the host's stack: the mobile-number screen, as the host's entry does.
    virtual void startFlow();

    // Runs the main loop for `seconds` of virtual time, waiting for the server as long as needed.
    static void advance(double seconds = 1);
    template <class Screen>
    Screen* top() const {
        return dynamic_cast<Screen*>(navigation->topViewController());
    }
    template <class Screen>
    Screen& expectTop() const {
        auto* screen = top<Screen>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Taps and lets the screens settle (replies, pushes, sheets).
    static void tap(UIView& view);
    // Types into the inner field and lets the screens settle.
    static void type(UIView& field, const std::string& text);
    // Writes the window to login-<name>.png in VYN_LOGIN_SNAPSHOT_DIR when that is set.
    void snapshot(const std::string& name) const;
    // The text values of every "KLP_API_RESPONSE" posted since the test began.
    const std::vector<std::string>& reportedTexts() const { return reported_; }
    // A phone number (national, ten digits) and an address nobody has used yet.
    static std::string freshNumber();
    static std::string freshEmail();

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> host;
    std::shared_ptr<UINavigationController> navigation;

private:
    std::shared_ptr<NSObject> reportToken_;
    std::vector<std::string> reported_;
};

}  // namespace vyn::test
