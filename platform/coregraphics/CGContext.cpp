#include "coregraphics/CGContext.hpp"

#include <cairo.h>

#include <cstring>

#include "coregraphics/PixelBufferPool.hpp"

namespace vyn {

namespace {

void appendPath(cairo_t* cr, const CGPath& path) {
    for (const CGPath::Element& element : path.elements()) {
        const auto& p = element.points;
        switch (element.type) {
            case CGPath::ElementType::moveToPoint:
                cairo_move_to(cr, p[0].x, p[0].y);
                break;
            case CGPath::ElementType::addLineToPoint:
                cairo_line_to(cr, p[0].x, p[0].y);
                break;
            case CGPath::ElementType::addQuadCurveToPoint: {
                double x0 = 0, y0 = 0;
                cairo_get_current_point(cr, &x0, &y0);
                cairo_curve_to(cr, x0 + 2.0 / 3 * (p[0].x - x0), y0 + 2.0 / 3 * (p[0].y - y0),
                               p[1].x + 2.0 / 3 * (p[0].x - p[1].x), p[1].y + 2.0 / 3 * (p[0].y - p[1].y),
                               p[1].x, p[1].y);
                break;
            }
            case CGPath::ElementType::addCurveToPoint:
                cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                break;
            case CGPath::ElementType::closeSubpath:
                cairo_close_path(cr);
                break;
        }
    }
}

cairo_fill_rule_t fillRule(CGPathFillRule rule) {
    return rule == CGPathFillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

}  // namespace

std::shared_ptr<CGContext> CGContext::makeBitmap(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    cairo_surface_t* surface = PixelBufferPool::shared().makeSurface(width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_surface_destroy(surface);  // The context keeps its own reference.
    return std::make_shared<CGContext>(Passkey{}, cr, width, height);
}

CGContext::CGContext(Passkey, cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {}

CGContext::~CGContext() {
    cairo_destroy(cr_);
}

std::array<std::uint8_t, 4> CGContext::pixelBytes(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    cairo_surface_t* surface = cairo_get_target(cr_);
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t word = 0;
    std::memcpy(&word, row + x * 4, 4);
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
}

CGImage CGContext::makeImage() const {
    cairo_surface_t* target = cairo_get_target(cr_);
    cairo_surface_flush(target);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, target, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return *CGImage::adopt(copy);
}

void CGContext::saveGState() {
    cairo_save(cr_);
    alphaStack_.push_back(alphaStack_.back());
}

void CGContext::restoreGState() {
    cairo_restore(cr_);
    if (alphaStack_.size() > 1) {
        alphaStack_.pop_back();
    }
}

void CGContext::translateBy(CGFloat x, CGFloat y) {
    cairo_translate(cr_, x, y);
}
void CGContext::scaleBy(CGFloat x, CGFloat y) {
    cairo_scale(cr_, x, y);
}
void CGContext::rotate(CGFloat angle) {
    cairo_rotate(cr_, angle);
}

void CGContext::concatenate(const CGAffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cr_, &m);
}

void CGContext::setFillColor(const CGColor& color) {
    fill_ = color;
}
void CGContext::setStrokeColor(const CGColor& color) {
    stroke_ = color;
}
void CGContext::setLineWidth(CGFloat width) {
    cairo_set_line_width(cr_, width);
}

void CGContext::setLineCap(CGLineCap cap) {
    static constexpr cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND,
                                                CAIRO_LINE_CAP_SQUARE};
    cairo_set_line_cap(cr_, caps[static_cast<int>(cap)]);
}

void CGContext::setLineJoin(CGLineJoin join) {
    static constexpr cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                                  CAIRO_LINE_JOIN_BEVEL};
    cairo_set_line_join(cr_, joins[static_cast<int>(join)]);
}

void CGContext::setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths) {
    cairo_set_dash(cr_, lengths.data(), static_cast<int>(lengths.size()), phase);
}

void CGContext::setAlpha(CGFloat alpha) {
    alphaStack_.back() = alpha;
}

void CGContext::applySource(const CGColor& color) const {
    cairo_set_source_rgba(cr_, color.red, color.green, color.blue, color.alpha * alphaStack_.back());
}

void CGContext::fill(const CGRect& rect) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    applySource(fill_);
    cairo_fill(cr_);
}

void CGContext::clear(const CGRect& rect) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void CGContext::beginPath() {
    cairo_new_path(cr_);
}

void CGContext::addPath(const CGPath& path) {
    appendPath(cr_, path);
}

void CGContext::fillPath(CGPathFillRule rule) {
    cairo_set_fill_rule(cr_, fillRule(rule));
    applySource(fill_);
    cairo_fill(cr_);
}

void CGContext::strokePath() {
    applySource(stroke_);
    cairo_stroke(cr_);
}

void CGContext::clip(CGPathFillRule rule) {
    cairo_set_fill_rule(cr_, fillRule(rule));
    cairo_clip(cr_);
}

void CGContext::draw(const CGImage& image, const CGRect& rect) {
    // An empty rectangle draws nothing (scaling to it would leave Cairo without an inverse).
    if (image.width() == 0 || image.height() == 0 || !(rect.width() > 0 && rect.height() > 0)) {
        return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, rect.minX(), rect.minY());
    cairo_scale(cr_, rect.width() / image.width(), rect.height() / image.height());
    cairo_set_source_surface(cr_, image.cairoSurface(), 0, 0);
    cairo_paint_with_alpha(cr_, alphaStack_.back());
    cairo_restore(cr_);
}

}  // namespace vyn
