/*
 * Translates the alignment token into the platform's own enums: one to one for text, but with
 * natural and justified adapted for buttons.
 */
#include "UIKit/Fonts/ZAlignment.hpp"

namespace vyn {

NSTextAlignment textAlignment(ZAlignment alignment) {
    switch (alignment) {
        case ZAlignment::center:
            return NSTextAlignment::center;
        case ZAlignment::left:
            return NSTextAlignment::left;
        case ZAlignment::right:
            return NSTextAlignment::right;
        case ZAlignment::justified:
            return NSTextAlignment::justified;
        case ZAlignment::natural:
            return NSTextAlignment::natural;
    }
    // Reached only by a value cast from outside the enum.
    return NSTextAlignment::natural;
}

UIControl::ContentHorizontalAlignment buttonAlignment(ZAlignment alignment) {
    using Alignment = UIControl::ContentHorizontalAlignment;
    switch (alignment) {
        case ZAlignment::center:
            return Alignment::center;
        case ZAlignment::left:
        // Natural shares the left case, so such a button stays left whichever way the script runs.
        case ZAlignment::natural:
            return Alignment::left;
        case ZAlignment::right:
            return Alignment::right;
        // Fill stretches the content across the control's width, the nearest match to justified
        // text.
        case ZAlignment::justified:
            return Alignment::fill;
    }
    return Alignment::left;
}

}  // namespace vyn
