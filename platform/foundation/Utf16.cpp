#include "foundation/Utf16.hpp"

namespace vyn {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `at`, advancing it; a bad sequence yields U+FFFD and skips one byte.
char32_t decodeOne(std::string_view text, std::size_t& at, bool& valid) {
    const auto lead = static_cast<unsigned char>(text[at]);
    valid = true;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t count = 0;
    char32_t point = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 1;
        point = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 2;
        point = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 3;
        point = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++at;
        valid = false;
        return kReplacement;
    }
    if (at + count >= text.size()) {
        ++at;
        valid = false;
        return kReplacement;
    }
    for (std::size_t i = 1; i <= count; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            valid = false;
            return kReplacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++at;
        valid = false;
        return kReplacement;
    }
    at += count + 1;
    return point;
}

void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

}  // namespace

std::u16string Utf16::fromUtf8(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    bool valid = true;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = decodeOne(text, at, valid);
        if (point >= 0x10000) {
            result.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(point));
        }
    }
    return result;
}

std::string Utf16::toUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            point = kReplacement;
        }
        appendUtf8(result, point);
    }
    return result;
}

std::size_t Utf16::length(std::string_view text) {
    std::size_t units = 0;
    bool valid = true;
    for (std::size_t at = 0; at < text.size();) {
        units += decodeOne(text, at, valid) >= 0x10000 ? 2 : 1;
    }
    return units;
}

bool Utf16::isValidUtf8(std::string_view text) {
    bool valid = true;
    for (std::size_t at = 0; at < text.size();) {
        decodeOne(text, at, valid);
        if (!valid) {
            return false;
        }
    }
    return true;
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
    if (range.location > text16.size() || range.length > text16.size() - range.location) {
        return std::nullopt;
    }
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
