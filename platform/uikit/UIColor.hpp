#pragma once

#include "coregraphics/CGColor.hpp"
#include "coregraphics/CGFloat.hpp"

namespace vyn {

// A colour: red, green, blue and alpha, each 0 to 1, in the device RGB space. Colours made in white and
// alpha are stored as equal red, green and blue, so UIColor(1, 1) equals UIColor(1, 1, 1, 1). Equality
// compares the four components. A value type; the default colour is opaque black.
class UIColor {
public:
    constexpr UIColor() = default;
    constexpr UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha = 1)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}
    // The platform's init(white:alpha:).
    constexpr UIColor(CGFloat white, CGFloat alpha)
        : red_(white), green_(white), blue_(white), alpha_(alpha) {}
    explicit constexpr UIColor(const CGColor& color)
        : red_(color.red), green_(color.green), blue_(color.blue), alpha_(color.alpha) {}

    static constexpr UIColor black() { return {0.0, 1.0}; }
    static constexpr UIColor darkGray() { return {1.0 / 3, 1.0}; }
    static constexpr UIColor gray() { return {0.5, 1.0}; }
    static constexpr UIColor lightGray() { return {2.0 / 3, 1.0}; }
    static constexpr UIColor white() { return {1.0, 1.0}; }
    static constexpr UIColor clear() { return {0.0, 0.0}; }
    static constexpr UIColor red() { return {1, 0, 0}; }
    static constexpr UIColor green() { return {0, 1, 0}; }
    static constexpr UIColor blue() { return {0, 0, 1}; }
    static constexpr UIColor cyan() { return {0, 1, 1}; }
    static constexpr UIColor yellow() { return {1, 1, 0}; }
    static constexpr UIColor magenta() { return {1, 0, 1}; }
    static constexpr UIColor orange() { return {1, 0.5, 0}; }
    static constexpr UIColor purple() { return {0.5, 0, 0.5}; }
    static constexpr UIColor brown() { return {0.6, 0.4, 0.2}; }
    // The adaptive system colours in their light appearance.
    static constexpr UIColor systemBlue() { return {0, 122.0 / 255, 1}; }
    static constexpr UIColor systemGreen() { return {52.0 / 255, 199.0 / 255, 89.0 / 255}; }
    static constexpr UIColor systemRed() { return {1, 59.0 / 255, 48.0 / 255}; }

    constexpr UIColor withAlphaComponent(CGFloat alpha) const { return {red_, green_, blue_, alpha}; }
    constexpr CGColor cgColor() const { return {red_, green_, blue_, alpha_}; }

    // The components, as the platform's getRed(_:green:blue:alpha:) hands them out; always succeeds.
    bool getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const;

    // Make this the fill or stroke colour of the current drawing context (both for `set`); nothing without
    // a context.
    void setFill() const;
    void setStroke() const;
    void set() const;

    constexpr bool operator==(const UIColor&) const = default;

private:
    CGFloat red_ = 0;
    CGFloat green_ = 0;
    CGFloat blue_ = 0;
    CGFloat alpha_ = 1;
};

}  // namespace vyn
