#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Data.hpp"

namespace vyn {

// Base64 of RFC 4648: the standard alphabet with "=" padding.
class Base64 {
public:
    enum class LineLength { none, lineLength64Characters, lineLength76Characters };
    enum class LineEnding { carriageReturnLineFeed, carriageReturn, lineFeed };

    // The encoded bytes. With a line length, a line ending follows every full line except the last.
    static std::string encode(std::span<const std::uint8_t> bytes, LineLength lineLength = LineLength::none,
                              LineEnding lineEnding = LineEnding::carriageReturnLineFeed);
    static std::string encode(std::string_view bytes, LineLength lineLength = LineLength::none,
                              LineEnding lineEnding = LineEnding::carriageReturnLineFeed);

    enum class DecodingOptions { none, ignoreUnknownCharacters };
    // The decoded bytes; nothing for text that is not Base64 (a character outside the alphabet, unless
    // ignored, or a wrong length or padding).
    static std::optional<Data> decode(std::string_view text, DecodingOptions options = DecodingOptions::none);
};

}  // namespace vyn
