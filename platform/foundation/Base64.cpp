/*
 * Encodes and decodes through OpenSSL's block functions and adds what they leave out. Encoding
 * cuts the single run of symbols into lines; decoding first filters and checks the text, so that
 * OpenSSL gets whole quads, then trims the bytes that stand for padding.
 */
#include "foundation/Base64.hpp"

#include <openssl/evp.h>

#include <array>

namespace vyn {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> decodingTable() {
    std::array<int, 256> table{};
    // Zero is the value of 'A', so characters outside the alphabet need a different mark.
    for (auto& entry : table) {
        entry = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}

std::size_t lineLengthOf(Base64::LineLength length) {
    switch (length) {
        case Base64::LineLength::lineLength64Characters:
            return 64;
        case Base64::LineLength::lineLength76Characters:
            return 76;
        case Base64::LineLength::none:
            return 0;
    }
    return 0;
}

const char* lineEndingOf(Base64::LineEnding ending) {
    switch (ending) {
        case Base64::LineEnding::carriageReturn:
            return "\r";
        case Base64::LineEnding::lineFeed:
            return "\n";
        case Base64::LineEnding::carriageReturnLineFeed:
            return "\r\n";
    }
    return "\r\n";
}

}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes, LineLength lineLength,
                           LineEnding lineEnding) {
    // Every started group of 3 bytes gives 4 symbols, plus one place for the NUL that OpenSSL
    // writes: 4 bytes need (4 + 2) / 3 * 4 + 1 = 9, and the resize below keeps 8.
    std::string plain((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(plain.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    plain.resize(static_cast<std::size_t>(written));
    const std::size_t line = lineLengthOf(lineLength);
    if (line == 0 || plain.size() <= line) {
        return plain;
    }
    std::string wrapped;
    const char* ending = lineEndingOf(lineEnding);
    // With 100 symbols and lines of 64, this gives 64 symbols, an ending, then 36; append stops at
    // the end of plain by itself.
    for (std::size_t at = 0; at < plain.size(); at += line) {
        if (at > 0) {
            wrapped += ending;
        }
        wrapped.append(plain, at, line);
    }
    return wrapped;
}

std::string Base64::encode(std::string_view bytes, LineLength lineLength, LineEnding lineEnding) {
    return encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), lineLength,
                  lineEnding);
}

std::optional<Data> Base64::decode(std::string_view text, DecodingOptions options) {
    static constexpr auto kTable = decodingTable();
    // Pass 1: keep the alphabet and the padding, dropping (or refusing) everything else.
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        if (kTable[static_cast<unsigned char>(c)] >= 0 || c == '=') {
            symbols.push_back(c);
        } else if (options != DecodingOptions::ignoreUnknownCharacters) {
            return std::nullopt;
        }
    }
    // Pass 2: whole quads, padding only at the very end.
    if (symbols.size() % 4 != 0) {
        return std::nullopt;
    }
    // After the size check a pad can only exist in text of 4 or more symbols, so size - 2 does not
    // wrap when it is used. In 'AB=C' the pad sits at 2, late enough, but the C after it gets the
    // text refused.
    const auto firstPad = symbols.find('=');
    if (firstPad != std::string::npos &&
        (firstPad < symbols.size() - 2 || symbols.find_first_not_of('=', firstPad) != std::string::npos)) {
        return std::nullopt;
    }
    // The symbols are whole, well-padded quads now: OpenSSL decodes them, padding bytes included.
    Data bytes(symbols.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(symbols.data()),
                                        static_cast<int>(symbols.size()));
    if (decoded < 0) {
        return std::nullopt;
    }
    // OpenSSL counts padding as zero bytes: 'QQ==' decodes to 3 bytes, 2 pads are subtracted and 1
    // byte stays.
    const auto padding = firstPad == std::string::npos ? 0 : symbols.size() - firstPad;
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace vyn
