/*
 * Maps each kind of validator to its regular expression, and derives the hash and most of equality
 * from that text. Username and anything write their bounds into the expression; numericOnly and
 * alphabetsOnly use a fixed one, so their bounds reach a caller through lengthRange() alone.
 */
#include "UIKit/String/StringValidator.hpp"

#include <functional>

namespace vyn {

namespace {

namespace Regex {
constexpr const char* Email = R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})";
constexpr const char* Name = "^[a-zA-Z ]+$";
constexpr const char* Phone = R"(^\d{10}$)";
constexpr const char* NumericOnly = "^[0-9]+$";
constexpr const char* AlphabetsOnly = "^[a-zA-Z]+$";
constexpr const char* AlphaNumeric = "^[a-zA-Z0-9]+$";
// Letters first, then optional digits up to the end: "ab12" matches, "a1b" does not.
constexpr const char* BeginsWithAlphabet = "^[a-zA-Z]+[0-9]*$";
constexpr const char* Month =
    "(?:Jan(?:uary)?|Feb(?:ruary)?|Mar(?:ch)?|Apr(?:il)?|May?|Jun(?:e)?|Jul(?:y)?|Aug(?:ust)?|Sept(?:ember)?|"
    "Oct(?:ober)?|Nov(?:ember)?|Dec(?:ember)?)$";
constexpr const char* ifsc = "[A-Z|a-z|0-9]{11}$";

// Bounds 3 and 20 give ^[a-zA-Z ]{3,20}$, so spaces count towards the length and digits do not
// match.
std::string UsernameRegex(int min, int max) {
    return "^[a-zA-Z ]{" + std::to_string(min) + "," + std::to_string(max) + "}$";
}

std::string Anything(int min, int max) {
    std::string bounds = std::to_string(min) + "," + std::to_string(max);
    return R"(\S{)" + bounds + R"(}|\s{)" + bounds + "}";
}
}  // namespace Regex

}  // namespace

std::string StringValidator::regex() const {
    switch (kind_) {
        case Kind::email:
            return Regex::Email;
        case Kind::name:
            return Regex::Name;
        case Kind::username:
            // The range is present because the username factory sets it; the same holds for
            // anything below.
            return Regex::UsernameRegex(range_->min, range_->max);
        case Kind::phone:
            return Regex::Phone;
        case Kind::numericOnly:
            return Regex::NumericOnly;
        case Kind::alphabetsOnly:
            return Regex::AlphabetsOnly;
        case Kind::alphaNumeric:
            return Regex::AlphaNumeric;
        case Kind::beginsWithAlphabet:
            return Regex::BeginsWithAlphabet;
        case Kind::month:
            return Regex::Month;
        case Kind::anything:
            return Regex::Anything(range_->min, range_->max);
        case Kind::custom:
            return custom_;
        case Kind::ifsc:
            return Regex::ifsc;
    }
    return {};
}

std::optional<StringValidator::LengthRange> StringValidator::lengthRange() const {
    return range_;
}

std::size_t StringValidator::zhashValue() const {
    // An unordered set needs equal validators to hash alike. Two that are equal by kind and bounds
    // build the same text, and all others are equal exactly when these hashes are.
    return std::hash<std::string>{}(regex());
}

bool StringValidator::operator==(const StringValidator& other) const {
    bool bothBounded = kind_ == other.kind_ && (kind_ == Kind::username || kind_ == Kind::anything);
    // username(3, 5) and username(3, 6) differ here. numericOnly(1, 3) and numericOnly(4, 6) go on
    // to the hash comparison and are equal, since they share one expression, so a set keeps one of
    // them.
    if (bothBounded) {
        return range_ == other.range_;
    }
    return zhashValue() == other.zhashValue();
}

}  // namespace vyn
