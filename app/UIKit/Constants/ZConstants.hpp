/*
 * Declares size tokens as scoped enums, with free functions that turn a token into its number and,
 * for some types, a number back into a token. The enums carry no sizes themselves, so a view
 * passes its token through rawValue or value to get points or a ratio. Shared texts come back as
 * references to strings that live until the program ends.
 */
#pragma once

#include <optional>
#include <string>

#include "coregraphics/CGFloat.hpp"

namespace vyn {

// The design system's metric vocabulary and a few texts several screens share. Views name a token
// (ZConstants::Padding::k16) instead of writing a bare number.
struct ZConstants {
    static const std::string& contentSize();
    static const std::string& fatalErrorText();
    static const std::string& locationUserAlertTitle();
    static const std::string& locationUserAlertSubtitle();
    static const std::string& activityUserAlertTitle();
    static const std::string& activityUserAlertSubtitle();
    static const std::string& editTripSuccessHeader();
    static const std::string& editTripFailureHeader();
    static const std::string& editTripSuccessBody();
    static const std::string& weeklyScoreText();
    static const std::string& lifeTimeScoreText();

    static constexpr CGFloat statusBarHeight = 20;
    static constexpr CGFloat navBarHeight = 56;

    // The order of enumerators here and in the enums below is part of the contract with the tables
    // in the source file. A cast gives the position, not the size: CornerRadius::eight casts to 3,
    // while its rawValue is 8.
    enum class CornerRadius { zero, two, four, eight };
    enum class ProgressViewHeight { four, eight };
    enum class Separator { zero, one, four };
    enum class ButtonHeight { normal, rounded, radio, close, navBarButton, navBarButtonBig, link };
    enum class StrokeWidth { zero, one, two, four };
    enum class Padding { k100, k90, k80, k58, k56, k48, k40, k36, k32, k24, k20, k16, k12, k8, k4, k2, k0 };
    // Raw values are positions 0...5; the ratio is `value`.
    enum class IllustrationRatio { hero, heroLarge, square, card, cardSmall, cardBig };
    // Has no numbers of its own; imageRatio maps each case to one of the card ratios above.
    enum class FullBleedImage { oneX, twoX, threeX };
    enum class SegmentControlHeight { primary };
};

CGFloat rawValue(ZConstants::CornerRadius token);
CGFloat rawValue(ZConstants::ProgressViewHeight token);
CGFloat rawValue(ZConstants::Separator token);
CGFloat rawValue(ZConstants::StrokeWidth token);
CGFloat rawValue(ZConstants::Padding token);
CGFloat rawValue(ZConstants::IllustrationRatio token);
CGFloat rawValue(ZConstants::SegmentControlHeight token);

// For IllustrationRatio this differs from rawValue: hero has value 1.6 but raw value 0.
CGFloat value(ZConstants::ButtonHeight token);
CGFloat value(ZConstants::IllustrationRatio token);
CGFloat imageRatio(ZConstants::FullBleedImage token);

// The token whose raw value equals `raw` exactly, or nothing.
template <class Token>
std::optional<Token> tokenFromRaw(CGFloat raw);
// The general template has no body, so only the types specialised here can be looked up; a call
// for ButtonHeight would compile but fail to link. The token type must be spelled out, as in
// tokenFromRaw<ZConstants::Padding>(16).
template <>
std::optional<ZConstants::CornerRadius> tokenFromRaw(CGFloat raw);
template <>
std::optional<ZConstants::ProgressViewHeight> tokenFromRaw(CGFloat raw);
template <>
std::optional<ZConstants::Separator> tokenFromRaw(CGFloat raw);
template <>
std::optional<ZConstants::StrokeWidth> tokenFromRaw(CGFloat raw);
template <>
std::optional<ZConstants::Padding> tokenFromRaw(CGFloat raw);
template <>
std::optional<ZConstants::IllustrationRatio> tokenFromRaw(CGFloat raw);
template <>
std::optional<ZConstants::SegmentControlHeight> tokenFromRaw(CGFloat raw);

}  // namespace vyn
