/*
 * Draws the text of labels and text fields; other views get nothing from it. The kind of view
 * decides how the layout options are filled, and a local helper then lays the text out and centres
 * it vertically in the view's bounds.
 */
#include "uikit/render/LayerRenderer.hpp"

#include "coregraphics/CGContext.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

namespace {

void drawText(const NSAttributedString& text, const UIFont& font, CGContext& context, const CGRect& area,
              const PangoTextLayout::Options& options) {
    if (text.empty()) {
        return;
    }
    // The offset needs the laid out height, so the layout is built first. Text taller than the
    // area sticks out evenly above and below.
    const PangoTextLayout layout(text, font, options);
    // Text sits in the middle of its view's height, as labels and fields show it.
    layout.draw(context.cairo(), {area.minX(), area.minY() + (area.size.height - layout.size().height) / 2});
}

}  // namespace

void LayerRenderer::drawViewContent(const UIView& viewToDraw, CGContext& context) {
    const UIView* view = &viewToDraw;
    const CGRect bounds = view->bounds();
    // A label without attributed text fails this test and draws nothing.
    if (const auto* label = dynamic_cast<const UILabel*>(view); label != nullptr && label->attributedText()) {
        PangoTextLayout::Options options;
        options.maxWidth = bounds.size.width;
        options.numberOfLines = label->numberOfLines();
        options.alignment = label->textAlignment();
        options.lineBreakMode = label->lineBreakMode();
        drawText(*label->attributedText(), label->font(), context, bounds, options);
    } else if (const auto* field = dynamic_cast<const UITextField*>(view)) {
        PangoTextLayout::Options options;
        options.maxWidth = bounds.size.width;
        options.numberOfLines = 1;
        // One flag picks both the string and its colour, so a placeholder is never drawn in the
        // text colour. With no placeholder either, the string is empty and the helper returns
        // early.
        const bool empty = field->text().empty();
        const std::string shown = empty ? field->placeholder().value_or("") : field->text();
        const UIColor color = empty ? UIColor(0.24, 0.24, 0.26, 0.3) : field->textColor();
        drawText(NSAttributedString(shown, {{NSAttributedString::Keys::foregroundColor, color}}),
                 field->font(), context, bounds, options);
    }
}

}  // namespace vyn
