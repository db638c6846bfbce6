/*
 * Backs the metric tokens with constant tables and supplies the shared texts. A token's position
 * in its enum is its index into the matching table: going from token to number is an index, and
 * going back is a search that returns the position found. Illustration ratios have two tables, one
 * for raw values and one for the ratios themselves. The tables are read-only, so lookups need no
 * setup or order.
 */
#include "UIKit/Constants/ZConstants.hpp"

#include <array>
#include <cstddef>

namespace vyn {

namespace {

// Indexes without a bounds check, so each enumerator must have an entry in the table passed in.
// Padding::k16 is at position 11, and paddings[11] is 16.
template <class Token, std::size_t N>
CGFloat lookUp(const std::array<CGFloat, N>& values, Token token) {
    return values[static_cast<std::size_t>(token)];
}

// In each table the entries follow the order of the enumerators in the header. Inserting or moving
// a token on one side alone shifts each later token to a wrong number, and the compiler does not
// notice while the sizes still fit.
constexpr std::array<CGFloat, 4> cornerRadii{0, 2, 4, 8};
constexpr std::array<CGFloat, 2> progressHeights{4, 8};
constexpr std::array<CGFloat, 3> separators{0, 1, 4};
// In enum order: normal 44, rounded 48, radio 24, close 32, navBarButton 40, navBarButtonBig 56,
// link 16.
constexpr std::array<CGFloat, 7> buttonHeights{44, 48, 24, 32, 40, 56, 16};
constexpr std::array<CGFloat, 4> strokeWidths{0, 1, 2, 4};
constexpr std::array<CGFloat, 17> paddings{100, 90, 80, 58, 56, 48, 40, 36, 32, 24, 20, 16, 12, 8, 4, 2, 0};
// Raw values for IllustrationRatio are kept apart from the ratios below, so square has raw value 2
// but ratio 1.
constexpr std::array<CGFloat, 6> ratioPositions{0, 1, 2, 3, 4, 5};
constexpr std::array<CGFloat, 6> ratios{1.6, 4.0 / 3.0, 1, 1.9, 2.75, 0.95};
constexpr std::array<CGFloat, 1> segmentHeights{44};

// Walks the table and turns the index of the first equal entry back into a token. The comparison
// is exact, which works because the tables searched hold only whole numbers: 16 in paddings gives
// index 11 and so k16, while 15 or 16.5 gives nothing. Token appears only in the return type, so
// callers must name it.
template <class Token, std::size_t N>
std::optional<Token> find(const std::array<CGFloat, N>& values, CGFloat raw) {
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == raw) {
            return static_cast<Token>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

// Each text is made once, on first read; function-local statics make that safe across threads.
const std::string& ZConstants::contentSize() {
    static const std::string text = "contentSize";
    return text;
}
const std::string& ZConstants::fatalErrorText() {
    static const std::string text = "init(coder:) has not been implemented";
    return text;
}
const std::string& ZConstants::locationUserAlertTitle() {
    static const std::string text = "Please turn on Location";
    return text;
}
const std::string& ZConstants::locationUserAlertSubtitle() {
    static const std::string text =
        "Please grant the always allow location permission for the app to function effectively";
    return text;
}
const std::string& ZConstants::activityUserAlertTitle() {
    static const std::string text = "Please turn on Motion & Fitness";
    return text;
}
const std::string& ZConstants::activityUserAlertSubtitle() {
    static const std::string text =
        "Please grant the motion and fitness tracking permission to understand driving behavior";
    return text;
}
const std::string& ZConstants::editTripSuccessHeader() {
    static const std::string text = "Trip successfully updated!";
    return text;
}
const std::string& ZConstants::editTripFailureHeader() {
    static const std::string text = "Trip edit Failed!";
    return text;
}
const std::string& ZConstants::editTripSuccessBody() {
    static const std::string text = "Trip edit has been recorded";
    return text;
}
const std::string& ZConstants::weeklyScoreText() {
    static const std::string text = "Weekly Score";
    return text;
}
const std::string& ZConstants::lifeTimeScoreText() {
    static const std::string text = "Lifetime Score";
    return text;
}

CGFloat rawValue(ZConstants::CornerRadius token) {
    return lookUp(cornerRadii, token);
}
CGFloat rawValue(ZConstants::ProgressViewHeight token) {
    return lookUp(progressHeights, token);
}
CGFloat rawValue(ZConstants::Separator token) {
    return lookUp(separators, token);
}
CGFloat rawValue(ZConstants::StrokeWidth token) {
    return lookUp(strokeWidths, token);
}
CGFloat rawValue(ZConstants::Padding token) {
    return lookUp(paddings, token);
}
CGFloat rawValue(ZConstants::IllustrationRatio token) {
    return lookUp(ratioPositions, token);
}
CGFloat rawValue(ZConstants::SegmentControlHeight token) {
    return lookUp(segmentHeights, token);
}

// Button heights are offered only through value; they have no rawValue overload and no way back
// from a number.
CGFloat value(ZConstants::ButtonHeight token) {
    return lookUp(buttonHeights, token);
}
CGFloat value(ZConstants::IllustrationRatio token) {
    return lookUp(ratios, token);
}

// Borrows the card ratios instead of keeping a table: oneX gives 2.75, twoX 1.9 and threeX 0.95,
// so editing a card ratio changes these too.
CGFloat imageRatio(ZConstants::FullBleedImage token) {
    switch (token) {
        case ZConstants::FullBleedImage::oneX:
            return value(ZConstants::IllustrationRatio::cardSmall);
        case ZConstants::FullBleedImage::twoX:
            return value(ZConstants::IllustrationRatio::card);
        case ZConstants::FullBleedImage::threeX:
            return value(ZConstants::IllustrationRatio::cardBig);
    }
    // Only a value outside the enum gets here; a caller must not divide by this result.
    return 0;
}

template <>
std::optional<ZConstants::CornerRadius> tokenFromRaw(CGFloat raw) {
    return find<ZConstants::CornerRadius>(cornerRadii, raw);
}
template <>
std::optional<ZConstants::ProgressViewHeight> tokenFromRaw(CGFloat raw) {
    return find<ZConstants::ProgressViewHeight>(progressHeights, raw);
}
template <>
std::optional<ZConstants::Separator> tokenFromRaw(CGFloat raw) {
    return find<ZConstants::Separator>(separators, raw);
}
template <>
std::optional<ZConstants::StrokeWidth> tokenFromRaw(CGFloat raw) {
    return find<ZConstants::StrokeWidth>(strokeWidths, raw);
}
template <>
std::optional<ZConstants::Padding> tokenFromRaw(CGFloat raw) {
    return find<ZConstants::Padding>(paddings, raw);
}
// Searches the positions, not the ratios: 3 gives card, whereas its ratio 1.9 gives nothing.
template <>
std::optional<ZConstants::IllustrationRatio> tokenFromRaw(CGFloat raw) {
    return find<ZConstants::IllustrationRatio>(ratioPositions, raw);
}
template <>
std::optional<ZConstants::SegmentControlHeight> tokenFromRaw(CGFloat raw) {
    return find<ZConstants::SegmentControlHeight>(segmentHeights, raw);
}

}  // namespace vyn
