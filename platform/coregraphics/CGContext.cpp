/*
 * Draws paths, rectangles, images and blurred backdrops into a Cairo image surface and reads the
 * pixels back. Cairo holds the transform, clip, current path and line style, while the fill and
 * stroke colours and a stack of alphas are kept beside it and joined into Cairo's source just
 * before painting. The alpha stack moves in step with Cairo's own save and restore. Paths are
 * gathered first, then used up by a fill, stroke or clip. Code that touches pixel memory directly
 * must flush the surface before reading and mark it dirty after writing.
 */
#include "coregraphics/CGContext.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "coregraphics/GaussianBlur.hpp"
#include "coregraphics/PixelBufferPool.hpp"

namespace vyn {

namespace {

// Adds to whatever path `cr` already has. Cairo transforms points as they are added, so a later
// change of transform does not move them.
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
                // Cairo has no quadratic curves, so the curve is raised to a cubic whose control
                // points lie two thirds of the way from each end to the quadratic's control point.
                // From (0,0) through (3,3) to (6,0), they are (2,2) and (4,2).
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

// Whether `rect` spans less than Cairo's finest step (1/256 of a pixel) either way, or so few pixels that
// an image of `width` x `height` pixels would shrink past what its sampling holds (16.16 fixed point).
bool tooThinToSample(cairo_t* cr, const CGRect& rect, int width, int height) {
    constexpr double kFinestStep = 1.0 / 256;
    constexpr double kMostShrink = 16384;
    // The two sides are carried to device space as vectors, so rotation and skew count: a width of
    // 10 under a scale of 2 spans 20 pixels.
    double wx = rect.width(), wy = 0, hx = 0, hy = rect.height();
    cairo_user_to_device_distance(cr, &wx, &wy);
    cairo_user_to_device_distance(cr, &hx, &hy);
    const double across = std::hypot(wx, wy);
    const double down = std::hypot(hx, hy);
    // Negating the whole test makes a NaN length, which fails every comparison, count as too thin.
    // The step checks come first, so neither division meets a zero. An image 32768 pixels wide
    // passes the width test at 2 pixels across (a shrink of 16384) but not at 1.
    return !(across >= kFinestStep && down >= kFinestStep && width / across <= kMostShrink &&
             height / down <= kMostShrink);
}

// Drops one reference; the surface lives on while a Cairo context or pattern still holds another.
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using OwnedSurface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// The pixels of `source` in `box` (its own pixel coordinates), each channel blurred with a Gaussian of
// `sigma` pixels, weighted by how much of the blur fell inside the box so that its edges do not fade.
OwnedSurface blurredPixels(cairo_surface_t* source, const cairo_rectangle_int_t& box, double sigma) {
    const std::size_t count = static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height);
    // Four planes hold the colour and alpha bytes; the fifth, filled with ones, goes through the
    // same blur and so records how much of the blur fell inside the box.
    std::vector<std::vector<float>> channels(5, std::vector<float>(count));
    const unsigned char* data = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            std::uint32_t word = 0;
            // `box` must lie within `source`, as these offsets are not checked here;
            // `blurBackdrop` clamps it to the surface. Reading a whole native-endian word lets the
            // shifts below find the same channels on either byte order.
            std::memcpy(&word, data + (box.y + y) * stride + (box.x + x) * 4, 4);
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(box.width) +
                                   static_cast<std::size_t>(x);
            for (int channel = 0; channel < 4; ++channel) {
                // Cairo stores colours premultiplied by alpha, so the channels can be averaged
                // separately without transparent pixels tinting their neighbours.
                channels[static_cast<std::size_t>(channel)][at] =
                    static_cast<float>((word >> (channel * 8)) & 0xff);
            }
            channels[4][at] = 1;
        }
    }
    for (auto& channel : channels) {
        GaussianBlur::apply(channel, box.width, box.height, sigma);
    }
    OwnedSurface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height));
    unsigned char* outData = cairo_image_surface_get_data(out.get());
    const int outStride = cairo_image_surface_get_stride(out.get());
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(box.width) +
                                   static_cast<std::size_t>(x);
            // Near an edge where half the blur falls outside, an even 200 comes out as 100 with
            // weight 0.5, and 100 / 0.5 restores 200. The floor keeps the division away from zero.
            const float weight = std::max(channels[4][at], 1e-6f);
            std::uint32_t word = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const long value = std::lround(channels[static_cast<std::size_t>(channel)][at] / weight);
                // Without the clamp, a value rounded to 256 would spill into the next channel's
                // bits.
                word |= static_cast<std::uint32_t>(std::clamp(value, 0L, 255L)) << (channel * 8);
            }
            std::memcpy(outData + y * outStride + x * 4, &word, 4);
        }
    }
    // The pixels were written behind Cairo's back, so it must be told before the surface serves as
    // a source.
    cairo_surface_mark_dirty(out.get());
    return out;
}

}  // namespace

std::shared_ptr<CGContext> CGContext::makeBitmap(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    cairo_surface_t* surface = PixelBufferPool::shared().makeSurface(width, height);
    // Cairo reports a failed creation through the status of the surface it returns, not through a
    // null pointer.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_surface_destroy(surface);  // The context keeps its own reference.
    return std::make_shared<CGContext>(Passkey{}, cr, width, height);
}

// Takes over the caller's reference to `cr`, which the destructor gives back; the surface's last
// reference may go with it.
CGContext::CGContext(Passkey, cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {}

CGContext::~CGContext() {
    cairo_destroy(cr_);
}

// Returns red, green, blue, alpha, with the colours still premultiplied: the word 0x80400000 gives
// {64, 0, 0, 128}. A point outside the bitmap reads as transparent.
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

// Takes a snapshot: the pixels go to a separate surface, so later drawing here does not change the
// image.
CGImage CGContext::makeImage() const {
    cairo_surface_t* target = cairo_get_target(cr_);
    cairo_surface_flush(target);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, target, 0, 0);
    // Copies the pixels, alpha included, rather than blending them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return *CGImage::adopt(copy);
}

void CGContext::saveGState() {
    cairo_save(cr_);
    // Duplicates the top entry, so `setAlpha` inside the saved state leaves the outer value alone.
    alphaStack_.push_back(alphaStack_.back());
}

void CGContext::restoreGState() {
    cairo_restore(cr_);
    // The bottom entry stays, since `applySource` and `draw` read `back()`, which needs a
    // non-empty stack.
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

// Cairo's matrix takes its six values in the same order as CGAffineTransform. The new transform
// acts on points before the one already in force.
void CGContext::concatenate(const CGAffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cr_, &m);
}

// Cairo has a single source for filling and stroking, so the two colours wait in fields until
// `applySource` picks one.
void CGContext::setFillColor(const CGColor& color) {
    fill_ = color;
}
void CGContext::setStrokeColor(const CGColor& color) {
    stroke_ = color;
}
void CGContext::setLineWidth(CGFloat width) {
    // Cairo measures the width in user space at the time of stroking, so the transform in force
    // then scales the line.
    cairo_set_line_width(cr_, width);
}

void CGContext::setLineCap(CGLineCap cap) {
    // Indexed by the enum's value, so the entries must stay in the order of CGLineCap's members;
    // the join table below works likewise.
    static constexpr cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND,
                                                CAIRO_LINE_CAP_SQUARE};
    cairo_set_line_cap(cr_, caps[static_cast<int>(cap)]);
}

void CGContext::setLineJoin(CGLineJoin join) {
    static constexpr cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                                  CAIRO_LINE_JOIN_BEVEL};
    cairo_set_line_join(cr_, joins[static_cast<int>(join)]);
}

// An empty list turns dashing off. Cairo takes a negative length, or lengths that are all zero, as
// an error that stops the context from drawing.
void CGContext::setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths) {
    cairo_set_dash(cr_, lengths.data(), static_cast<int>(lengths.size()), phase);
}

void CGContext::setAlpha(CGFloat alpha) {
    alphaStack_.back() = alpha;
}

// A colour alpha of 0.8 under a context alpha of 0.5 paints at 0.4. Must run before each fill or
// stroke, since the other colour may have been the last source set.
void CGContext::applySource(const CGColor& color) const {
    cairo_set_source_rgba(cr_, color.red, color.green, color.blue, color.alpha * alphaStack_.back());
}

// Any path being gathered is lost: the rectangle replaces it and `cairo_fill` then empties it.
void CGContext::fill(const CGRect& rect) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    applySource(fill_);
    cairo_fill(cr_);
}

// Makes the area transparent whatever the colours and alpha are, still within the clip. The
// restore brings the operator back but not the caller's path, which Cairo does not save.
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

// Empties the path, so filling and then stroking a shape means adding it twice.
void CGContext::fillPath(CGPathFillRule rule) {
    cairo_set_fill_rule(cr_, fillRule(rule));
    applySource(fill_);
    cairo_fill(cr_);
}

void CGContext::strokePath() {
    applySource(stroke_);
    cairo_stroke(cr_);
}

// Intersects with the clip in force, so repeated calls can only narrow it; `restoreGState` widens
// it again. The path is used up.
void CGContext::clip(CGPathFillRule rule) {
    cairo_set_fill_rule(cr_, fillRule(rule));
    cairo_clip(cr_);
}

void CGContext::draw(const CGImage& image, const CGRect& rect) {
    // An empty rectangle draws nothing (scaling to it would leave Cairo without an inverse), and neither
    // does a sliver of one: it would leave no mark, and Cairo cannot sample an image shrunk that far.
    if (image.width() == 0 || image.height() == 0 || !(rect.width() > 0 && rect.height() > 0) ||
        tooThinToSample(cr_, rect, image.width(), image.height())) {
        return;
    }
    cairo_save(cr_);
    cairo_translate(cr_, rect.minX(), rect.minY());
    // Maps image pixels onto the rectangle: 100 pixels into a width of 50 gives a scale of 0.5.
    // The source can then sit at the origin, and painting leaves no mark beyond the image's edges.
    cairo_scale(cr_, rect.width() / image.width(), rect.height() / image.height());
    cairo_set_source_surface(cr_, image.cairoSurface(), 0, 0);
    cairo_paint_with_alpha(cr_, alphaStack_.back());
    cairo_restore(cr_);
}

void CGContext::blurBackdrop(const CGRect& rect, CGFloat radius) {
    // While a group is pushed, drawing lands in the group's surface, so the backdrop is read from
    // there. It must be an image surface because its pixels are read directly.
    cairo_surface_t* target = cairo_get_group_target(cr_);
    if (!(rect.width() > 0 && rect.height() > 0) || radius <= 0 ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
        return;
    }
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr_, &dx, &dy);
    // The blur runs on pixels, so sigma, half the radius, is scaled to device units: a radius of
    // 20 under a scale of 2 gives a sigma of 20.
    const double sigma = radius / 2 * std::hypot(dx, dy);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, rect.minX(), rect.minY(), rect.width(), rect.height());
    // Clipping comes before asking for the extents, so they shrink to the visible part of the
    // rectangle. The same clip later confines the paint.
    cairo_clip(cr_);
    cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
    cairo_user_to_device(cr_, &x0, &y0);
    cairo_user_to_device(cr_, &x1, &y1);
    // Device coordinates to the target's pixels, with room around for what blurs in.
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    // Beyond three sigmas a Gaussian adds next to nothing; a sigma of 10 reads 30 more pixels on
    // each side.
    const double reach = std::ceil(3 * sigma);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    // The min and max allow for a transform that flips an axis. With an edge at 20 and a reach of
    // 30, the box would start at -10 and is cut to 0.
    const int left = std::clamp(static_cast<int>(std::floor(std::min(x0, x1) + offsetX - reach)), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(std::min(y0, y1) + offsetY - reach)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(std::max(x0, x1) + offsetX + reach)), 0, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(std::max(y0, y1) + offsetY + reach)), 0, height);
    if (right > left && bottom > top) {
        cairo_surface_flush(target);
        const OwnedSurface blurred =
            blurredPixels(target, cairo_rectangle_int_t{left, top, right - left, bottom - top}, sigma);
        // Places the blurred pixels in device units, taking off the offset added above. Cairo
        // keeps the clip in device space, so resetting the transform does not move it.
        cairo_identity_matrix(cr_);
        cairo_set_source_surface(cr_, blurred.get(), left - offsetX, top - offsetY);
        // Replaces the sharp backdrop instead of blending over it, which would let it show through
        // wherever the pixels are translucent.
        cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr_);
    }
    cairo_restore(cr_);
}

}  // namespace vyn
