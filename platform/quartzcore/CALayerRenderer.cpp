#include "quartzcore/CALayerRenderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coregraphics/CGContext.hpp"
#include "coregraphics/GaussianBlur.hpp"
#include "log/Logger.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CAHeldValues.hpp"
#include "quartzcore/CAReplicatorLayer.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "quartzcore/KeptDrawingCache.hpp"
#include "quartzcore/MaskGroupCache.hpp"
#include "quartzcore/ShadowMaskCache.hpp"
#include "quartzcore/StackRoom.hpp"

namespace vyn {

namespace {

CGPath outlineOf(const CALayer& layer) {
    return CGPath::roundedRect(layer.bounds(), layer.cornerRadius(), layer.maskedCorners());
}

bool isEmpty(const CGRect& rect) {
    return !(rect.size.width > 0 && rect.size.height > 0);
}

// Whole device pixels from `left`, `top` up to `right`, `bottom`; nothing when empty or out of range.
std::optional<cairo_rectangle_int_t> pixelBox(double left, double top, double right, double bottom) {
    constexpr double kLargest = 1 << 30;
    if (!(right > left && bottom > top) || left < -kLargest || top < -kLargest || right > kLargest ||
        bottom > kLargest) {
        return std::nullopt;
    }
    return cairo_rectangle_int_t{static_cast<int>(left), static_cast<int>(top),
                                 static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

// The device pixels `box` (in user space) touches, partly covered ones included; nothing when it reaches
// past what a pixel index holds.
std::optional<cairo_rectangle_int_t> pixelsTouched(cairo_t* cr, const CGRect& box) {
    double xs[4] = {box.minX(), box.maxX(), box.minX(), box.maxX()};
    double ys[4] = {box.minY(), box.minY(), box.maxY(), box.maxY()};
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
    }
    return pixelBox(std::floor(*std::min_element(xs, xs + 4)), std::floor(*std::min_element(ys, ys + 4)),
                    std::ceil(*std::max_element(xs, xs + 4)), std::ceil(*std::max_element(ys, ys + 4)));
}

// Clips to whole device pixels, so that those inside get exactly what they got without the clip.
void clipToPixels(cairo_t* cr, const cairo_rectangle_int_t& pixels) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_clip(cr);
    cairo_set_matrix(cr, &matrix);
}

// The device pixels the clip reaches.
std::optional<cairo_rectangle_int_t> clipPixels(cairo_t* cr) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    return pixelsTouched(cr, CGRect(x0, y0, x1 - x0, y1 - y0));
}

std::string nameOf(const CALayer& layer) {
    return layer.name().empty() ? std::string("a layer") : "layer '" + layer.name() + "'";
}

CGColor withAlpha(CGColor color, CGFloat alpha) {
    color.alpha *= alpha;
    return color;
}

// The coverage of `shape` over `box` at `scale` device pixels per point, blurred with a Gaussian of
// `sigma` points: opaque black, premultiplied, so each pixel is its alpha in the top byte.
std::shared_ptr<CGContext> blurredCoverage(const CGPath& shape, const CGRect& box, double sigma, double scale,
                                           int width, int height) {
    auto coverage = CGContext::makeBitmap(width, height);
    if (coverage == nullptr) {
        return nullptr;
    }
    coverage->scaleBy(scale, scale);
    coverage->translateBy(-box.minX(), -box.minY());
    coverage->beginPath();
    coverage->addPath(shape);
    coverage->setFillColor(CGColor{0, 0, 0, 1});
    coverage->fillPath();
    cairo_surface_t* mask = cairo_get_target(coverage->cairo());
    cairo_surface_flush(mask);
    if (sigma > 0) {
        unsigned char* data = cairo_image_surface_get_data(mask);
        const int stride = cairo_image_surface_get_stride(mask);
        const auto pixel = [&](int x, int y) {
            return reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
        };
        std::vector<float> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                alpha[static_cast<std::size_t>(y * width + x)] = static_cast<float>(*pixel(x, y) >> 24);
            }
        }
        GaussianBlur::apply(alpha, width, height, sigma * scale);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const long value = std::lround(alpha[static_cast<std::size_t>(y * width + x)]);
                *pixel(x, y) = static_cast<std::uint32_t>(std::clamp(value, 0L, 255L)) << 24;
            }
        }
        cairo_surface_mark_dirty(mask);
    }
    return coverage;
}

// The shape's shadow under the offset: the shape's coverage blurred with a Gaussian of half the shadow
// radius, painted in the shadow colour at the shadow opacity.
void drawShadow(const CALayer& layer, CGContext& context, const CGPath& shape) {
    if (!layer.shadowColor()) {
        return;
    }
    cairo_t* cr = context.cairo();
    // Device pixels per point, so that the shadow is as sharp as what it lies under.
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    const double scale = std::max(std::hypot(dx, dy), 1e-3);
    const double sigma = std::max<CGFloat>(layer.shadowRadius(), 0) / 2;
    const CGFloat extent = std::ceil(3 * sigma);
    const CGRect box = shape.boundingBox().insetBy(-extent, -extent);
    const int width = static_cast<int>(std::ceil(box.size.width * scale));
    const int height = static_cast<int>(std::ceil(box.size.height * scale));
    constexpr long kMaxPixels = 16L << 20;
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > kMaxPixels) {
        return;
    }
    const auto coverage = ShadowMaskCache::shared().mask(
        shape, sigma, scale, [&] { return blurredCoverage(shape, box, sigma, scale, width, height); });
    if (coverage == nullptr) {
        return;
    }
    cairo_surface_t* mask = cairo_get_target(coverage->cairo());
    const CGColor color = withAlpha(*layer.shadowColor(), layer.shadowOpacity());
    cairo_save(cr);
    cairo_translate(cr, box.minX() + layer.shadowOffset().width, box.minY() + layer.shadowOffset().height);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
}

// A layer casts an outer shadow of its shadow path, else its shape, else its background; a layer that
// masks to its bounds casts none, as its clip takes the shadow too.
void drawLayerShadow(const CALayer& layer, CGContext& context, const CGPath& outline) {
    if (layer.shadowOpacity() <= 0 || layer.masksToBounds()) {
        return;
    }
    const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer);
    if (layer.shadowPath()) {
        drawShadow(layer, context, *layer.shadowPath());
    } else if (shape != nullptr && shape->path()) {
        drawShadow(layer, context, *shape->path());
    } else if (layer.backgroundColor()) {
        drawShadow(layer, context, outline);
    } else if (layer.castsShadowFromBounds()) {
        const CGRect box = outline.boundingBox();
        const CGFloat reach = std::abs(layer.shadowRadius()) * 2 + std::abs(layer.shadowOffset().width) +
                              std::abs(layer.shadowOffset().height) + 1;
        context.saveGState();
        context.beginPath();
        context.addPath(CGPath::rect(box.insetBy(-reach, -reach)));
        context.addPath(outline);
        context.clip(CGPathFillRule::evenOdd);
        drawShadow(layer, context, outline);
        context.restoreGState();
    }
}

// The colour at `offset` (0...1) along the gradient's stops.
CGColor colorAt(const std::vector<CGColor>& colors, const std::vector<double>& stops, double offset) {
    if (offset <= stops.front()) {
        return colors.front();
    }
    for (std::size_t i = 1; i < colors.size(); ++i) {
        if (offset <= stops[i]) {
            const double span = stops[i] - stops[i - 1];
            const double t = span > 0 ? (offset - stops[i - 1]) / span : 1;
            const auto mix = [t](CGFloat a, CGFloat b) { return a + (b - a) * t; };
            return {mix(colors[i - 1].red, colors[i].red), mix(colors[i - 1].green, colors[i].green),
                    mix(colors[i - 1].blue, colors[i].blue), mix(colors[i - 1].alpha, colors[i].alpha)};
        }
    }
    return colors.back();
}

// A conic gradient: the colours sweep clockwise around the start point, beginning towards the end point.
// Cairo has none, so it is a mesh of thin wedges, each shading from its first edge's colour to its last's.
cairo_pattern_t* conicPattern(const CGRect& bounds, CGPoint center, CGPoint toward,
                              const std::vector<CGColor>& colors, const std::vector<double>& stops) {
    constexpr int kWedges = 180;
    const double first = std::atan2(toward.y - center.y, toward.x - center.x);
    // Far enough to pass every corner of the bounds.
    const double reach = std::hypot(bounds.size.width, bounds.size.height) +
                         std::hypot(center.x - bounds.midX(), center.y - bounds.midY());
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    const auto edge = [&](int wedge) {
        const double angle = first + 2 * M_PI * wedge / kWedges;
        return CGPoint{center.x + reach * std::cos(angle), center.y + reach * std::sin(angle)};
    };
    const auto corner = [mesh](unsigned index, const CGColor& c) {
        cairo_mesh_pattern_set_corner_color_rgba(mesh, index, c.red, c.green, c.blue, c.alpha);
    };
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        const CGColor from = colorAt(colors, stops, static_cast<double>(wedge) / kWedges);
        const CGColor to = colorAt(colors, stops, static_cast<double>(wedge + 1) / kWedges);
        const CGPoint a = edge(wedge);
        const CGPoint b = edge(wedge + 1);
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, center.x, center.y);
        cairo_mesh_pattern_line_to(mesh, a.x, a.y);
        cairo_mesh_pattern_line_to(mesh, b.x, b.y);
        cairo_mesh_pattern_line_to(mesh, center.x, center.y);
        corner(0, from);
        corner(1, from);
        corner(2, to);
        corner(3, to);
        cairo_mesh_pattern_end_patch(mesh);
    }
    return mesh;
}

void drawGradient(const CAGradientLayer& layer, CGContext& context, const CGPath& outline) {
    const auto& colors = layer.colors();
    if (colors.empty()) {
        return;
    }
    std::vector<double> stops;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        stops.push_back(layer.locations() && i < layer.locations()->size()
                            ? (*layer.locations())[i]
                            : (colors.size() == 1 ? 0.0 : static_cast<double>(i) / (colors.size() - 1)));
    }
    const CGRect b = layer.bounds();
    const auto at = [&b](CGPoint unit) {
        return CGPoint{b.origin.x + unit.x * b.size.width, b.origin.y + unit.y * b.size.height};
    };
    const CGPoint start = at(layer.startPoint());
    const CGPoint end = at(layer.endPoint());
    cairo_pattern_t* pattern = nullptr;
    switch (layer.type()) {
        case CAGradientLayer::GradientType::conic:
            pattern = conicPattern(b, start, end, colors, stops);
            break;
        case CAGradientLayer::GradientType::radial:
            pattern = cairo_pattern_create_radial(start.x, start.y, 0, start.x, start.y,
                                                  std::hypot(end.x - start.x, end.y - start.y));
            break;
        case CAGradientLayer::GradientType::axial:
            pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
            break;
    }
    if (layer.type() != CAGradientLayer::GradientType::conic) {
        for (std::size_t i = 0; i < colors.size(); ++i) {
            cairo_pattern_add_color_stop_rgba(pattern, stops[i], colors[i].red, colors[i].green,
                                              colors[i].blue, colors[i].alpha);
        }
    }
    cairo_t* cr = context.cairo();
    context.saveGState();
    context.beginPath();
    context.addPath(outline);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    context.restoreGState();
    cairo_pattern_destroy(pattern);
}

// Replaces the current path by the stretch of it between the fractions `from` and `to` of its length,
// measured along its flattened outline.
void keepStretch(cairo_t* cr, double from, double to) {
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_new_path(cr);
    if (flat->status != CAIRO_STATUS_SUCCESS) {
        cairo_path_destroy(flat);
        return;
    }
    struct Segment {
        CGPoint a, b;
        bool starts;  // begins a subpath
    };
    std::vector<Segment> segments;
    CGPoint current{}, subpathStart{};
    bool fresh = true;
    double total = 0;
    const auto lineTo = [&](CGPoint to) {
        segments.push_back({current, to, fresh});
        total += std::hypot(to.x - current.x, to.y - current.y);
        current = to;
        fresh = false;
    };
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& data = flat->data[i];
        switch (data.header.type) {
            case CAIRO_PATH_MOVE_TO:
                current = subpathStart = {flat->data[i + 1].point.x, flat->data[i + 1].point.y};
                fresh = true;
                break;
            case CAIRO_PATH_LINE_TO:
                lineTo({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
                break;
            case CAIRO_PATH_CLOSE_PATH:
                lineTo(subpathStart);
                fresh = true;
                break;
            case CAIRO_PATH_CURVE_TO:  // A flattened path has none.
                break;
        }
    }
    cairo_path_destroy(flat);
    const double begin = from * total;
    const double end = to * total;
    double walked = 0;
    bool drawing = false;
    for (const Segment& segment : segments) {
        const double length = std::hypot(segment.b.x - segment.a.x, segment.b.y - segment.a.y);
        if (length == 0) {
            continue;
        }
        const double lo = std::max(begin, walked);
        const double hi = std::min(end, walked + length);
        if (hi > lo) {
            const auto point = [&](double distance) {
                const double t = (distance - walked) / length;
                return CGPoint{segment.a.x + (segment.b.x - segment.a.x) * t,
                               segment.a.y + (segment.b.y - segment.a.y) * t};
            };
            const CGPoint p = point(lo);
            const CGPoint q = point(hi);
            if (!drawing || segment.starts) {
                cairo_move_to(cr, p.x, p.y);
            }
            cairo_line_to(cr, q.x, q.y);
            drawing = true;
        } else {
            drawing = false;
        }
        walked += length;
    }
}

void drawShape(const CAShapeLayer& layer, CGContext& context) {
    if (!layer.path()) {
        return;
    }
    if (layer.fillColor()) {
        context.beginPath();
        context.addPath(*layer.path());
        context.setFillColor(*layer.fillColor());
        context.fillPath(layer.fillRule());
    }
    const double from = std::clamp<double>(layer.strokeStart(), 0, 1);
    const double to = std::clamp<double>(layer.strokeEnd(), 0, 1);
    if (!layer.strokeColor() || layer.lineWidth() <= 0 || from >= to) {
        return;
    }
    context.beginPath();
    context.addPath(*layer.path());
    if (from > 0 || to < 1) {
        keepStretch(context.cairo(), from, to);
    }
    context.setStrokeColor(*layer.strokeColor());
    context.setLineWidth(layer.lineWidth());
    context.setLineCap(layer.lineCap());
    context.setLineJoin(layer.lineJoin());
    cairo_set_miter_limit(context.cairo(), layer.miterLimit());
    context.setLineDash(layer.lineDashPhase(), layer.lineDashPattern());
    context.strokePath();
    context.setLineDash(0, {});
}

void drawContents(const CALayer& layer, CGContext& context) {
    const CGImage& image = *layer.contents();
    const CGFloat scale = std::max<CGFloat>(layer.contentsScale(), 1e-6);
    const CGSize size{image.width() / scale, image.height() / scale};
    context.draw(image, CALayerRenderer::place(size, layer.bounds(), layer.contentsGravity()));
}

// Whether a transform leaves something to see: a collapsed (or broken) one would put the context in error.
bool drawable(const CGAffineTransform& t) {
    const double determinant = t.a * t.d - t.b * t.c;
    return std::isfinite(determinant) && std::abs(determinant) > 1e-12 && std::isfinite(t.tx) &&
           std::isfinite(t.ty);
}

void drawSublayer(CALayer& sublayer, CGContext& context) {
    // Held end values may move the layer too.
    const CAHeldValues held(sublayer);
    const CGAffineTransform transform = sublayer.transformToSuperlayer();
    if (!drawable(transform)) {
        if (!sublayer.isHidden() && !isEmpty(sublayer.bounds())) {
            Logger::w("Layer drawing skipped " + nameOf(sublayer) + ": its transform collapses it");
        }
        return;
    }
    context.saveGState();
    context.concatenate(transform);
    if (!StackRoom::run([&] { CALayerRenderer::draw(sublayer, context); })) {
        Logger::w("Layer drawing skipped " + nameOf(sublayer) + ": no room to draw a tree that deep");
    }
    context.restoreGState();
}

// Where cairo puts a device coordinate: on its 24.8 fixed-point grid.
double onFixedGrid(double value) {
    return std::round(value * 256) / 256;
}

// The device pixels `sublayer`'s background leaves opaque whatever lay below them: it must be drawn whole
// (full opacity, no mask), with an opaque background on square corners, placed without rotation or skew.
// Pixels its edges cross only partly are left out.
std::optional<cairo_rectangle_int_t> opaqueCover(const CALayer& sublayer, cairo_t* cr) {
    const auto& background = sublayer.backgroundColor();
    if (sublayer.isHidden() || sublayer.opacity() < 1 || sublayer.mask() != nullptr || !background ||
        background->alpha < 1 || sublayer.cornerRadius() != 0 || isEmpty(sublayer.bounds())) {
        return std::nullopt;
    }
    const CGAffineTransform transform = sublayer.transformToSuperlayer();
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    if (!drawable(transform) || transform.b != 0 || transform.c != 0 || device.xy != 0 || device.yx != 0) {
        return std::nullopt;
    }
    const CGRect frame = sublayer.bounds().applying(transform);
    double xs[2] = {frame.minX(), frame.maxX()};
    double ys[2] = {frame.minY(), frame.maxY()};
    for (int i = 0; i < 2; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
    }
    return pixelBox(
        std::ceil(onFixedGrid(std::min(xs[0], xs[1]))), std::ceil(onFixedGrid(std::min(ys[0], ys[1]))),
        std::floor(onFixedGrid(std::max(xs[0], xs[1]))), std::floor(onFixedGrid(std::max(ys[0], ys[1]))));
}

struct RegionRelease {
    void operator()(cairo_region_t* region) const { cairo_region_destroy(region); }
};
using Region = std::unique_ptr<cairo_region_t, RegionRelease>;

// How much of a sublayer shows: nothing, one rectangle short of what is visible (it is clipped to it), or
// everything else (it is drawn as it is).
struct UncoveredPart {
    enum class Kind { none, piece, all };
    Kind kind = Kind::all;
    cairo_rectangle_int_t piece{};
};

UncoveredPart uncoveredPart(const cairo_region_t* open, const cairo_rectangle_int_t& visible) {
    const int pieces = cairo_region_num_rectangles(open);
    if (pieces == 0) {
        return {UncoveredPart::Kind::none};
    }
    cairo_rectangle_int_t piece;
    cairo_region_get_rectangle(open, 0, &piece);
    const bool whole = pieces == 1 && piece.x == visible.x && piece.y == visible.y &&
                       piece.width == visible.width && piece.height == visible.height;
    if (pieces > 1 || whole) {
        return {UncoveredPart::Kind::all};
    }
    return {UncoveredPart::Kind::piece, piece};
}

// The sublayers in order, each only where no sibling above covers it: a later sibling's opaque background
// sets those pixels whatever was drawn there first. A sublayer left with nothing to show is skipped; one left
// a single rectangle is clipped to it (whole pixels, so what it paints there is unchanged); otherwise it is
// drawn as it is.
void drawUncovered(const std::vector<std::shared_ptr<CALayer>>& sublayers, CGContext& context) {
    cairo_t* cr = context.cairo();
    const auto visible = clipPixels(cr);
    std::vector<std::optional<cairo_rectangle_int_t>> covers;
    covers.reserve(sublayers.size());
    bool covered = false;
    for (const auto& sublayer : sublayers) {
        const CAHeldValues held(*sublayer);
        covers.push_back(visible ? opaqueCover(*sublayer, cr) : std::nullopt);
        covered = covered || (covers.back() && covers.size() > 1);
    }
    if (!covered) {
        for (const auto& sublayer : sublayers) {
            drawSublayer(*sublayer, context);
        }
        return;
    }
    // What each sublayer still shows, from the top down: only how to draw it is kept, not the region, so
    // that many siblings cost no more than their number.
    std::vector<UncoveredPart> shown(sublayers.size());
    Region open(cairo_region_create_rectangle(&*visible));
    for (std::size_t i = sublayers.size(); i-- > 0;) {
        shown[i] = uncoveredPart(open.get(), *visible);
        if (covers[i]) {
            cairo_region_subtract_rectangle(open.get(), &*covers[i]);
        }
    }
    for (std::size_t i = 0; i < sublayers.size(); ++i) {
        if (shown[i].kind == UncoveredPart::Kind::none) {
            continue;
        }
        if (shown[i].kind == UncoveredPart::Kind::all) {
            drawSublayer(*sublayers[i], context);
            continue;
        }
        context.saveGState();
        clipToPixels(cr, shown[i].piece);
        drawSublayer(*sublayers[i], context);
        context.restoreGState();
    }
}

// The sublayers, once; a replicator draws them once per instance, each copy moved by the instance transform
// (about the anchor point) from the one before.
void drawSublayers(const CALayer& layer, CGContext& context) {
    const auto* replicator = dynamic_cast<const CAReplicatorLayer*>(&layer);
    if (replicator == nullptr) {
        drawUncovered(layer.sublayers(), context);
        return;
    }
    const CGRect b = layer.bounds();
    const CGPoint pivot{b.minX() + layer.anchorPoint().x * b.width(),
                        b.minY() + layer.anchorPoint().y * b.height()};
    const CGAffineTransform step =
        CGAffineTransform::makeTranslation(-pivot.x, -pivot.y)
            .concatenating(CATransform3DGetAffineTransform(replicator->instanceTransform()))
            .concatenating(CGAffineTransform::makeTranslation(pivot.x, pivot.y));
    CGAffineTransform instance;
    for (int copy = 0; copy < replicator->instanceCount(); ++copy) {
        if (!drawable(instance)) {
            break;
        }
        context.saveGState();
        context.concatenate(instance);
        for (const auto& sublayer : layer.sublayers()) {
            drawSublayer(*sublayer, context);
        }
        context.restoreGState();
        instance = instance.concatenating(step);
    }
}

void drawBorder(const CALayer& layer, CGContext& context, const CGPath& outline) {
    if (layer.borderWidth() <= 0 || !layer.borderColor()) {
        return;
    }
    // The border lies inside the bounds.
    context.saveGState();
    context.beginPath();
    context.addPath(outline);
    context.clip();
    context.beginPath();
    context.addPath(outline);
    context.setLineWidth(layer.borderWidth() * 2);
    context.setStrokeColor(*layer.borderColor());
    context.strokePath();
    context.restoreGState();
}

// Everything but the mask: shadow, background, own content, sublayers, border. A layer without area gets no
// drawing from its delegate (there is nothing to draw into), but paths and sublayers reach outside the bounds
// unless it clips them.
void drawLayerBody(const CALayer& layer, CGContext& context) {
    const bool empty = isEmpty(layer.bounds());
    if (empty && layer.masksToBounds()) {
        return;
    }
    const CGPath outline = outlineOf(layer);
    drawLayerShadow(layer, context, outline);
    if (layer.backgroundColor()) {
        context.beginPath();
        context.addPath(outline);
        context.setFillColor(*layer.backgroundColor());
        context.fillPath();
    }
    context.saveGState();
    if (layer.masksToBounds()) {
        context.beginPath();
        context.addPath(outline);
        context.clip();
    }
    if (const auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer); gradient != nullptr && !empty) {
        drawGradient(*gradient, context, outline);
    }
    if (const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer)) {
        drawShape(*shape, context);
    }
    if (layer.contents()) {
        drawContents(layer, context);
    }
    if (layer.delegate() != nullptr && !empty) {
        context.saveGState();
        layer.delegate()->drawLayer(layer, context);
        context.restoreGState();
    }
    if (const cairo_status_t status = cairo_status(context.cairo()); status != CAIRO_STATUS_SUCCESS) {
        // The context keeps the error: what is drawn so far stays, the rest of the tree is skipped.
        Logger::e("Layer drawing stopped at " + nameOf(layer) + ": " + cairo_status_to_string(status));
    }
    drawSublayers(layer, context);
    context.restoreGState();
    drawBorder(layer, context, outline);
}

// A box in `layer`'s own coordinates holding everything it and its sublayers can paint: null when they
// paint nothing, nothing at all when that cannot be known (a delegate or a shadow may paint anywhere).
std::optional<CGRect> inkExtent(const CALayer& layer) {
    if (layer.isHidden() || layer.opacity() <= 0) {
        return CGRect::null();
    }
    const CGRect bounds = layer.bounds();
    if (layer.masksToBounds() && isEmpty(bounds)) {
        return CGRect::null();
    }
    std::optional<CGRect> ink = CGRect::null();
    const auto add = [&ink](const std::optional<CGRect>& box) {
        ink = ink && box ? std::optional<CGRect>(ink->unionWith(*box)) : std::nullopt;
    };
    if (layer.delegate() != nullptr || dynamic_cast<const CAReplicatorLayer*>(&layer) != nullptr ||
        (layer.shadowOpacity() > 0 && layer.shadowColor())) {
        add(std::nullopt);
    }
    if (layer.backgroundColor() || layer.borderWidth() > 0 || dynamic_cast<const CAGradientLayer*>(&layer)) {
        add(bounds);
    }
    if (const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer); shape != nullptr && shape->path()) {
        // Miter joins reach furthest, square caps half a diagonal; a pixel more for the antialiasing.
        const CGFloat reach =
            std::max<CGFloat>(shape->lineWidth(), 0) / 2 * std::max<CGFloat>(shape->miterLimit(), M_SQRT2) +
            1;
        add(shape->path()->boundingBox().insetBy(-reach, -reach));
    }
    if (layer.contents()) {
        const CGImage& image = *layer.contents();
        const CGFloat scale = std::max<CGFloat>(layer.contentsScale(), 1e-6);
        add(CALayerRenderer::place({image.width() / scale, image.height() / scale}, bounds,
                                   layer.contentsGravity()));
    }
    for (const auto& sublayer : layer.sublayers()) {
        std::optional<CGRect> box;  // nothing known when it could not be found
        const CAHeldValues held(*sublayer);
        StackRoom::run([&] { box = inkExtent(*sublayer); });
        add(box ? std::optional<CGRect>(box->isNull() ? *box
                                                      : box->applying(sublayer->transformToSuperlayer()))
                : std::nullopt);
    }
    if (layer.masksToBounds()) {
        ink = ink ? ink->intersection(bounds) : bounds;
    }
    if (const auto& mask = layer.mask()) {
        if (auto box = inkExtent(*mask)) {
            if (!box->isNull()) {
                box = box->applying(mask->transformToSuperlayer());
            }
            ink = ink ? ink->intersection(*box) : *box;
        }
    }
    return ink;
}

// Whether the clip leaves nothing to paint.
bool clippedAway(cairo_t* cr) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    return !(x1 > x0 && y1 > y0);
}

}  // namespace

CGRect CALayerRenderer::place(CGSize size, const CGRect& area, CALayerContentsGravity gravity) {
    using Gravity = CALayerContentsGravity;
    if (size.width <= 0 || size.height <= 0 || gravity == Gravity::resize) {
        return area;
    }
    if (gravity == Gravity::resizeAspect || gravity == Gravity::resizeAspectFill) {
        const CGFloat sx = area.size.width / size.width;
        const CGFloat sy = area.size.height / size.height;
        const CGFloat s = gravity == Gravity::resizeAspect ? std::min(sx, sy) : std::max(sx, sy);
        size = {size.width * s, size.height * s};
    }
    CGFloat x = area.midX() - size.width / 2;
    CGFloat y = area.midY() - size.height / 2;
    if (gravity == Gravity::left || gravity == Gravity::topLeft || gravity == Gravity::bottomLeft) {
        x = area.minX();
    } else if (gravity == Gravity::right || gravity == Gravity::topRight || gravity == Gravity::bottomRight) {
        x = area.maxX() - size.width;
    }
    if (gravity == Gravity::top || gravity == Gravity::topLeft || gravity == Gravity::topRight) {
        y = area.minY();
    } else if (gravity == Gravity::bottom || gravity == Gravity::bottomLeft ||
               gravity == Gravity::bottomRight) {
        y = area.maxY() - size.height;
    }
    return CGRect(x, y, size.width, size.height);
}

void CALayerRenderer::draw(const CALayer& layer, CGContext& context) {
    // Animations that ran and are held show their end values on screen, for the time of this drawing only:
    // the layer's own values are back when it returns.
    const CAHeldValues held(const_cast<CALayer&>(layer));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    cairo_t* cr = context.cairo();
    if (layer.isHidden() || layer.opacity() <= 0 || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    const bool grouped = layer.opacity() < 1 || layer.mask() != nullptr;
    context.saveGState();
    if (grouped) {
        // A group is a bitmap as large as the clip: kept to what the layer can paint, it costs that much.
        if (const auto ink = inkExtent(layer); ink && !ink->isNull()) {
            if (const auto pixels = pixelsTouched(cr, *ink)) {
                clipToPixels(cr, *pixels);
            }
        }
    }
    if (clippedAway(cr)) {
        context.restoreGState();
        return;
    }
    if (!grouped) {
        drawLayerBody(layer, context);
        context.restoreGState();
        return;
    }
    cairo_pattern_t* body = KeptDrawingCache::shared().group(layer, context, [&] {
        cairo_push_group(cr);
        drawLayerBody(layer, context);
        return cairo_pop_group(cr);
    });
    if (const auto& mask = layer.mask()) {
        // The mask layer's alpha, in this layer's coordinates, decides what of the body shows.
        cairo_pattern_t* alpha = MaskGroupCache::shared().group(*mask, context, [&] {
            cairo_push_group(cr);
            drawSublayer(*mask, context);
            return cairo_pop_group(cr);
        });
        cairo_push_group(cr);
        cairo_set_source(cr, body);
        cairo_mask(cr, alpha);
        cairo_pattern_destroy(alpha);
        cairo_pattern_destroy(body);
        body = cairo_pop_group(cr);
    }
    cairo_set_source(cr, body);
    cairo_paint_with_alpha(cr, layer.opacity());
    cairo_pattern_destroy(body);
    context.restoreGState();
}

}  // namespace vyn
