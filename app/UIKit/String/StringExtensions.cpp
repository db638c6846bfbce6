/*
 * Converts and checks text: separators, prefixes, validators and Base64. A validator supplies a
 * regular expression and perhaps length bounds; the single check reports which bound was missed,
 * while the compound one merges the expressions into one predicate and answers just valid or
 * invalid.
 */
#include "UIKit/String/StringExtensions.hpp"

#include <vector>

#include "foundation/Base64.hpp"
#include "foundation/NSPredicate.hpp"
#include "foundation/TextCase.hpp"

namespace vyn {

namespace {

// Walks one sequence at a time: the lead byte gives the length, and each further byte must have
// the form 10xxxxxx. For C3 A9, C3 >> 5 is 6, so the length is 2, and A9 & C0 is 80, so it passes.
// C3 alone fails because its sequence would run past the end. Empty text passes.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80           ? 1
                             : (byte >> 5) == 0x6  ? 2
                             : (byte >> 4) == 0xE  ? 3
                             : (byte >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

bool outside(std::size_t count, const StringValidator::LengthRange& range) {
    // Signed, so that a negative bound compares as a negative number instead of converting to a
    // huge unsigned one.
    auto length = static_cast<long long>(count);
    return length < range.min || length > range.max;
}

}  // namespace

const std::string& String::defaultValue() {
    // Lives until the program ends, so the returned reference stays valid.
    static const std::string text;
    return text;
}

std::string String::rawValue(Separator separator) {
    switch (separator) {
        case Separator::space:
            return " ";
        case Separator::dot:
            return " \u2022 ";
        case Separator::hiphen:
            return "-";
    }
    return {};
}

std::optional<String::Separator> String::separatorFromRaw(std::string_view text) {
    // Compares with rawValue, so both directions share one spelling, and the dot matches only with
    // its surrounding spaces. A new separator must be added to this list as well as to the switch.
    for (auto separator : {Separator::space, Separator::dot, Separator::hiphen}) {
        if (rawValue(separator) == text) {
            return separator;
        }
    }
    return std::nullopt;
}

bool hasValue(std::string_view text) {
    return !text.empty();
}

std::string removePrefix(std::string_view text, std::string_view prefix) {
    if (text.starts_with(prefix)) {
        // Shortens the local view, and just once: removing "a" from "aab" gives "ab".
        text.remove_prefix(prefix.size());
    }
    return std::string(text);
}

ValidatorResponse validate(std::string_view text, const StringValidator& validator) {
    // Length is judged before content. With numericOnly(4, 6), "abc" is underflow although it has
    // no digits, "1234567" is overflow, "12ab" is invalid and "1234" is valid.
    if (auto range = validator.lengthRange()) {
        auto count = static_cast<long long>(TextCase::characterCount(text));
        if (count < range->min) {
            return ValidatorResponse::underflow;
        }
        if (count > range->max) {
            return ValidatorResponse::overflow;
        }
    }
    return NSPredicate::matches(validator.regex()).evaluate(text) ? ValidatorResponse::valid
                                                                  : ValidatorResponse::invalid;
}

ValidatorResponse validate(std::string_view text, const StringValidatorSet& validators,
                           PredicateOperation operation) {
    if (validators.empty()) {
        return ValidatorResponse::valid;
    }
    std::vector<NSPredicate> predicates;
    for (const auto& validator : validators) {
        auto range = validator.lengthRange();
        // A missed bound settles the whole `and_` check, so the set's iteration order does not
        // matter. With `or_`, bounds count only where the expression itself contains them, as for
        // username; numericOnly(4, 6) then accepts "12".
        if (operation == PredicateOperation::and_ && range &&
            outside(TextCase::characterCount(text), *range)) {
            return ValidatorResponse::invalid;
        }
        predicates.push_back(NSPredicate::matches(validator.regex()));
    }
    auto combined = operation == PredicateOperation::and_ ? NSPredicate::andPredicate(std::move(predicates))
                                                          : NSPredicate::orPredicate(std::move(predicates));
    return combined.evaluate(text) ? ValidatorResponse::valid : ValidatorResponse::invalid;
}

std::optional<std::string> base64Password(std::string_view text) {
    if (!isValidUtf8(text)) {
        return std::nullopt;
    }
    // Three bytes become four characters, so 48 bytes fill one line of 64 and a 49th starts a
    // second line.
    return Base64::encode(text, Base64::LineLength::lineLength64Characters,
                          Base64::LineEnding::carriageReturnLineFeed);
}

}  // namespace vyn
