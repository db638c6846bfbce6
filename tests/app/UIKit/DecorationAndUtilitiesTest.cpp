/*
 * Tests the free helper functions that decorate views and layers, make and read images, and
 * convert or format values. The decoration tests look at the layer tree afterwards: helpers tag
 * their layers with a name, and that name is how a repeated call finds the layer to replace or
 * remove. The remaining tests are mostly plain input and output checks on edge values such as
 * null, empty and out-of-range input. Locale, time zone and bundle registration are global, so a
 * test that sets one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Extensions.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Helper/BundleIdentifyingClass.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/ZShimmer/ShimmerLayerName.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

// Looks at direct sublayers only, so a layer nested deeper or belonging to a subview's subview is
// not counted.
std::size_t countNamed(const CALayer& layer, const std::string& name) {
    std::size_t count = 0;
    for (const auto& sublayer : layer.sublayers()) {
        count += sublayer->name() == name ? 1 : 0;
    }
    return count;
}

TEST(Decoration, BordersAndGroupedRowsReplaceTheirOwnLayers) {
    auto view = std::make_shared<UIView>(CGRect(0, 0, 100, 40));
    // No colour is given, so the border falls back to the primary separator colour checked below.
    addBorder(*view, 2, std::nullopt);
    EXPECT_EQ(view->layer()->borderWidth(), 2);
    EXPECT_EQ(view->layer()->borderColor(), ZSeparatorColor::primary().cgColor());

    addRoundedCornerWithBorder(*view);
    // The second call on the same view is the point: the count of 1 below shows that it replaced
    // the first border layer instead of stacking another on it.
    addRoundedCornerWithBorder(*view, ZConstants::CornerRadius::eight, ZConstants::Separator::one,
                               ZBorderType::single);
    EXPECT_EQ(countNamed(*view->layer(), cornerRadiusWithBorderName), 1u);
    ASSERT_TRUE(view->layer()->mask());
    EXPECT_EQ(view->layer()->mask()->name(), cornerRadiusMaskName);
    auto border = std::dynamic_pointer_cast<CAShapeLayer>(view->layer()->sublayers().back());
    ASSERT_TRUE(border && border->path());
    // The stroke stays inside the bounds: the path runs half a line width in.
    CGRect box = border->path()->boundingBoxOfPath();
    EXPECT_NEAR(box.origin.x, 0.5, 1e-9);
    EXPECT_NEAR(box.origin.x + box.size.width, 99.5, 1e-9);

    addRoundedCornerWithBorder(*view, ZConstants::CornerRadius::four, ZConstants::Separator::one,
                               ZBorderType::middle);
    // A middle row has no rounded corners to cut, so the mask left by the single-row call must be
    // removed, not just left unused.
    EXPECT_FALSE(view->layer()->mask());
    EXPECT_TRUE(showSeparator(ZBorderType::middle));
    EXPECT_FALSE(showSeparator(ZBorderType::last));
}

TEST(Decoration, DottedLineIsKeptWhenTheSameAndReplacedOtherwise) {
    auto view = std::make_shared<UIView>(CGRect(0, 0, 100, 40));
    addDottedLine(*view, {0, 10}, {100, 10});
    auto first = view->layer()->sublayers().back();
    addDottedLine(*view, {0, 10}, {100, 10});
    EXPECT_EQ(countNamed(*view->layer(), dottedLineName), 1u);
    // Compares pointers: with equal end points the existing layer itself stays, while the shorter
    // line below has to bring a new one.
    EXPECT_EQ(view->layer()->sublayers().back(), first);
    addDottedLine(*view, {0, 10}, {50, 10});
    EXPECT_EQ(countNamed(*view->layer(), dottedLineName), 1u);
    EXPECT_NE(view->layer()->sublayers().back(), first);
    auto line = std::dynamic_pointer_cast<CAShapeLayer>(view->layer()->sublayers().back());
    EXPECT_EQ(line->lineDashPattern(), (std::vector<CGFloat>{4, 4}));
}

TEST(Decoration, ShimmerLayersLeaveOnlyFromDirectSubviews) {
    auto root = std::make_shared<UIView>(CGRect(0, 0, 100, 40));
    auto child = std::make_shared<UIView>(CGRect(0, 0, 50, 20));
    auto grandchild = std::make_shared<UIView>(CGRect(0, 0, 10, 10));
    root->addSubview(child);
    child->addSubview(grandchild);
    for (const auto& view : {root, child, grandchild}) {
        auto layer = CAGradientLayer::make();
        layer->setName(shimmerLayerName);
        addShimmerLayer(*view, layer);
    }
    // The shimmer layer is the child's last sublayer, and its animation is stored under the key
    // "locations".
    auto animation = child->layer()->sublayers().back()->animation("locations");
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->duration, 0.9);
    EXPECT_TRUE(std::isinf(animation->repeatCount));
    // Removal goes exactly one level down. The child loses its layer, while the root's own and the
    // grandchild's stay.
    removeShimmerLayer(*root);
    EXPECT_EQ(countNamed(*child->layer(), shimmerLayerName), 0u);
    EXPECT_EQ(countNamed(*root->layer(), shimmerLayerName), 1u);
    EXPECT_EQ(countNamed(*grandchild->layer(), shimmerLayerName), 1u);
}

TEST(Decoration, PickColorReadsThePaintedPixelAndTransparentBlackElsewhere) {
    auto view = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    view->setBackgroundColor(UIColor(1, 0, 0));
    EXPECT_EQ(pickColor(*view, {5, 5}), UIColor(1, 0, 0, 1));
    // The point lies outside the 20 by 20 view, where nothing was painted, so all four components
    // including alpha are 0.
    EXPECT_EQ(pickColor(*view, {50, 50}), UIColor(0, 0, 0, 0));
}

class NibView : public UIView {};

// No interface file gives a view here: without the bundle, without the file, and with a file (which this
// platform reads no objects from).
TEST(Decoration, LoadFromNibGivesNothingUnlessTheBundleHoldsTheViewsInterfaceFile) {
    test::TemporaryDirectory framework;
    // Points the kit's bundle lookup at the temporary folder, which is still empty, so the first
    // load fails for want of VYNBundle.bundle.
    Bundle::registerBundle<BundleIdentifyingClass>(framework.path());
    EXPECT_EQ(loadFromNib<NibView>(), nullptr);
    const auto bundle = framework.path() / "VYNBundle.bundle";
    std::filesystem::create_directories(bundle);
    EXPECT_EQ(loadFromNib<NibView>(), nullptr);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is looked up.
    std::ofstream(bundle / "NibView.nib") << "interface";
    // Shows that the file itself is found, so the null from loadFromNib below comes from there
    // being no objects to read and not from a failed lookup.
    ASSERT_NE(UINib::make("NibView", *Bundle::make(bundle)), nullptr);
    EXPECT_EQ(UINib::make("OtherView", *Bundle::make(bundle)), nullptr);
    EXPECT_EQ(loadFromNib<NibView>(), nullptr);
    // The registration would otherwise outlast the test and point at a temporary folder that is
    // gone.
    Bundle::registerBundle<BundleIdentifyingClass>(std::filesystem::path());
}

TEST(Images, SetImageWithUsesThePlaceholderOnlyWithoutAnAddress) {
    UIImageView imageView;
    auto placeholder = imageWithColor(UIColor::red(), {2, 3});
    ASSERT_TRUE(placeholder);
    // Both sides come out doubled: asking for 2 by 3 gives an image whose size is 4 by 6.
    EXPECT_EQ(placeholder->size(), (CGSize{4, 6}));
    setImageWith(imageView, std::nullopt, placeholder);
    EXPECT_EQ(imageView.image(), placeholder);
    testing::internal::CaptureStdout();
    // With an address the placeholder argument is not used, even though it is null here: the
    // address is printed and the image already shown stays.
    setImageWith(imageView, "https://example.invalid/a.png", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "https://example.invalid/a.png\n");
    EXPECT_EQ(imageView.image(), placeholder);
    // Without an address the placeholder is taken as it is, so a null one clears the view.
    setImageWith(imageView, std::nullopt, nullptr);
    EXPECT_FALSE(imageView.image());
    auto cut = crop(*placeholder, CGRect(0, 0, 2, 2));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), (CGSize{2, 2}));
    auto layer = CAGradientLayer::make();
    layer->setFrame({0, 0, 100, 4});
    auto drawn = getImageFrom(*layer);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size(), (CGSize{100, 4}));
    EXPECT_EQ(drawn->scale(), 2);
}

TEST(Conversions, GaugeAnglesAndPercentages) {
    // The gauge runs from 90 degrees at 0 percent to 270 at 100, or 1.8 degrees a percent, so 25
    // gives 90 + 45 = 135. Input outside 0 to 100 is clamped, which is why 150 ends at 270.
    EXPECT_EQ(percentageToDegree(150), 270);
    EXPECT_EQ(percentageToDegree(-10), 90);
    EXPECT_EQ(percentageToDegree(25), 135);
    EXPECT_EQ(percentageToDegree(0), 90);
    EXPECT_EQ(degreeToPercentage(270), 100);
    EXPECT_EQ(degreeToPercentage(90), 0);
    // The way back does not clamp: (45 - 90) / 1.8 = -25.
    EXPECT_EQ(degreeToPercentage(45), -25);
    EXPECT_DOUBLE_EQ(degrees(π), 180);
    EXPECT_DOUBLE_EQ(radians(180), π);
    EXPECT_FALSE(canUseMock(true));
}

TEST(Formats, DateAndNumberDisplayForms) {
    Locale::setCurrent(Locale("en_US"));
    EXPECT_EQ(formattedValue(12), "12");
    // At most two decimals are kept, and none are padded: 1.235 rounds to 1.24, while 1234.5 keeps
    // its single decimal.
    EXPECT_EQ(formattedValue(1.235), "1.24");
    EXPECT_EQ(formattedValue(1234.5), "1,234.5");
    Locale::setCurrent(std::nullopt);
    TimeZone::setCurrent(TimeZone::make("Asia/Kolkata"));
    // The instant is midnight UTC, which the zone's offset of five and a half hours moves to
    // 05:30.
    EXPECT_EQ(appDateFormat(Date::dateWithTimeIntervalSince1970(1706745600)), "1 Feb 24 05:30:00 +0530");
    TimeZone::setCurrent(std::nullopt);
}

TEST(CollectionUtilities, OptionalsArraysAndJson) {
    std::vector<int> three{1, 2, 3};
    EXPECT_TRUE(isLastIndex(three, 2));
    EXPECT_FALSE(isLastIndex(three, 3));
    // The last index is the size minus one as a signed number, so an empty array gives -1 and not
    // a huge unsigned value.
    EXPECT_TRUE(isLastIndex(std::vector<int>{}, -1));
    add(three, std::optional<int>());
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(joined({"a"}, String::Separator::dot), "a");
    // The separator is a bullet in UTF-8 with a space on either side, and it appears only between
    // elements.
    EXPECT_EQ(joined({"a", "b"}, String::Separator::dot), "a \xE2\x80\xA2 b");
    // The element mapped to null is dropped, so the result can be shorter than the input: 2
    // vanishes, 1 and 3 become 10 and 30.
    EXPECT_EQ(
        mapOptional(three, [](int v) { return v == 2 ? std::optional<int>() : std::optional<int>(v * 10); }),
        (std::vector<int>{10, 30}));
    EXPECT_TRUE((toNonOptional(std::map<std::string, std::optional<int>>{{"a", std::nullopt}}).empty()));
    EXPECT_EQ(toJSONString({}), "{}");
    // A date has no JSON form, and the result is an empty object instead of an error.
    EXPECT_EQ(toJSONString({{"when", AnyValue(Date())}}), "{}");
    EXPECT_EQ(toJSONString({{"url", AnyValue(std::string("a/b"))}}), "{\"url\":\"a\\/b\"}");
    EXPECT_EQ(emptyIfNil(std::nullopt), "");
    EXPECT_TRUE(isNilOrEmpty(std::optional<std::vector<int>>(std::vector<int>{})));
    EXPECT_EQ(zeroIfNil(std::optional<double>(2.5)), 2.5);
    const std::optional<int> none = std::nullopt;
    const std::optional<int> zero = 0;
    // Null sorts below any number, zero included, and two nulls are equal, so neither comes before
    // the other.
    EXPECT_TRUE(none < zero);
    EXPECT_TRUE(zero > none);
    EXPECT_FALSE(none < none);
    EXPECT_FALSE(none > none);
    EXPECT_EQ(zeroIfNil(none), 0);
}

TEST(UrlUtilities, SchemeIsAddedUnlessHttpsAppearsAndPlatformItemIsAddedOnce) {
    EXPECT_EQ(makeURL("example.com/a")->absoluteString(), "https://example.com/a");
    // The check looks for "https" anywhere in the text, not just at the start, so this address is
    // left without a scheme.
    EXPECT_EQ(makeURL("example.com/https")->absoluteString(), "example.com/https");
    EXPECT_FALSE(makeURL(std::nullopt));
    auto url = *URL::make("https://example.com/page");
    appendPlatformQueryItem(url);
    EXPECT_EQ(url.query(), "platform=mobileapp");
    auto withItems = *URL::make("https://example.com/page?a=1&platform=web");
    appendPlatformQueryItem(withItems);
    // An existing platform item wins even with another value: web is neither overwritten nor
    // joined by a second item.
    EXPECT_EQ(withItems.query(), "a=1&platform=web");
    appendQueryItem(withItems, "b", std::nullopt);
    // An item without a value is written as its bare name, with no equals sign.
    EXPECT_EQ(withItems.query(), "a=1&platform=web&b");
}

TEST(Visibility, ArraysOfViewsShowAndHideTogether) {
    std::vector<std::shared_ptr<UIView>> views{std::make_shared<UIView>(), std::make_shared<UIView>()};
    hide(views, false);
    EXPECT_TRUE(views[0]->isHidden() && views[1]->isHidden());
    // Runs after hide because new views are visible anyway, and show would then have nothing to
    // prove.
    show(views);
    EXPECT_FALSE(views[0]->isHidden() || views[1]->isHidden());
}

}  // namespace
}  // namespace vyn
