/*
 * Gives each snippet layout its picture size and the gap after it; the functions keep no state, so
 * both answers depend on the type alone.
 */
#include "UIKit/CustomView/ZSnippetView/ZSnippetViewType.hpp"

namespace vyn {

CGSize imageSize(ZSnippetViewType type) {
    switch (type) {
        case ZSnippetViewType::large:
            return {32, 32};
        case ZSnippetViewType::small:
            return {24, 24};
        case ZSnippetViewType::xsmall:
            return {16, 16};
        case ZSnippetViewType::noImage:
            break;
    }
    return {0, 0};
}

ZConstants::Padding paddingAfterImageView(ZSnippetViewType type) {
    switch (type) {
        case ZSnippetViewType::small:
            return ZConstants::Padding::k8;
        case ZSnippetViewType::xsmall:
            return ZConstants::Padding::k4;
        // large takes the wide gap too, so its text starts 32 + 16 = 48 points in, against 24 + 8
        // = 32 for small.
        case ZSnippetViewType::large:
        case ZSnippetViewType::noImage:
            break;
    }
    return ZConstants::Padding::k16;
}

}  // namespace vyn
