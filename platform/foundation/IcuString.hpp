#pragma once

#include <unicode/utypes.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vyn {

// Runs an ICU function that writes UTF-16 text into a caller's buffer: `call(buffer, capacity, status)`
// returns the full length. The buffer grows once when ICU asks for more. Nothing on failure.
template <class Call>
std::optional<std::u16string> icuString(Call call) {
    std::u16string text(64, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = call(text.data(), static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR && length > 0) {
        status = U_ZERO_ERROR;
        text.assign(static_cast<std::size_t>(length), u'\0');
        length = call(text.data(), static_cast<int32_t>(text.size()), &status);
    }
    if (U_FAILURE(status) || length < 0) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace vyn
