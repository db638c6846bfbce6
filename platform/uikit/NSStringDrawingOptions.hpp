#pragma once

namespace vyn {

// How a text is measured or drawn in a rectangle. Raw values as on the platform; combine with |.
enum class NSStringDrawingOptions : unsigned {
    none = 0,
    // Lines start at the rectangle's top left and wrap at its width; otherwise the text is one line on a
    // baseline at the origin.
    usesLineFragmentOrigin = 1 << 0,
    usesFontLeading = 1 << 1,
    usesDeviceMetrics = 1 << 3,
    // With usesLineFragmentOrigin: only the lines that fit in the rectangle's height, the last truncated.
    truncatesLastVisibleLine = 1 << 5,
};

constexpr NSStringDrawingOptions operator|(NSStringDrawingOptions a, NSStringDrawingOptions b) {
    return static_cast<NSStringDrawingOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool contains(NSStringDrawingOptions options, NSStringDrawingOptions option) {
    return (static_cast<unsigned>(options) & static_cast<unsigned>(option)) != 0;
}

}  // namespace vyn
