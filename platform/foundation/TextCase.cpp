/*
 * Changes the case of UTF-8 text and counts its characters by way of ICU, which works on UTF-16.
 * The three case methods differ only in the ICU function they hand to mapped(), which converts the
 * text, runs the function through icuString and converts back. characterCount uses a break
 * iterator instead and takes no locale.
 */
#include "foundation/TextCase.hpp"

#include <unicode/ubrk.h>
#include <unicode/ustring.h>

#include "foundation/IcuString.hpp"
#include "foundation/Utf16.hpp"

namespace vyn {
namespace {

const char* localeName(const std::optional<Locale>& locale) {
    // The root locale: Unicode's default rules, no language's special cases.
    return locale ? locale->identifier().c_str() : "";
}

// The output may be longer than the input ("straße" has 6 units, "STRASSE" 7), so its buffer is
// separate from the source. If the mapping fails, the caller gets the text unchanged.
template <class Mapping>
std::string mapped(std::string_view text, Mapping mapping) {
    const std::u16string source = Utf16::fromUtf8(text);
    auto result = icuString([&](UChar* buffer, int32_t capacity, UErrorCode* status) {
        return mapping(buffer, capacity, source.data(), static_cast<int32_t>(source.size()), status);
    });
    return result ? Utf16::toUtf8(*result) : std::string(text);
}

}  // namespace

std::string TextCase::uppercased(std::string_view text, const std::optional<Locale>& locale) {
    return mapped(text,
                  [&](UChar* out, int32_t capacity, const UChar* in, int32_t length, UErrorCode* status) {
                      return u_strToUpper(out, capacity, in, length, localeName(locale), status);
                  });
}

std::string TextCase::lowercased(std::string_view text, const std::optional<Locale>& locale) {
    return mapped(text,
                  [&](UChar* out, int32_t capacity, const UChar* in, int32_t length, UErrorCode* status) {
                      return u_strToLower(out, capacity, in, length, localeName(locale), status);
                  });
}

std::string TextCase::capitalized(std::string_view text, const std::optional<Locale>& locale) {
    return mapped(text,
                  [&](UChar* out, int32_t capacity, const UChar* in, int32_t length, UErrorCode* status) {
                      // A null break iterator makes ICU find the word starts with its own one for
                      // the locale.
                      return u_strToTitle(out, capacity, in, length, nullptr, localeName(locale), status);
                  });
}

std::size_t TextCase::characterCount(std::string_view text) {
    // The iterator refers to this buffer without copying it, so the buffer must outlive the
    // iterator.
    const std::u16string source = Utf16::fromUtf8(text);
    if (source.empty()) {
        return 0;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUBreakIteratorPointer breaks(
        ubrk_open(UBRK_CHARACTER, "", source.data(), static_cast<int32_t>(source.size()), &status));
    if (U_FAILURE(status)) {
        // Without an iterator the count falls back to UTF-16 units, which can exceed the character
        // count.
        return source.size();
    }
    std::size_t count = 0;
    // Each call returns the end of the next character; the start at 0 is not counted. An "e" with
    // a combining accent has one end, at 2, and counts once.
    for (int32_t at = ubrk_next(breaks.getAlias()); at != UBRK_DONE; at = ubrk_next(breaks.getAlias())) {
        ++count;
    }
    return count;
}

}  // namespace vyn
