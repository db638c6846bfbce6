/*
 * Paints filled shapes, soft shadows and vertically centred text into a graphics context. Text
 * given as a plain string is first turned into attributed text, then takes the same path as the
 * rest: options are built from the area, a shared layout is fetched, and it is drawn and its
 * height returned. The plain page is composed from these same pieces.
 */
#include "uikit/render/ControlDrawing.hpp"

#include "coregraphics/CGContext.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

namespace {

NSAttributedString coloured(const std::string& text, const UIColor& color) {
    return NSAttributedString(text, {{NSAttributedString::Keys::foregroundColor, color}});
}

}  // namespace

void ControlDrawing::fill(CGContext& context, const CGPath& path, const UIColor& color) {
    context.beginPath();
    context.addPath(path);
    context.setFillColor(color.cgColor());
    context.fillPath();
}

void ControlDrawing::fillWithShadow(CGContext& context, const CGPath& path, const UIColor& color) {
    // A few widening rings of faint black under the shape make a cheap, soft shadow.
    for (int ring = 3; ring >= 1; --ring) {
        context.saveGState();
        context.translateBy(0, 1.5);
        context.beginPath();
        context.addPath(path);
        context.setStrokeColor(CGColor{0, 0, 0, 0.05});
        // The widths are 4.5, 3 and 1.5. Half of each stroke lies outside the path, so the shadow
        // reaches 2.25 past the shifted outline and is darkest near it, where all three overlap.
        context.setLineWidth(ring * 1.5);
        context.strokePath();
        context.restoreGState();
    }
    // The shape comes last, to cover the part of the strokes that falls inside it.
    fill(context, path, color);
}

CGFloat ControlDrawing::drawText(CGContext& context, const NSAttributedString& text, const UIFont& font,
                                 const CGRect& area, NSTextAlignment alignment, int lines) {
    // A width of 0 would mean no wrapping to the layout, so an area without width has to be turned
    // away here.
    if (text.empty() || area.width() <= 0) {
        return 0;
    }
    PangoTextLayout::Options options;
    options.maxWidth = area.width();
    options.numberOfLines = lines;
    options.alignment = alignment;
    options.lineBreakMode = lines == 1 ? NSLineBreakMode::byTruncatingTail : NSLineBreakMode::byWordWrapping;
    const auto layout = PangoTextLayout::shared(text, font, options);
    // Half of the spare height goes above the text: 18 high in an area of 30 starts 6 down. Text
    // taller than the area starts above it.
    layout->draw(context.cairo(), {area.minX(), area.minY() + (area.height() - layout->size().height) / 2});
    return layout->size().height;
}

CGFloat ControlDrawing::drawText(CGContext& context, const std::string& text, const UIFont& font,
                                 const UIColor& color, const CGRect& area, NSTextAlignment alignment,
                                 int lines) {
    return drawText(context, coloured(text, color), font, area, alignment, lines);
}

CGFloat ControlDrawing::textHeight(const std::string& text, const UIFont& font, CGFloat width, int lines) {
    if (text.empty()) {
        return 0;
    }
    return PangoTextLayout::measure(NSAttributedString(text), font, width, lines).height;
}

void ControlDrawing::drawPlainPage(CGContext& context, const CGRect& area, const std::string& title,
                                   const std::string& address) {
    fill(context, CGPath::rect(area), UIColor::white());
    const CGRect text = area.insetBy(24, 0);
    // On a page 500 high that starts at 0 this is 200: the title's box spans 160 to 190 and the
    // address's 200 to 260.
    const CGFloat middle = area.minY() + area.height() * 0.4;
    if (!title.empty()) {
        drawText(context, title, UIFont::systemFont(20, UIFont::Weight::semibold), UIColor::black(),
                 CGRect(text.minX(), middle - 40, text.width(), 30), NSTextAlignment::center);
    }
    drawText(context, address, UIFont::systemFont(15), UIColor(0.24, 0.24, 0.26, 0.6),
             CGRect(text.minX(), middle, text.width(), 60), NSTextAlignment::center, 3);
}

}  // namespace vyn
