/*
 * Implements the small helpers that screens share: date and number text, gauge angles, JSON, URLs,
 * showing and hiding views, and hit-testing of label text. The functions are independent of one
 * another and keep no state between calls. Dictionaries become JSON in two steps, first a
 * recursive conversion of boxed values into a JSON tree and then writing that tree as text. Where
 * a conversion can fail, the caller gets a fallback such as "{}", an empty text or no value, or
 * its URL is left as it was.
 */
#include "Extensions.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/NumberFormatter.hpp"
#include "foundation/URLComponents.hpp"
#include "uikit/NSLayoutManager.hpp"
#include "uikit/NSTextContainer.hpp"
#include "uikit/NSTextStorage.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {

namespace {

// AnyValue to JSON, or nothing when something is not a JSON value.
std::optional<nlohmann::json> toJSON(const AnyValue& value) {
    // An empty box and a boxed nullptr both become JSON null, which is a success and differs from
    // the empty optional returned for a value that cannot be converted.
    if (!value.hasValue() || value.holds<std::nullptr_t>()) {
        return nlohmann::json(nullptr);
    }
    if (const auto* text = value.get<std::string>()) {
        return nlohmann::json(*text);
    }
    if (const auto* flag = value.get<bool>()) {
        return nlohmann::json(*flag);
    }
    if (const auto* integer = value.get<int>()) {
        return nlohmann::json(*integer);
    }
    if (const auto* integer = value.get<std::int64_t>()) {
        return nlohmann::json(*integer);
    }
    // Tested after int and the 64-bit integer, so those stay whole numbers in the JSON. NaN and
    // the infinities have no JSON form and count as failures.
    if (auto number = value.numberValue()) {
        return std::isfinite(*number) ? std::optional(nlohmann::json(*number)) : std::nullopt;
    }
    if (const auto* array = value.get<std::vector<AnyValue>>()) {
        auto result = nlohmann::json::array();
        for (const auto& element : *array) {
            auto converted = toJSON(element);
            // A single element that cannot be converted fails the whole array. The failure passes
            // up through every level, so toJSONString never writes a partly filled result.
            if (!converted) {
                return std::nullopt;
            }
            result.push_back(std::move(*converted));
        }
        return result;
    }
    if (const auto* object = value.get<std::map<std::string, AnyValue>>()) {
        auto result = nlohmann::json::object();
        for (const auto& [key, element] : *object) {
            auto converted = toJSON(element);
            if (!converted) {
                return std::nullopt;
            }
            result[key] = std::move(*converted);
        }
        return result;
    }
    // Reached by a boxed type that none of the tests above recognises.
    return std::nullopt;
}

// The platform's writer escapes the forward slash.
std::string escapeSlashes(const std::string& text) {
    std::string result;
    // Runs over finished JSON text. There a slash can occur only inside a string, where a
    // backslash before it is a valid escape, so "a/b" becomes "a\/b" and still reads back as
    // "a/b".
    for (char c : text) {
        if (c == '/') {
            result += '\\';
        }
        result += c;
    }
    return result;
}

}  // namespace

std::string appDateFormat(const Date& date) {
    DateFormatter formatter;
    formatter.setDateFormat("d MMM yy HH:mm:ss Z");
    formatter.setLocale(Locale("en_IN"));
    formatter.setTimeZone(TimeZone::current());
    return formatter.stringFromDate(date);
}

double diffInSeconds(const Date& date, const Date& prevDate) {
    // Negative when `date` is the earlier of the two.
    return date.timeIntervalSince(prevDate);
}

std::string formattedValue(double value) {
    NumberFormatter formatter;
    formatter.setNumberStyle(NumberFormatter::Style::decimal);
    formatter.locale = Locale::current();
    // With no minimum, trailing zeros are dropped: 12.0 shows as "12" and 12.5 keeps its one
    // digit.
    formatter.minimumFractionDigits = 0;
    formatter.maximumFractionDigits = 2;
    return formatter.stringFromNumber(value).value_or(std::string());
}

CGFloat screenWidth() {
    return UIScreen::main().bounds().size.width;
}
CGFloat screenHeight() {
    return UIScreen::main().bounds().size.height;
}

CGFloat degrees(CGFloat radians) {
    return radians * 180 / π;
}
CGFloat rad2deg(CGFloat radians) {
    return degrees(radians);
}
CGFloat radians(CGFloat degrees) {
    return degrees * π / 180;
}
CGFloat deg2rad(CGFloat degrees) {
    return radians(degrees);
}
CGFloat angle(CGFloat degrees) {
    return radians(degrees);
}

CGFloat percentageToDegree(CGFloat percentage) {
    // The ends are clamped before the division, so the result stays between 90 and 270 for every
    // percentage that is a number.
    if (percentage > 100) {
        return 270;
    }
    if (percentage < 0) {
        return 90;
    }
    // 25 percent gives 100 / 25 = 4, then 180 / 4 = 45, and so 135 degrees. At 0 the inner
    // division yields infinity, 180 divided by that is 0, and the result is 90.
    return 90 + 180 / (100 / percentage);
}

CGFloat degreeToPercentage(CGFloat degree) {
    // Undoes percentageToDegree within the gauge: 135 degrees gives 180 / 45 = 4 and then 25
    // percent. At 90 degrees the division by zero yields infinity and the result is 0. Angles
    // outside the gauge give percentages outside 0 to 100.
    return 100 / (180 / (degree - 90));
}

void openURL(const URL& url) {
    UIApplication::shared().open(url);
}

bool isLTR() {
    return UIApplication::shared().userInterfaceLayoutDirection() ==
           UIApplication::UserInterfaceLayoutDirection::leftToRight;
}

Locale currentLocale() {
    return Locale::current();
}
TimeZone currentTimeZone() {
    return TimeZone::current();
}
bool canUseMock(bool) {
    // The argument is ignored, so the answer is no for every caller.
    return false;
}

void show(const std::vector<std::shared_ptr<UIView>>& views, bool withAnimation) {
    // Every pointer is dereferenced, so the list must hold no null entry.
    for (const auto& view : views) {
        zShow(*view, withAnimation);
    }
}

void hide(const std::vector<std::shared_ptr<UIView>>& views, bool withAnimation) {
    for (const auto& view : views) {
        zHide(*view, withAnimation);
    }
}

std::string joined(const std::vector<std::string>& texts, String::Separator separator) {
    std::string result;
    const std::string between = String::rawValue(separator);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The separator goes in front of every text but the first, so none leads or trails. Empty
        // texts still take their place between separators.
        if (i > 0) {
            result += between;
        }
        result += texts[i];
    }
    return result;
}

std::string toJSONString(const std::map<std::string, AnyValue>& dictionary) {
    // Boxing the dictionary lets the same recursion handle the top level and the nested ones.
    auto json = toJSON(AnyValue(dictionary));
    if (!json) {
        return "{}";
    }
    try {
        return escapeSlashes(json->dump());
    } catch (const nlohmann::json::exception&) {
        // Text that is not UTF-8 cannot be written.
        return "{}";
    }
}

std::string emptyIfNil(const std::optional<std::string>& text) {
    return text.value_or(String::defaultValue());
}

std::optional<URL> makeURL(const std::optional<std::string>& string) {
    if (!string) {
        return std::nullopt;
    }
    if (string->find("https") != std::string::npos) {
        return URL::make(*string);
    }
    return URL::make("https://" + *string);
}

void appendQueryItem(URL& url, const std::string& name, const std::optional<std::string>& value) {
    auto components = URLComponents::make(url.absoluteString());
    // A URL that cannot be split into components is left untouched.
    if (!components) {
        return;
    }
    // A URL without a query counts as one with an empty list, so the first item can be added in
    // the same way.
    auto items = components->queryItems().value_or(std::vector<URLQueryItem>{});
    bool present = false;
    for (const auto& item : items) {
        present = present || item.name == name;
    }
    // An existing item of this name keeps its value, even when a different one is passed in. This
    // also makes repeated calls with the same name add the item once.
    if (!present) {
        items.push_back({name, value});
        components->setQueryItems(items);
    }
    // The caller's URL is replaced only when the components form a valid one again.
    if (auto rebuilt = components->url()) {
        url = *rebuilt;
    }
}

void appendPlatformQueryItem(URL& url) {
    appendQueryItem(url, "platform", "mobileapp");
}

bool didTapAttributedTextInLabel(const UITapGestureRecognizer& recognizer, UILabel& label, NSRange range) {
    const auto& text = label.attributedText();
    // No character, so none was tapped.
    if (!text || text->empty()) {
        return false;
    }
    // Rebuilds the label's text layout for this one call. The storage holds the text, the layout
    // manager arranges it, and the container gives the area it may fill.
    auto layoutManager = std::make_shared<NSLayoutManager>();
    auto textContainer = std::make_shared<NSTextContainer>(CGSize{0, 0});
    NSTextStorage textStorage(*text);
    layoutManager->addTextContainer(textContainer);
    textStorage.addLayoutManager(layoutManager);

    // The container must match the label in padding, line breaking, line count and size before
    // anything is measured. Otherwise lines would break elsewhere and the tap would map to the
    // wrong character.
    textContainer->setLineFragmentPadding(0);
    textContainer->setLineBreakMode(label.lineBreakMode());
    textContainer->setMaximumNumberOfLines(label.numberOfLines());
    const CGSize labelSize = label.bounds().size;
    textContainer->setSize(labelSize);

    const CGPoint location = recognizer.location(&label);
    // The text is taken to be centred in the label.
    const CGRect used = layoutManager->usedRect(*textContainer);
    // In a label 200 wide with text 120 wide starting at 0, the horizontal offset is 40, so a tap
    // at x = 50 lies at 10 in the container.
    const CGPoint offset{(labelSize.width - used.size.width) * 0.5 - used.origin.x,
                         (labelSize.height - used.size.height) * 0.5 - used.origin.y};
    const CGPoint inContainer{location.x - offset.x, location.y - offset.y};
    const std::size_t index = layoutManager->characterIndex(inContainer, *textContainer);
    return range.contains(index);
}

}  // namespace vyn
