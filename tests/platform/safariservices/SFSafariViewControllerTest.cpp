#include <gmock/gmock.h>

#include "safariservices/SFSafariViewController.hpp"

namespace vyn {
namespace {

TEST(SFSafariViewControllerTest, RecordsItsUrlConfigurationAndLooks) {
    const auto url = *URL::make("https://example.com/help?platform=mobileapp");
    auto reader = std::make_shared<SFSafariViewController>(url, true);
    EXPECT_EQ(reader->url(), url);
    EXPECT_TRUE(reader->configuration().entersReaderIfAvailable);

    auto browser =
        std::make_shared<SFSafariViewController>(url, SFSafariViewController::Configuration{false, false});
    EXPECT_FALSE(browser->configuration().barCollapsingEnabled);
    EXPECT_EQ(browser->dismissButtonStyle(), SFSafariViewController::DismissButtonStyle::done);
    browser->setDismissButtonStyle(SFSafariViewController::DismissButtonStyle::close);
    browser->setPreferredBarTintColor(UIColor(0, 0, 0));
    browser->setPreferredControlTintColor(UIColor(1, 1, 1));
    EXPECT_EQ(browser->dismissButtonStyle(), SFSafariViewController::DismissButtonStyle::close);
    EXPECT_EQ(browser->preferredBarTintColor(), UIColor(0, 0, 0));
    EXPECT_EQ(browser->preferredControlTintColor(), UIColor(1, 1, 1));
    EXPECT_NE(browser->view(), nullptr) << "it is an ordinary screen";
}

}  // namespace
}  // namespace vyn
