#pragma once

#include <cstdint>

namespace vyn {

// Options of view animations: flags in the low bits, a curve in bits 16-19, a transition in bits 20-23.
// Raw values as on the platform; combine with |.
enum class UIViewAnimationOptions : std::uint32_t {
    none = 0,
    layoutSubviews = 1u << 0,
    allowUserInteraction = 1u << 1,
    beginFromCurrentState = 1u << 2,
    repeat = 1u << 3,
    autoreverse = 1u << 4,
    curveEaseInOut = 0u << 16,
    curveEaseIn = 1u << 16,
    curveEaseOut = 2u << 16,
    curveLinear = 3u << 16,
    transitionFlipFromLeft = 1u << 20,
    transitionFlipFromRight = 2u << 20,
    transitionCurlUp = 3u << 20,
    transitionCurlDown = 4u << 20,
    transitionCrossDissolve = 5u << 20,
    transitionFlipFromTop = 6u << 20,
    transitionFlipFromBottom = 7u << 20,
};

constexpr UIViewAnimationOptions operator|(UIViewAnimationOptions a, UIViewAnimationOptions b) {
    return static_cast<UIViewAnimationOptions>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// Whether every flag of `flags` is set in `options`; a curve or transition in `flags` must be the one
// `options` holds.
constexpr bool contains(UIViewAnimationOptions options, UIViewAnimationOptions flags) {
    constexpr std::uint32_t curveField = 0xfu << 16;
    constexpr std::uint32_t transitionField = 0xfu << 20;
    const auto o = static_cast<std::uint32_t>(options);
    const auto f = static_cast<std::uint32_t>(flags);
    const std::uint32_t flagBits = f & ~(curveField | transitionField);
    const bool curveMatches = (f & curveField) == 0 || (o & curveField) == (f & curveField);
    const bool transitionMatches =
        (f & transitionField) == 0 || (o & transitionField) == (f & transitionField);
    return (o & flagBits) == flagBits && curveMatches && transitionMatches;
}

}  // namespace vyn
