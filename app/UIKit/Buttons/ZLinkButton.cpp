/*
 * Builds an underlined title as one attributed string, with case, colour, font, underline and
 * alignment chosen by the type stored at construction. The constructor prepares fill and height;
 * text and alignment come with setAttributedText.
 */
#include "UIKit/Buttons/ZLinkButton.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"
#include "foundation/TextCase.hpp"

namespace vyn {

namespace {

// A single line broken into dashes, as the text renderer's underline styles combine.
constexpr std::int64_t dashedUnderline = 257;

}  // namespace

ZLinkButton::ZLinkButton(ZLinkButtonType type) {
    // setup does not read type_, so it can run before the type is stored.
    setup();
    type_ = type;
}

void ZLinkButton::setAttributedText(std::optional<std::string> title, const UIColor& color) {
    if (!title) {
        setAttributedTitle(std::nullopt, State::normal);
        return;
    }
    const bool link = type_ == ZLinkButtonType::link;
    NSMutableAttributedString text(link ? TextCase::capitalized(*title) : *title);
    // Measured after the case change, so that colour, font and underline cover the final text even
    // if capitalising altered its length.
    const NSRange range = fullRange(text);
    // The dashed type ignores the colour passed in.
    const UIColor lineColor = link ? color : ZLabelColor::secondary();
    addProperties(text, lineColor, link ? ZFontType::caption : ZFontType::overline, range);
    addUnderlinerProperties(text, lineColor, range,
                            link ? static_cast<std::int64_t>(NSUnderlineStyle::single) : dashedUnderline);
    setAttributedTitle(NSAttributedString(text), State::normal);
    setContentHorizontalAlignment(link ? ContentHorizontalAlignment::left
                                       : ContentHorizontalAlignment::right);
}

void ZLinkButton::setup() {
    setBackgroundColor(ZButtonBackgroundColor::inverse());
    titleLabel().setContentMode(ContentMode::scaleAspectFit);
    setHeightConstraint(*this, value(ZConstants::ButtonHeight::link));
    updateConstraints();
}

}  // namespace vyn
