#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "coregraphics/CGAffineTransform.hpp"
#include "coregraphics/CGColor.hpp"
#include "coregraphics/CGImage.hpp"
#include "coregraphics/CGPath.hpp"
#include "coregraphics/CGRect.hpp"

typedef struct _cairo cairo_t;

namespace vyn {

// A bitmap drawing context over Cairo: 8-bit RGBA, premultiplied alpha, every pixel transparent at first.
// Coordinates are those of the platform's UI drawing: origin at the top left, y growing downwards, one unit
// per pixel until a transform says otherwise. Main thread only, like all drawing.
class CGContext {
public:
    // Nothing when either side is not positive or the bitmap cannot be allocated.
    static std::shared_ptr<CGContext> makeBitmap(int width, int height);

    // Only makeBitmap can make the key, so contexts come from it alone.
    class Passkey {
        Passkey() = default;
        friend class CGContext;
    };
    CGContext(Passkey, cairo_t* cr, int width, int height);
    ~CGContext();
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The four bytes of one pixel as a premultiplied RGBA bitmap holds them; zeros outside the bitmap.
    std::array<std::uint8_t, 4> pixelBytes(int x, int y) const;
    CGImage makeImage() const;

    void saveGState();
    void restoreGState();
    void translateBy(CGFloat x, CGFloat y);
    void scaleBy(CGFloat x, CGFloat y);
    void rotate(CGFloat angle);
    void concatenate(const CGAffineTransform& transform);

    void setFillColor(const CGColor& color);
    void setStrokeColor(const CGColor& color);
    void setLineWidth(CGFloat width);
    void setLineCap(CGLineCap cap);
    void setLineJoin(CGLineJoin join);
    void setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths);
    void setAlpha(CGFloat alpha);
    CGFloat alpha() const { return alphaStack_.back(); }

    void fill(const CGRect& rect);
    void clear(const CGRect& rect);
    void beginPath();
    void addPath(const CGPath& path);
    void fillPath(CGPathFillRule rule = CGPathFillRule::winding);
    void strokePath();
    void clip(CGPathFillRule rule = CGPathFillRule::winding);
    void draw(const CGImage& image, const CGRect& rect);
    // Replaces what has been drawn under `rect` with a Gaussian blur of it, `radius` points across (the
    // deviation is half of it), within the clip. What lies around the rectangle blurs into it.
    void blurBackdrop(const CGRect& rect, CGFloat radius);

    // For drawing code that needs more of Cairo than this face offers.
    cairo_t* cairo() const { return cr_; }

private:
    void applySource(const CGColor& color) const;

    cairo_t* cr_;
    int width_;
    int height_;
    CGColor fill_{0, 0, 0, 1};
    CGColor stroke_{0, 0, 0, 1};
    // Alpha applies to every later fill and stroke; Cairo has no such state, so it travels with the colours.
    std::vector<CGFloat> alphaStack_{1.0};
};

}  // namespace vyn
