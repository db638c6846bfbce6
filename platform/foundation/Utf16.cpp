/*
 * Converts between UTF-8 and UTF-16 with ICU and answers lengths, searches and edits in UTF-16
 * code units. Searches and edits decode their whole texts, work on the units and, where the result
 * is a text, encode it back to UTF-8. Nothing is kept between calls, so the cost of decoding is
 * paid again by each one.
 */
#include "foundation/Utf16.hpp"

#include <unicode/ustring.h>

namespace vyn {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

// ICU replaces each maximal ill-formed subsequence of the input with one U+FFFD. A UTF-8 text never has
// more UTF-16 units than bytes, so one pass into a buffer of that size decodes it.
std::u16string decodeUtf8(std::string_view text) {
    std::u16string result(text.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), kReplacement, nullptr, &status);
    // Cut to what ICU wrote: "é" has two bytes but gives one unit. A failed conversion yields an
    // empty text.
    result.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return result;
}

}  // namespace

std::u16string Utf16::fromUtf8(std::string_view text) {
    return decodeUtf8(text);
}

std::string Utf16::toUtf8(std::u16string_view text) {
    // One unit needs at most three bytes, as "€" does; a surrogate pair is two units for four
    // bytes, within the six reserved.
    std::string result(text.size() * 3, '\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), kReplacement, nullptr, &status);
    result.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return result;
}

std::size_t Utf16::length(std::string_view text) {
    // Counted without decoding into a buffer.
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // Without a buffer ICU still reports the length needed and sets the overflow status, which
    // therefore counts as success below.
    u_strFromUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), kReplacement,
                         nullptr, &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0;
}

bool Utf16::isValidUtf8(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    // Without a buffer, overflow is the normal outcome for a valid text that is not empty, so the
    // test names the two failures instead of asking for success.
    return status != U_INVALID_CHAR_FOUND && status != U_ILLEGAL_ARGUMENT_ERROR;
}

NSRange Utf16::range(std::string_view text, std::string_view needle) {
    if (needle.empty()) {
        return {NSRange::NSNotFound, 0};
    }
    const std::u16string haystack16 = fromUtf8(text);
    const std::u16string needle16 = fromUtf8(needle);
    const auto at = haystack16.find(needle16);
    if (at == std::u16string::npos) {
        return {NSRange::NSNotFound, 0};
    }
    return {at, needle16.size()};
}

std::optional<std::string> Utf16::substring(std::string_view text, NSRange range) {
    const std::u16string text16 = fromUtf8(text);
    // Comparing the length with what is left after the location avoids a sum that could wrap. With
    // five units and location 3, lengths up to 2 pass.
    if (range.location > text16.size() || range.length > text16.size() - range.location) {
        return std::nullopt;
    }
    // A range that cuts a surrogate pair leaves half of it, which comes back as U+FFFD.
    return toUtf8(std::u16string_view(text16).substr(range.location, range.length));
}

std::optional<std::string> Utf16::replacing(std::string_view text, NSRange range,
                                            std::string_view replacement) {
    std::u16string text16 = fromUtf8(text);
    if (range.location > text16.size() || range.length > text16.size() - range.location) {
        return std::nullopt;
    }
    text16.replace(range.location, range.length, fromUtf8(replacement));
    return toUtf8(text16);
}

}  // namespace vyn
