#include "uikit/render/LayerRenderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "coregraphics/CGContext.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CALayer.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "uikit/UIImageView.hpp"

namespace vyn {

namespace {

CGPath outlineOf(const CALayer& layer) {
    return CGPath::roundedRect(layer.bounds(), layer.cornerRadius(), layer.maskedCorners());
}

CGColor withAlpha(CGColor color, CGFloat alpha) {
    color.alpha *= alpha;
    return color;
}

// Blurs the alpha of `alpha` (width x height, row-major) in place: three box blurs each way, which come
// within a few percent of a Gaussian of deviation `sigma`.
void blurAlpha(std::vector<float>& alpha, int width, int height, double sigma) {
    constexpr int passes = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    lower -= lower % 2 == 0 ? 1 : 0;
    const int lowerCount = static_cast<int>(
        std::round((12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) /
                   (-4.0 * lower - 4)));
    std::vector<float> line;
    // One box pass over `count` values `stride` apart, starting at `first`; outside is transparent.
    const auto box = [&](std::size_t first, int count, std::size_t stride, int radius) {
        line.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            line[static_cast<std::size_t>(i)] = alpha[first + static_cast<std::size_t>(i) * stride];
        }
        double sum = 0;
        for (int i = 0; i < std::min(radius, count); ++i) {
            sum += line[static_cast<std::size_t>(i)];
        }
        const float scale = 1.0f / static_cast<float>(2 * radius + 1);
        for (int i = 0; i < count; ++i) {
            if (i + radius < count) {
                sum += line[static_cast<std::size_t>(i + radius)];
            }
            if (i - radius - 1 >= 0) {
                sum -= line[static_cast<std::size_t>(i - radius - 1)];
            }
            alpha[first + static_cast<std::size_t>(i) * stride] = static_cast<float>(sum) * scale;
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        const int radius = ((pass < lowerCount ? lower : lower + 2) - 1) / 2;
        if (radius <= 0) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            box(static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width, 1, radius);
        }
        for (int x = 0; x < width; ++x) {
            box(static_cast<std::size_t>(x), height, static_cast<std::size_t>(width), radius);
        }
    }
}

// The shape's shadow under the offset: the shape's coverage blurred with a Gaussian of half the shadow
// radius, painted in the shadow colour at the shadow opacity.
void drawShadow(const CALayer& layer, CGContext& context, const CGPath& shape) {
    if (layer.shadowOpacity() <= 0 || !layer.shadowColor()) {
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
    const auto coverage = CGContext::makeBitmap(width, height);
    if (coverage == nullptr) {
        return;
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
        // Opaque black, premultiplied: each pixel is its alpha in the top byte.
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
        blurAlpha(alpha, width, height, sigma * scale);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const long value = std::lround(alpha[static_cast<std::size_t>(y * width + x)]);
                *pixel(x, y) = static_cast<std::uint32_t>(std::clamp(value, 0L, 255L)) << 24;
            }
        }
        cairo_surface_mark_dirty(mask);
    }
    const CGColor color = withAlpha(*layer.shadowColor(), layer.shadowOpacity());
    cairo_save(cr);
    cairo_translate(cr, box.minX() + layer.shadowOffset().width, box.minY() + layer.shadowOffset().height);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
}

void drawGradient(const CAGradientLayer& layer, CGContext& context, const CGPath& outline) {
    const auto& colors = layer.colors();
    if (colors.empty()) {
        return;
    }
    const CGRect b = layer.bounds();
    const auto at = [&b](CGPoint unit) {
        return CGPoint{b.origin.x + unit.x * b.size.width, b.origin.y + unit.y * b.size.height};
    };
    const CGPoint start = at(layer.startPoint());
    const CGPoint end = at(layer.endPoint());
    cairo_pattern_t* pattern = layer.type() == CAGradientLayer::GradientType::radial
                                   ? cairo_pattern_create_radial(start.x, start.y, 0, start.x, start.y,
                                                                 std::hypot(end.x - start.x, end.y - start.y))
                                   : cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double offset = layer.locations() && i < layer.locations()->size()
                                  ? (*layer.locations())[i]
                                  : (colors.size() == 1 ? 0.0 : static_cast<double>(i) / (colors.size() - 1));
        cairo_pattern_add_color_stop_rgba(pattern, offset, colors[i].red, colors[i].green, colors[i].blue,
                                          colors[i].alpha);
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
    if (layer.strokeColor() && layer.lineWidth() > 0) {
        context.beginPath();
        context.addPath(*layer.path());
        context.setStrokeColor(*layer.strokeColor());
        context.setLineWidth(layer.lineWidth());
        context.setLineCap(layer.lineCap());
        context.setLineJoin(layer.lineJoin());
        cairo_set_miter_limit(context.cairo(), layer.miterLimit());
        context.setLineDash(layer.lineDashPhase(), layer.lineDashPattern());
        context.strokePath();
        context.setLineDash(0, {});
    }
}

// Where an image of `size` goes in `area` for a content mode.
CGRect placeImage(CGSize size, const CGRect& area, UIView::ContentMode mode) {
    using Mode = UIView::ContentMode;
    if (size.width <= 0 || size.height <= 0 || mode == Mode::scaleToFill || mode == Mode::redraw) {
        return area;
    }
    if (mode == Mode::scaleAspectFit || mode == Mode::scaleAspectFill) {
        const CGFloat sx = area.size.width / size.width;
        const CGFloat sy = area.size.height / size.height;
        const CGFloat s = mode == Mode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        size = {size.width * s, size.height * s};
    }
    CGFloat x = area.midX() - size.width / 2;
    CGFloat y = area.midY() - size.height / 2;
    if (mode == Mode::left || mode == Mode::topLeft || mode == Mode::bottomLeft) {
        x = area.minX();
    } else if (mode == Mode::right || mode == Mode::topRight || mode == Mode::bottomRight) {
        x = area.maxX() - size.width;
    }
    if (mode == Mode::top || mode == Mode::topLeft || mode == Mode::topRight) {
        y = area.minY();
    } else if (mode == Mode::bottom || mode == Mode::bottomLeft || mode == Mode::bottomRight) {
        y = area.maxY() - size.height;
    }
    return CGRect(x, y, size.width, size.height);
}

void drawImage(const UIImage& image, CGContext& context, const CGRect& area, UIView::ContentMode mode) {
    const UIImage* shown = image.images().empty() ? &image : image.images().front().get();
    if (shown == nullptr) {
        return;
    }
    if (auto bitmap = shown->cgImage()) {
        context.draw(*bitmap, placeImage(shown->size(), area, mode));
    }
}

// What views show of their own beyond their layer and their draw hook: images.
void drawViewContent(const CALayer& layer, CGContext& context) {
    const auto* view = dynamic_cast<const UIView*>(layer.delegate());
    if (view == nullptr) {
        return;
    }
    const CGRect bounds = view->bounds();
    if (const auto* imageView = dynamic_cast<const UIImageView*>(view)) {
        const auto& image = imageView->isHighlighted() && imageView->highlightedImage()
                                ? imageView->highlightedImage()
                                : imageView->image();
        if (image != nullptr) {
            drawImage(*image, context, bounds, view->contentMode());
        }
    }
}

void drawContents(const CALayer& layer, CGContext& context) {
    const CGImage& image = *layer.contents();
    const CGFloat scale = std::max<CGFloat>(layer.contentsScale(), 1e-6);
    const CGSize size{image.width() / scale, image.height() / scale};
    UIView::ContentMode mode = UIView::ContentMode::scaleToFill;
    switch (layer.contentsGravity()) {
        case CALayerContentsGravity::resizeAspect:
            mode = UIView::ContentMode::scaleAspectFit;
            break;
        case CALayerContentsGravity::resizeAspectFill:
            mode = UIView::ContentMode::scaleAspectFill;
            break;
        case CALayerContentsGravity::center:
            mode = UIView::ContentMode::center;
            break;
        case CALayerContentsGravity::resize:
            break;
    }
    context.draw(image, placeImage(size, layer.bounds(), mode));
}

// Everything but the mask: shadow, background, own content, sublayers, border.
void drawLayerBody(const CALayer& layer, CGContext& context) {
    const CGPath outline = outlineOf(layer);
    const auto* shape = dynamic_cast<const CAShapeLayer*>(&layer);
    if (layer.shadowOpacity() > 0) {
        if (layer.shadowPath()) {
            drawShadow(layer, context, *layer.shadowPath());
        } else if (shape != nullptr && shape->path()) {
            drawShadow(layer, context, *shape->path());
        } else if (layer.backgroundColor()) {
            drawShadow(layer, context, outline);
        }
    }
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
    if (const auto* gradient = dynamic_cast<const CAGradientLayer*>(&layer)) {
        drawGradient(*gradient, context, outline);
    }
    if (shape != nullptr) {
        drawShape(*shape, context);
    }
    if (layer.contents()) {
        drawContents(layer, context);
    }
    drawViewContent(layer, context);
    if (layer.delegate() != nullptr) {
        context.saveGState();
        layer.delegate()->drawLayer(layer, context);
        context.restoreGState();
    }
    for (const auto& sublayer : layer.sublayers()) {
        context.saveGState();
        context.concatenate(sublayer->transformToSuperlayer());
        LayerRenderer::draw(*sublayer, context);
        context.restoreGState();
    }
    context.restoreGState();
    if (layer.borderWidth() > 0 && layer.borderColor()) {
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
}

}  // namespace

void LayerRenderer::install() {
    CALayer::setRenderer(draw);
}

void LayerRenderer::draw(const CALayer& layer, CGContext& context) {
    if (layer.isHidden() || layer.opacity() <= 0) {
        return;
    }
    cairo_t* cr = context.cairo();
    const bool grouped = layer.opacity() < 1 || layer.mask() != nullptr;
    context.saveGState();
    if (grouped) {
        cairo_push_group(cr);
    }
    drawLayerBody(layer, context);
    if (!grouped) {
        context.restoreGState();
        return;
    }
    cairo_pattern_t* body = cairo_pop_group(cr);
    if (const auto& mask = layer.mask()) {
        // The mask layer's alpha, in this layer's coordinates, decides what of the body shows.
        cairo_push_group(cr);
        context.saveGState();
        context.concatenate(mask->transformToSuperlayer());
        draw(*mask, context);
        context.restoreGState();
        cairo_pattern_t* alpha = cairo_pop_group(cr);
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
