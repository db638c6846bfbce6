/*
 * Tests how an address is put together from geocoded parts and coded as JSON, and how the map
 * picker looks up and hands over a location. The address tests work on plain values. The picker
 * tests share a fixture that pushes the picker onto a navigation controller, moves the map's
 * camera and waits for the test server's geocoding replies. A recorder set as the picker's
 * delegate collects what is handed over.
 */
#include <gtest/gtest.h>

#include "Home/Setting/Location/SearchMapLocationVC.hpp"
#include "Home/Setting/View/SearchMapHeaderView.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "SettingsTest.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "json/JsonCodec.hpp"
#include "maps/GMSMapView.hpp"

namespace vyn::test {
namespace {

// Serves both as the coordinate of the built addresses and as the place where the picker's map
// opens.
constexpr CLLocationCoordinate2D kStart{12.9352, 77.6245};
// The key under which the test server's geocoding requests are counted and made to fail.
const std::string kGeocodeRoute = "GET /maps/api/geocode/json";

// An address at kStart with a postal code and the given street, sub-locality and locality.
GMSAddress parts(std::optional<std::string> thoroughfare, std::optional<std::string> subLocality,
                 std::optional<std::string> locality) {
    GMSAddress address;
    address.coordinate = kStart;
    address.thoroughfare = std::move(thoroughfare);
    address.subLocality = std::move(subLocality);
    address.locality = std::move(locality);
    address.postalCode = "560001";
    return address;
}

// One set of address parts with the texts expected of them. The title is also expected as the
// location and, with the separator added, as the complete address. An empty city means that none
// may be set.
struct AddressCase {
    std::string name;
    GMSAddress address;
    std::string title;
    std::string area;
    std::optional<std::string> city;
};

class LocationAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(LocationAddressTest, TitleAreaAndCityFollowThePartsPresent) {
    const auto& param = GetParam();
    const LocationAddress address(param.address);
    EXPECT_EQ(address.title, param.title);
    EXPECT_EQ(address.location, param.title);
    EXPECT_EQ(address.area, param.area);
    EXPECT_EQ(address.city, param.city);
    // The parts carry nothing for a subtitle, so it stays unset, yet the complete address below
    // still ends in the separator.
    EXPECT_FALSE(address.subTitle);
    EXPECT_EQ(address.pincode, "560001");
    EXPECT_EQ(address.completeAddress(), param.title + " • ");
    ASSERT_TRUE(address.coreLocation());
    EXPECT_EQ(address.coreLocation()->coordinate(), param.address.coordinate);
}

// The title joins street, sub-locality and locality, while the area leaves the locality out. A
// street alone keeps its comma, giving "12 MG Road, " as title but "12 MG Road" as area; a
// locality alone gives "Bengaluru" with no comma and an empty area. Only a locality fills the
// city.
INSTANTIATE_TEST_SUITE_P(
    Parts, LocationAddressTest,
    testing::Values(AddressCase{"All", parts("12 MG Road", "Ashok Nagar", "Bengaluru"),
                                "12 MG Road, Ashok Nagar, Bengaluru", "12 MG Road Ashok Nagar", "Bengaluru"},
                    AddressCase{"LocalityOnly", parts(std::nullopt, std::nullopt, "Bengaluru"), "Bengaluru",
                                "", "Bengaluru"},
                    AddressCase{"ThoroughfareOnly", parts("12 MG Road", std::nullopt, std::nullopt),
                                "12 MG Road, ", "12 MG Road", std::nullopt},
                    AddressCase{"None", parts(std::nullopt, std::nullopt, std::nullopt), "", "",
                                std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(LocationAddressValueTest, AnEmptyAddressStillHasItsSeparatorAndNoLocation) {
    const LocationAddress empty;
    EXPECT_EQ(empty.completeAddress(), " • ");
    EXPECT_FALSE(empty.coreLocation());
}

TEST(LocationAddressValueTest, CodesByMemberNameLeavingOutAbsentMembersAndReadsItBack) {
    // The subtitle and place id are set by hand because the geocoded parts do not supply them;
    // with them every key looked for below has a value.
    LocationAddress full(parts("12 MG Road", "Ashok Nagar", "Bengaluru"));
    full.subTitle = "Gate 2";
    full.placeId = "place-7";
    const auto text = JsonCodec::encode(full);
    ASSERT_TRUE(text);
    for (const auto* key :
         {"title", "subTitle", "lat", "lng", "area", "pincode", "location", "city", "placeId"}) {
        // Quotes and colon are part of the search, so the word must appear as a key and not merely
        // inside some value.
        EXPECT_NE(text->find(std::string("\"") + key + "\":"), std::string::npos) << key;
    }
    EXPECT_EQ(JsonCodec::decode<LocationAddress>(*text).value(), full);

    const LocationAddress fromLookup(parts(std::nullopt, std::nullopt, "Bengaluru"));
    const auto lookupText = JsonCodec::encode(fromLookup);
    ASSERT_TRUE(lookupText);
    EXPECT_EQ(lookupText->find("subTitle"), std::string::npos) << "an absent member is left out";
    EXPECT_EQ(lookupText->find("placeId"), std::string::npos);
    EXPECT_EQ(JsonCodec::decode<LocationAddress>(*lookupText).value(), fromLookup);

    // Covers both directions of tolerance: "rating" is an unknown key, and the members missing
    // from the text keep the values of a default address. With no coordinates in the text there is
    // no location either.
    const auto titleOnly = JsonCodec::decode<LocationAddress>(R"({"title":"Bengaluru","rating":5})");
    ASSERT_TRUE(titleOnly) << "a key it does not know is ignored";
    LocationAddress expected;
    expected.title = "Bengaluru";
    EXPECT_EQ(*titleOnly, expected);
    EXPECT_FALSE(titleOnly->coreLocation());
}

// Keeps a copy of each address handed over, with its type at the same index, so that tests can
// check both the number of handovers and their content.
class Recorder : public SearchMapLocationVCDelegate {
public:
    void searchMapLocationVC(SearchMapLocationVC&, const LocationAddress& address,
                             const std::shared_ptr<VynCoreZAddressType>& type) override {
        addresses.push_back(address);
        types.push_back(type);
    }
    std::vector<LocationAddress> addresses;
    std::vector<std::shared_ptr<VynCoreZAddressType>> types;
};

class SearchMapLocationTest : public SettingsTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the delegate is in place before the picker is
        // shown, so no handover can be missed.
        SettingsTest::SetUp();
        picker->setDelegate(recorder);
        // Pushed onto a shown navigation controller, as the settings screen does.
        showInNavigation(std::make_shared<UIViewController>());
        navigation->pushViewController(picker, false);
        advance(1);
    }
    // The driver drags the map to `target` and lets it rest.
    void dragTo(CLLocationCoordinate2D target) {
        // Works on a copy of the current camera and changes only its target, so the other camera
        // settings stay as they are.
        auto camera = picker->mapView()->googleMapView()->camera();
        camera.target = target;
        picker->mapView()->googleMapView()->setCamera(camera);
    }
    std::string bannerText() const { return picker->headerView()->label()->text().value_or(""); }

    // Must stay declared before picker: members are initialised in declaration order, and the
    // picker is built from this view model.
    std::shared_ptr<SearchMapLocationVM> viewModel =
        std::make_shared<SearchMapLocationVM>(kStart, VynCoreZAddressType::work());
    std::shared_ptr<SearchMapLocationVC> picker = std::make_shared<SearchMapLocationVC>(viewModel);
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(SearchMapLocationTest, ARestLooksTheAddressUpAndConfirmHandsTheStoredOneOver) {
    EXPECT_EQ(picker->mapView()->googleMapView()->camera().target, kStart);
    EXPECT_EQ(picker->actionButton()->currentTitle(), "CONFIRM PICK UP LOCATION");

    const CLLocationCoordinate2D rest{12.9401, 77.6302};
    dragTo(rest);
    // A filled banner with the loader gone marks the lookup as finished; checking earlier would
    // race with the reply.
    ASSERT_TRUE(waitFor([&] { return !bannerText().empty() && !loaderShown(); }));
    ASSERT_TRUE(viewModel->markerAddress());
    EXPECT_EQ(bannerText(), viewModel->completeAddress());
    EXPECT_TRUE(bannerText().ends_with(", Vyn Test City • ")) << bannerText();

    // The stored address lies exactly at the target: handed over at once, without a lookup.
    const auto lookups = requestsOf(kGeocodeRoute);
    UserEvents::tap(*picker->actionButton());
    ASSERT_EQ(recorder->addresses.size(), 1u);
    EXPECT_EQ(recorder->addresses[0].title, viewModel->markerAddress()->title);
    EXPECT_EQ(recorder->types[0], VynCoreZAddressType::work());
    // An unchanged request count shows that the handover used the stored address.
    EXPECT_EQ(requestsOf(kGeocodeRoute), lookups);

    // Confirming elsewhere before the rest's lookup has answered: a fresh lookup answers.
    dragTo({12.95, 77.64});
    // Called straight after the drag with no wait between, so the stored address still belongs to
    // the former resting place, 12.9401, and cannot be used for 12.95.
    picker->primaryButtonTapped();
    ASSERT_TRUE(waitFor([&] { return recorder->addresses.size() == 2; }));
    // The latitude is that of the new target, so the address came from the fresh lookup and not
    // from the earlier rest.
    EXPECT_EQ(recorder->addresses[1].lat, 12.95);
    EXPECT_EQ(navigation->topViewController(), picker.get()) << "the opener closes the picker";
}

TEST_F(SearchMapLocationTest, ALookupThatFindsNothingTakesTheLoaderAwayAndHandsNothingOver) {
    // A successful lookup comes first, so that there is a banner text which the failed one must
    // leave alone.
    dragTo({12.9401, 77.6302});
    ASSERT_TRUE(waitFor([&] { return !bannerText().empty() && !loaderShown(); }));
    const auto banner = bannerText();

    // The fault is added after the first lookup and has to cover two more: the one for the next
    // rest and the one made on confirming.
    server().addFault(kGeocodeRoute, RouteFault{.status = 500});
    const auto lookups = requestsOf(kGeocodeRoute);
    dragTo({13.0, 77.7});
    ASSERT_TRUE(waitFor([&] { return loaderShown(); }));
    // Waits for the request to be counted as well as for the loader to go, so the check cannot
    // pass before the failing lookup has been made.
    ASSERT_TRUE(waitFor([&] { return requestsOf(kGeocodeRoute) > lookups && !loaderShown(); }));
    EXPECT_EQ(bannerText(), banner);

    picker->primaryButtonTapped();
    // The failed rest accounts for one request beyond the noted count, so only a second one proves
    // that confirming made its own lookup.
    ASSERT_TRUE(waitFor([&] { return requestsOf(kGeocodeRoute) > lookups + 1; }));
    // Lets pending work run before the recorder is checked; otherwise a late handover could slip
    // past the expectation.
    drain();
    EXPECT_EQ(recorder->addresses.size(), 0u);
}

TEST_F(SearchMapLocationTest, TheBannerSitsBelowTheBarWhateverTheTopInsetAndLooksAsDesigned) {
    dragTo({12.9401, 77.6302});
    // The layout is measured only once the banner has its text and the loader no longer lies over
    // the picture.
    ASSERT_TRUE(waitFor([&] { return !bannerText().empty() && !loaderShown(); }));
    advance(1);

    const auto& header = *picker->headerView();
    const CGFloat barBottom = picker->navBar()->frame().maxY();
    // Guards the test itself: with a top inset of 20 or less, a layout that assumed a fixed 20
    // could pass unnoticed.
    EXPECT_GT(picker->view()->safeAreaInsets().top, 20)
        << "a device with a taller top inset than the fixed 20";
    const auto box = header.containerView()->frame();
    EXPECT_EQ(box.origin.y, barBottom) << "the box starts where the bar ends";
    EXPECT_EQ(box.size.height, 56);
    // The header reaches from the top through the bar, the 56-point box and 16 points more. With a
    // bar ending at 100 it would be 172 high.
    EXPECT_EQ(header.frame().size.height, barBottom + 56 + 16);

    const auto path = std::filesystem::path(VYN_SNAPSHOT_DIR) / "location-picker.png";
    ASSERT_TRUE(window->snapshot(path));
    const auto image = CGImage::fromPNGFile(path);
    ASSERT_TRUE(image);
    // Converting to a null view gives window coordinates, which match the snapshot because that is
    // taken of the window.
    const auto dot = header.statusView()->convert(header.statusView()->bounds(), nullptr);
    EXPECT_TRUE(near(*image, {dot.midX(), dot.midY()}, ZColor::evergreen06()));
    const auto button = picker->actionButton()->convert(picker->actionButton()->bounds(), nullptr);
    // The sample is taken 4 points in from the left edge, away from the title in the middle, so it
    // meets the button's background.
    EXPECT_TRUE(near(*image, {button.minX() + 4, button.midY()}, ZButtonBackgroundColor::accent()));
}

}  // namespace
}  // namespace vyn::test
