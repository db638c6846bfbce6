#pragma once

#include <cstdint>

namespace vyn {

// Underline and strikethrough styles as the text attributes store them (std::int64_t raw values).
enum class NSUnderlineStyle : std::int64_t {
    none = 0x00,
    single = 0x01,
    thick = 0x02,
    doubleLine = 0x09,
    patternDot = 0x0100,
    patternDash = 0x0200,
    patternDashDot = 0x0300,
    patternDashDotDot = 0x0400,
    byWord = 0x8000,
};

}  // namespace vyn
