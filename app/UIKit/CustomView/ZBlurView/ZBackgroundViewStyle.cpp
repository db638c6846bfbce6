/*
 * Creates the backdrop styles and tells which of them count as dark. The presets are
 * function-local statics, built on first use and then returned as the same object, so they can be
 * compared by pointer.
 */
#include "UIKit/CustomView/ZBlurView/ZBackgroundViewStyle.hpp"

namespace vyn {

bool ZBackgroundViewStyle::isDark() const {
    // Only a blur carries its own flag; get_if gives null for the two other styles, which fall
    // through to true.
    if (const auto* blur = std::get_if<Blurred>(&rawValue_)) {
        return blur->isDark;
    }
    return true;
}

const std::shared_ptr<ZBackgroundViewStyle>& ZBackgroundViewStyle::none() {
    static const auto style = std::make_shared<ZBackgroundViewStyle>(None{});
    return style;
}

const std::shared_ptr<ZBackgroundViewStyle>& ZBackgroundViewStyle::dimmed() {
    static const auto style = std::make_shared<ZBackgroundViewStyle>(Dimmed{});
    return style;
}

const std::shared_ptr<ZBackgroundViewStyle>& ZBackgroundViewStyle::blurredLight() {
    static const auto style = blurred(UIBlurEffect::Style::light, false);
    return style;
}

const std::shared_ptr<ZBackgroundViewStyle>& ZBackgroundViewStyle::blurredExtraLight() {
    static const auto style = blurred(UIBlurEffect::Style::extraLight, false);
    return style;
}

const std::shared_ptr<ZBackgroundViewStyle>& ZBackgroundViewStyle::blurredDark() {
    static const auto style = blurred(UIBlurEffect::Style::dark, true);
    return style;
}

// Makes a new object on each call, so two equal blurs are different pointers; compare their
// rawValue instead.
std::shared_ptr<ZBackgroundViewStyle> ZBackgroundViewStyle::blurred(UIBlurEffect::Style style, bool isDark) {
    return std::make_shared<ZBackgroundViewStyle>(Blurred{style, isDark});
}

}  // namespace vyn
