/*
 * Tests the settings screen from loading through editing to saving. The fixture pushes the screen
 * onto a host navigation controller and waits until its fetch has ended in content or an error.
 * Each test prepares the server first, then drives the visible controls and checks the rows, the
 * store, the request counts and the controller on top. The save cases run one parameterised test
 * that covers success, a missing place and a refused request.
 */
#include <gtest/gtest.h>

#include "Home/Setting/Location/SearchMapLocationVC.hpp"
#include "Home/Setting/SettingVC.hpp"
#include "Home/Setting/View/SearchMapHeaderView.hpp"
#include "Home/Setting/View/SettingAddressView.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "SettingsTest.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/Buttons/ZOutlineButton.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"
#include "UIKit/ErrorView/RUKErrorView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "maps/GMSMapView.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn::test {
namespace {

// The first view of type T in the tree under `root`.
template <class T>
T* findView(UIView& root) {
    // The root itself is tried before its subviews, and each child's subtree is searched to the
    // end before the next child's. The result is a plain pointer that is valid only while the tree
    // keeps the view.
    if (auto* found = dynamic_cast<T*>(&root)) {
        return found;
    }
    for (const auto& child : root.subviews()) {
        if (auto* found = findView<T>(*child)) {
            return found;
        }
    }
    return nullptr;
}

// A label with no text reads as an empty string, so the two cannot be told apart here.
std::string textOf(const std::shared_ptr<ZLabel>& label) {
    return label->text().value_or("");
}

class SettingVCTest : public SettingsTest {
protected:
    // The window goes with nothing editing in it.
    void TearDown() override {
        // Has to come before the base tear-down, while the window is still there to end the
        // editing.
        window->endEditing(true);
        SettingsTest::TearDown();
    }
    // The settings screen pushed onto the host's navigation controller, its first fetch answered.
    void open() {
        // The plain controller at the bottom of the stack is what shows again when settings
        // closes; the save tests look for it at the front.
        showInNavigation(std::make_shared<UIViewController>());
        navigation->pushViewController(screen, false);
        advance(1);
        // Either outcome ends the wait, so a failed fetch does not run into the timeout. Tests
        // that need one of the two check for it themselves, also because a failed assertion here
        // leaves only this helper and not the test.
        ASSERT_TRUE(waitFor([&] { return !loaderShown() && (isFilled() || screen->errorView()); }));
        advance(1);
    }
    // False both while there is no content view and while it is hidden, as it is behind the error
    // state.
    bool isFilled() const { return screen->scrollContentView() && !screen->scrollContentView()->isHidden(); }
    std::string subtitleOf(const std::shared_ptr<SettingAddressView>& row) const {
        return textOf(row->snippetView()->subTitleLabel());
    }
    // Null if nothing is presented, if the presented controller is not a sheet, or if the sheet
    // holds no error card. The sheet's view tree owns the card, so the pointer must not be used
    // after the sheet has gone.
    RUKErrorView* sheetCard() const {
        const auto sheet = std::dynamic_pointer_cast<ZSheetViewController>(screen->presentedViewController());
        return sheet ? findView<RUKErrorView>(*sheet->view()) : nullptr;
    }
    // Call before open(), whose fetch reads what the server holds.
    static void bothPlacesOnServer() {
        serverHolds(VynCoreVYNVehicleType::suv(), "Hyundai Creta",
                    {place(VynCoreZAddressType::home(), 12.97, 77.59, "Green lane • "),
                     place(VynCoreZAddressType::work(), 12.93, 77.62, "Office park • ")});
    }

    // Created with the fixture but pushed only in open(), which leaves a test room to set up the
    // server and the store first.
    std::shared_ptr<SettingVC> screen = std::make_shared<SettingVC>();
};

TEST_F(SettingVCTest, LoadsTheServersSettingsIntoRowsSegmentsAndField) {
    bothPlacesOnServer();
    open();

    ASSERT_TRUE(isFilled());
    EXPECT_EQ(textOf(screen->navBar()->titleLabel()), "Settings");
    EXPECT_EQ(textOf(screen->addressHeaderLabel()), "Addresses");
    EXPECT_EQ(textOf(screen->homeAddressView()->snippetView()->titleLabel()), "HOME");
    EXPECT_EQ(subtitleOf(screen->homeAddressView()), "Green lane • ");
    EXPECT_EQ(subtitleOf(screen->officeAddressView()), "Office park • ");
    EXPECT_EQ(screen->officeAddressView()->actionButton()->currentTitle(), "Edit");
    EXPECT_EQ(textOf(screen->vehicleHeaderLabel()), "Vehicle Details");
    ASSERT_EQ(screen->segmentControl()->buttons().size(), 3u);
    // The server's vehicle type is suv, which is the last of the three segments.
    EXPECT_EQ(screen->segmentControl()->selectedIndex(), 2);
    EXPECT_EQ(screen->textField()->textField()->text(), "Hyundai Creta");
    EXPECT_EQ(screen->submitButton()->currentTitle(), "SAVE & EXIT");

    const auto path = std::filesystem::path(VYN_SNAPSHOT_DIR) / "settings-screen.png";
    ASSERT_TRUE(window->snapshot(path));
    const auto image = CGImage::fromPNGFile(path);
    ASSERT_TRUE(image);
    const auto button = screen->submitButton()->convert(screen->submitButton()->bounds(), nullptr);
    EXPECT_TRUE(near(*image, {button.minX() + 4, button.midY()}, ZButtonBackgroundColor::accent()));
}

TEST_F(SettingVCTest, AFailedFetchShowsTheErrorStateAndRetryFillsTheScreen) {
    // The fault applies to one request only, so the first fetch fails and the retry gets through.
    server().addFault("GET /settings", RouteFault{.status = 500, .times = 1});
    open();

    ASSERT_TRUE(screen->errorView());
    EXPECT_FALSE(isFilled());
    // The tap returns the view that received the touch. Comparing it with the retry button shows
    // that nothing lies over the button.
    EXPECT_EQ(UserEvents::tap(*screen->errorView()->retryButton()), screen->errorView()->retryButton().get())
        << "the error state lies over the hidden content";
    ASSERT_TRUE(waitFor([&] { return isFilled() && !loaderShown(); }));
    // The error view may either stay in the tree hidden or be taken out; both count as gone.
    EXPECT_TRUE(screen->errorView()->isHidden() || !screen->errorView()->superview());
}

// One save attempt: what the server holds, what is typed and whether the first POST is refused,
// followed by the outcome. The sheet title matters only where the screen does not close. The
// stored values are those expected right after the first tap, before any retry.
struct SaveCase {
    std::string name;
    bool officeOnServer;
    std::string typed;
    bool serverRefusesOnce;
    // What follows the tap.
    bool closes;
    std::string sheetTitle;
    double storedHomeLat;
    std::string storedCarName;
    std::string storedCarType;
};

// The fixture already derives from a test class, so the parameter comes in through the separate
// interface instead of a second test base.
class SaveTest : public SettingVCTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, SaveWritesTheStoreSendsAndClosesOrSaysWhy) {
    const auto& param = GetParam();
    std::vector<std::shared_ptr<VynCoreVYNSettingGeofenceData>> places{
        place(VynCoreZAddressType::home(), 12.97, 77.59, "Green lane • ")};
    if (param.officeOnServer) {
        places.push_back(place(VynCoreZAddressType::work(), 12.93, 77.62, "Office park • "));
    }
    serverHolds(VynCoreVYNVehicleType::sedan(), "", places);
    // Stored before the screen opens, while the server's name is empty. "Old car" afterwards
    // therefore means that the save left the name alone.
    VynCoreVYNStorage().setUserCarName("Old car");
    if (param.serverRefusesOnce) {
        server().addFault("POST /settings", RouteFault{.status = 500, .times = 1});
    }
    open();
    if (!param.typed.empty()) {
        ASSERT_TRUE(UserEvents::typeText(*screen->textField()->textField(), param.typed));
    }
    // Taken just before the tap, so the counts below measure only what saving sends.
    const auto posts = requestsOf("POST /settings");

    UserEvents::tap(*screen->submitButton());
    waitFor([&] { return !loaderShown(); });
    advance(1);

    // The store is checked before the outcome. With the office missing nothing has been written,
    // not even the home latitude, which stays 0. With a refused POST the values are already
    // stored, so writing them does not depend on the server accepting.
    EXPECT_EQ(VynCoreVYNStorage().userHomeLat(), param.storedHomeLat);
    EXPECT_EQ(VynCoreVYNStorage().userCarName(), param.storedCarName);
    EXPECT_EQ(VynCoreVYNStorage().userCarType(), param.storedCarType);
    // A save with both places sends one request, refused or not; with the office missing none goes
    // out.
    EXPECT_EQ(requestsOf("POST /settings"), posts + (param.officeOnServer ? 1 : 0));
    if (param.closes) {
        // The host controller on top again means that the settings screen has closed, and there is
        // no sheet to look at.
        EXPECT_EQ(navigation->topViewController(), navigation->viewControllers().front().get());
        return;
    }
    EXPECT_EQ(navigation->topViewController(), screen.get());
    auto* card = sheetCard();
    // Fatal, because the card is dereferenced below.
    ASSERT_TRUE(card) << "an error sheet says why";
    EXPECT_EQ(textOf(card->titleLabel()), param.sheetTitle);
    EXPECT_EQ(screen->presentedViewController()->modalPresentationStyle(),
              UIViewController::ModalPresentationStyle::overCurrentContext)
        << "the sheet keeps its own presentation";
    EXPECT_TRUE(window->snapshot(std::filesystem::path(VYN_SNAPSHOT_DIR) /
                                 ("settings-sheet-" + param.name + ".png")));
    // Separates the two cases that stay open: the same button only closes the sheet when a place
    // is missing, but repeats the save after a refusal.
    if (!param.serverRefusesOnce) {
        // With a place missing "Try Again" only closes the sheet, so that the driver can pick the place.
        UserEvents::tap(*card->secondaryActionButton());
        ASSERT_TRUE(waitFor([&] { return !screen->presentedViewController(); }));
        advance(1);
        EXPECT_FALSE(screen->presentedViewController());
        EXPECT_EQ(navigation->topViewController(), screen.get());
        EXPECT_EQ(requestsOf("POST /settings"), posts);
        return;
    }
    // "Try Again" closes the sheet and saves once more; the server now accepts.
    UserEvents::tap(*card->secondaryActionButton());
    // Two requests beyond the noted count: the refused one and its repeat. The fault was good for
    // one request, so the repeat succeeds and the screen closes.
    ASSERT_TRUE(waitFor([&] { return requestsOf("POST /settings") == posts + 2 && !loaderShown(); }));
    advance(1);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(navigation->topViewController(), navigation->viewControllers().front().get());
}

// Each name also becomes part of a test name and, where a sheet appears, of a snapshot file, so
// names must be unique and made of letters and digits. In the second case nothing is typed, and
// "Old car" has to survive the save.
INSTANTIATE_TEST_SUITE_P(Cases, SaveTest,
                         testing::Values(SaveCase{"BothPlacesAndABrand", true, "Tata Nexon", false, true, "",
                                                  12.97, "Tata Nexon", "Sedan"},
                                         SaveCase{"AnEmptyFieldKeepsTheStoredName", true, "", false, true, "",
                                                  12.97, "Old car", "Sedan"},
                                         SaveCase{"OfficeMissing", false, "Tata Nexon", false, false,
                                                  "Pick both addresses", 0, "Old car", ""},
                                         SaveCase{"ServerRefusesThenTryAgain", true, "Tata Nexon", true,
                                                  false, "Server busy", 12.97, "Tata Nexon", "Sedan"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SettingVCTest, APlacePickedOnTheMapReplacesTheRowAndKeepsTheTypedBrandAndType) {
    bothPlacesOnServer();
    open();
    // Moves the selection from the loaded index 2 to 0 and leaves it unsaved. Finding 0 again at
    // the end shows that returning from the map did not reload the server's values over it.
    UserEvents::tap(*screen->segmentControl()->buttons()[0]);
    screen->textField()->textField()->setText("Kia Seltos");

    UserEvents::tap(*screen->officeAddressView()->actionButton());
    advance(1);
    // The navigation controller holds the picker, so this plain pointer may be used only until
    // confirming takes the picker off the stack.
    auto* picker = dynamic_cast<SearchMapLocationVC*>(navigation->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->viewModel()->defaultLat(), 12.93) << "the map opens at the saved office";
    EXPECT_EQ(picker->viewModel()->addressType(), VynCoreZAddressType::work());

    auto camera = picker->mapView()->googleMapView()->camera();
    camera.target = {12.9401, 77.6302};
    picker->mapView()->googleMapView()->setCamera(camera);
    // Confirming waits for the stored address, so the text read next is the one that will be
    // handed over.
    ASSERT_TRUE(waitFor([&] { return picker->viewModel()->markerAddress() && !loaderShown(); }));
    // Copied before the tap because the picker, and its view model with it, may be gone
    // afterwards.
    const auto picked = picker->viewModel()->completeAddress();
    UserEvents::tap(*picker->actionButton());
    advance(1);

    EXPECT_EQ(navigation->topViewController(), screen.get());
    EXPECT_EQ(subtitleOf(screen->officeAddressView()), picked);
    // Only the office was picked, so the home row must still show the server's address.
    EXPECT_EQ(subtitleOf(screen->homeAddressView()), "Green lane • ");
    EXPECT_EQ(screen->textField()->textField()->text(), "Kia Seltos");
    EXPECT_EQ(screen->segmentControl()->selectedIndex(), 0);
    ASSERT_TRUE(screen->viewModel()->officeGeofence());
    // The view model holds the new latitude in place of the loaded 12.93, so the pick reached the
    // data behind the row and not just its label.
    EXPECT_EQ(screen->viewModel()->officeGeofence()->lat(), 12.9401);
}

}  // namespace
}  // namespace vyn::test
