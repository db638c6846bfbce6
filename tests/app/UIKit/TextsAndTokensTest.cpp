/*
 * Pins the fixed values of the kit: localized texts, icon code points, metric tokens, alignments
 * and the log facade. Most checks go both ways, from a constant to its raw value and from a raw
 * value back to the constant, where an unknown raw value must give an empty result. Changing one
 * of these values, or the order of the icons, makes the matching check fail.
 */
#include <gtest/gtest.h>

#include <thread>

#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Fonts/DrivolaCountryCode.hpp"
#include "UIKit/Fonts/ZAlignment.hpp"
#include "UIKit/Fonts/ZIcon.hpp"
#include "UIKit/Helper/ZLog.hpp"
#include "ZLocalizable.hpp"

namespace vyn {
namespace {

TEST(Texts, ShowTheirRawValueAndFillPlaceholdersInOrder) {
    EXPECT_EQ(zLocalized(ZLocalizable::genericErrorTitle), "Oops!");
    EXPECT_EQ(zLocalized(ZLocalizable::genericErrorMessage), "Please try again after sometime.");
    // Arguments fill the placeholders from left to right, so "A" and "B" end up on either side of
    // the dot.
    EXPECT_EQ(zLocalized(ZLocalizable::alertCountParams, {std::string("3")}), "3 Alerts");
    EXPECT_EQ(zLocalized(ZLocalizable::separatedWithDot, {std::string("A"), std::string("B")}),
              "A \xE2\x80\xA2 B");
    EXPECT_EQ(zLocalized(ZLocalizable::willBeConnectedWithParams, {std::string("+91"), std::string("99")}),
              "It\xE2\x80\x99ll be connected with +91 99");
    EXPECT_EQ(zLocalizedCapitalized(ZLocalizable::edit), "Edit");
    EXPECT_EQ(zLocalized(ZLocalizable::edit), "edit");
    // The lookup goes by the exact raw text, including its case.
    EXPECT_EQ(zLocalizableFromRaw("OTP"), ZLocalizable::otp);
    EXPECT_FALSE(zLocalizableFromRaw("otp"));
    EXPECT_EQ(zLocalized(ZLocalizable::loaderText7),
              "Running late?  Just Extend the Trip with a few clicks on the app");
    EXPECT_EQ(zLocalized(ZLocalizable::tripAlertEmptyDesc), "Your alerts will appear here ");
    // The blank lines and the spaces around them are part of the text, so they are matched
    // literally.
    const std::string& permission = zLocalized(ZLocalizable::locPermDesc);
    EXPECT_NE(permission.find("rewards. \n\n This app"), std::string::npos);
    EXPECT_NE(permission.find("manually. \n\n Select: \xE2\x9C\x85 Allow all the time"), std::string::npos);
    EXPECT_EQ(rawValue(ZLocalizable::defaultLoaderText), "Loading data, please wait...");
}

TEST(Icons, CodePointsFollowDeclarationOrderAndDecodeToOneScalar) {
    // The codes run without a gap from 0xEA01 to 0xEABA, which makes 186 icons. Inserting an icon
    // in the middle would shift the code of each one after it, and the neighbours 0xEA8A and
    // 0xEA8B would show it.
    EXPECT_EQ(rawValue(ZIcon::aadharCard), 0xEA01u);
    EXPECT_EQ(rawValue(ZIcon::qCredits), 0xEABAu);
    EXPECT_EQ(rawValue(ZIcon::payLaterRtl), 0xEA8Au);
    EXPECT_EQ(rawValue(ZIcon::card), 0xEA8Bu);
    EXPECT_FALSE(zIconFromRaw(0xEA00));
    EXPECT_FALSE(zIconFromRaw(0xEABB));
    EXPECT_EQ(zIconFromRaw(0xEA01), ZIcon::aadharCard);
    // Code points in this range take three bytes in UTF-8, holding 4, 6 and 6 bits. For 0xEA01 the
    // bytes are EE A8 81, and 0xE shifted by 12, 0x28 shifted by 6 and 0x01 add up to 0xEA01
    // again.
    for (std::uint32_t code = 0xEA01; code <= 0xEABA; ++code) {
        std::string glyph = value(*zIconFromRaw(code));
        ASSERT_EQ(glyph.size(), 3u);
        std::uint32_t decoded = (static_cast<unsigned char>(glyph[0]) & 0x0F) << 12 |
                                (static_cast<unsigned char>(glyph[1]) & 0x3F) << 6 |
                                (static_cast<unsigned char>(glyph[2]) & 0x3F);
        EXPECT_EQ(decoded, code);
    }
    EXPECT_EQ(drivolaCountryCodeFromRaw("IND"), DrivolaCountryCode::india);
    EXPECT_FALSE(drivolaCountryCodeFromRaw("ind"));
}

TEST(MetricTokens, BuildBackOnlyFromExactRawValues) {
    using C = ZConstants;
    EXPECT_EQ(tokenFromRaw<C::Padding>(58), C::Padding::k58);
    EXPECT_EQ(tokenFromRaw<C::Padding>(0), C::Padding::k0);
    // There is no rounding to a nearby token: 60 is close to 58 and still gives nothing.
    for (CGFloat missing : {60.0, 1.0, -16.0}) {
        EXPECT_FALSE(tokenFromRaw<C::Padding>(missing));
    }
    EXPECT_FALSE(tokenFromRaw<C::CornerRadius>(1));
    EXPECT_FALSE(tokenFromRaw<C::Separator>(2));
    // Here the raw value and the ratio are separate: raw 3 names the card, whose ratio is 1.9. A
    // ratio such as 1.6 is therefore not a valid raw value.
    EXPECT_EQ(tokenFromRaw<C::IllustrationRatio>(3), C::IllustrationRatio::card);
    EXPECT_EQ(value(C::IllustrationRatio::card), 1.9);
    EXPECT_FALSE(tokenFromRaw<C::IllustrationRatio>(1.6));
    // The ratio is 4 / 3, which has no exact decimal form, so the product is compared instead.
    EXPECT_EQ(value(C::IllustrationRatio::heroLarge) * 3, 4);
    EXPECT_EQ(imageRatio(C::FullBleedImage::oneX), 2.75);
    EXPECT_EQ(imageRatio(C::FullBleedImage::threeX), 0.95);
    EXPECT_EQ(value(C::ButtonHeight::normal), 44);
    EXPECT_EQ(rawValue(C::SegmentControlHeight::primary), 44);
    EXPECT_EQ(value(C::ButtonHeight::navBarButtonBig), C::navBarHeight);
    EXPECT_EQ(C::fatalErrorText(), "init(coder:) has not been implemented");
    EXPECT_EQ(C::editTripFailureHeader(), "Trip edit Failed!");
}

TEST(MetricTokens, FixedTextIsMadeOnceUnderConcurrentFirstReads) {
    const std::string* first = nullptr;
    const std::string* second = nullptr;
    // Both threads ask for the text at about the same time, and equal addresses show that they
    // were given one and the same string.
    std::thread a([&] { first = &ZConstants::weeklyScoreText(); });
    std::thread b([&] { second = &ZConstants::weeklyScoreText(); });
    // Joining first makes the pointers written by the threads visible here; reading them earlier
    // would be a data race.
    a.join();
    b.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(*first, "Weekly Score");
}

TEST(Alignment, MapsToTextAndButtonAlignments) {
    // A button has no natural alignment of its own in this mapping and gets left, while text keeps
    // natural.
    EXPECT_EQ(buttonAlignment(ZAlignment::natural), UIControl::ContentHorizontalAlignment::left);
    EXPECT_EQ(buttonAlignment(ZAlignment::justified), UIControl::ContentHorizontalAlignment::fill);
    EXPECT_EQ(textAlignment(ZAlignment::natural), NSTextAlignment::natural);
}

TEST(LogFacade, QualifiesByLevelAndNamesTheSourceFile) {
    EXPECT_EQ(zLogEventFromRaw(4), ZLogEvent::w);
    EXPECT_FALSE(zLogEventFromRaw(6));
    EXPECT_FALSE(zLogEventFromRaw(-1));
    EXPECT_EQ(value(ZLogEvent::e), "[\u203C\uFE0F]");
    // `logLevel` is static, so the value set last stays in force for whatever runs later in the
    // same process.
    ZLog::logLevel = ZLogEvent::e;
    EXPECT_TRUE(ZLog::qualifies(ZLogEvent::e));
    EXPECT_FALSE(ZLog::qualifies(ZLogEvent::i));
    ZLog::logLevel = ZLogEvent::s;
    EXPECT_TRUE(ZLog::qualifies(ZLogEvent::w));
    // Capturing has to begin before the call, and each getter ends its own capture. Both streams
    // are checked because a log line could go to either.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ZLog::e("nothing is written");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The name is whatever follows the last slash: the whole text if there is none, and nothing if
    // the path ends in one.
    EXPECT_EQ(ZLog::sourceFileName("/a/b/File.swift"), "File.swift");
    EXPECT_EQ(ZLog::sourceFileName("File.swift"), "File.swift");
    EXPECT_EQ(ZLog::sourceFileName("/a/b/"), "");
}

}  // namespace
}  // namespace vyn
