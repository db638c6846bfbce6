#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/String/StringExtensions.hpp"
#include "coregraphics/CGFloat.hpp"
#include "foundation/AnyValue.hpp"
#include "foundation/Date.hpp"
#include "foundation/Locale.hpp"
#include "foundation/NSRange.hpp"
#include "foundation/TimeZone.hpp"
#include "foundation/URL.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UITapGestureRecognizer.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// Small conventions the screens share: display forms of dates and numbers, angle and gauge conversions,
// application facts, and the collection, optional and URL helpers view models use to turn optional fields
// into display values.

// Pi in screen-coordinate floating point.
inline constexpr CGFloat π = 3.141592653589793;

// Formats and conversions.
// "d MMM yy HH:mm:ss Z" in "en_IN", the device's time zone: the timestamp of diagnostic events.
std::string appDateFormat(const Date& date);
// Seconds from `prevDate` to `date`.
double diffInSeconds(const Date& date, const Date& prevDate);
// Decimal style in the current locale with at most two fraction digits; empty when nothing is formatted.
std::string formattedValue(double value);
CGFloat screenWidth();
CGFloat screenHeight();
CGFloat degrees(CGFloat radians);
CGFloat rad2deg(CGFloat radians);
CGFloat radians(CGFloat degrees);
CGFloat deg2rad(CGFloat degrees);
CGFloat angle(CGFloat degrees);
// A percentage on the half-circle gauge from 90 to 270 degrees (clamped), and back (unclamped).
CGFloat percentageToDegree(CGFloat percentage);
CGFloat degreeToPercentage(CGFloat degree);

// Application facts.
void openURL(const URL& url);
bool isLTR();
Locale currentLocale();
TimeZone currentTimeZone();
bool canUseMock(bool flag);

// Arrays.
template <class T>
bool isLastIndex(const std::vector<T>& array, long long index) {
    return index == static_cast<long long>(array.size()) - 1;
}
template <class T>
bool hasValue(const std::vector<T>& array) {
    return !array.empty();
}
template <class T, class Block>
auto mapOptional(const std::vector<T>& array, Block block) {
    using Result = typename std::invoke_result_t<Block, const T&>::value_type;
    std::vector<Result> results;
    for (const auto& element : array) {
        if (auto mapped = block(element)) {
            results.push_back(std::move(*mapped));
        }
    }
    return results;
}
template <class T>
void add(std::vector<T>& array, std::optional<T> element) {
    if (element) {
        array.push_back(std::move(*element));
    }
}
void show(const std::vector<std::shared_ptr<UIView>>& views, bool withAnimation = true);
void hide(const std::vector<std::shared_ptr<UIView>>& views, bool withAnimation = true);
std::string joined(const std::vector<std::string>& texts, String::Separator separator);

// Dictionaries.
template <class K, class V>
bool hasValue(const std::map<K, V>& dictionary) {
    return !dictionary.empty();
}
template <class K, class V>
std::map<K, V> toNonOptional(const std::map<K, std::optional<V>>& dictionary) {
    std::map<K, V> result;
    for (const auto& [key, value] : dictionary) {
        if (value) {
            result.emplace(key, *value);
        }
    }
    return result;
}
// Compact JSON; "{}" when a value is not a JSON value (texts, numbers, booleans, nullptr, and arrays and
// dictionaries of those, boxed in AnyValue).
std::string toJSONString(const std::map<std::string, AnyValue>& dictionary);

// Optionals. (std::optional's own < and > already sort an absent value before every present one.)
std::string emptyIfNil(const std::optional<std::string>& text);
template <class Collection>
bool isNilOrEmpty(const std::optional<Collection>& value) {
    return !value || value->empty();
}
template <class Collection>
bool hasValue(const std::optional<Collection>& value) {
    return !isNilOrEmpty(value);
}
inline bool falseIfNil(const std::optional<bool>& value) {
    return value.value_or(false);
}
template <class Number>
Number zeroIfNil(const std::optional<Number>& value) {
    return value.value_or(Number{0});
}

// URLs.
// "https://" is put in front of a text that holds no "https" anywhere; nothing for no text or no URL.
std::optional<URL> makeURL(const std::optional<std::string>& string);
// Appends the item unless one of that name exists; the URL is rebuilt from its components either way.
void appendQueryItem(URL& url, const std::string& name, const std::optional<std::string>& value);
void appendPlatformQueryItem(URL& url);

// Whether the recogniser's tap fell on a character of the label's text inside `range`: the character
// under the tap on the laid-out lines, the text taken to be centred in the label. No for an empty label.
bool didTapAttributedTextInLabel(const UITapGestureRecognizer& recognizer, UILabel& label, NSRange range);

}  // namespace vyn
