#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "coregraphics/CGColor.hpp"
#include "coregraphics/CGRect.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace vyn {

// An immutable bitmap in pixels: 8-bit RGBA with premultiplied alpha, kept in a Cairo image surface so that
// drawing code can paint it directly. Copies share the pixels. Made from PNG bytes or a drawing context.
class CGImage {
public:
    // Nothing for bytes that are not a PNG image.
    static std::optional<CGImage> fromPNGData(std::span<const std::uint8_t> bytes);
    static std::optional<CGImage> fromPNGFile(const std::filesystem::path& path);
    // Adopts a Cairo ARGB32 image surface (one reference is taken over). Nothing for a null surface.
    static std::optional<CGImage> adopt(cairo_surface_t* surface);

    int width() const;
    int height() const;
    // The colour of one pixel, alpha no longer premultiplied; transparent black outside the image.
    CGColor pixel(int x, int y) const;
    // The pixels of `rect` (in pixels, clipped to the image), or nothing when no pixel is left.
    std::optional<CGImage> cropping(const CGRect& rect) const;
    // The surface for drawing code; owned by the image.
    cairo_surface_t* cairoSurface() const { return surface_.get(); }

    bool operator==(const CGImage& other) const { return surface_ == other.surface_; }

private:
    explicit CGImage(std::shared_ptr<cairo_surface_t> surface) : surface_(std::move(surface)) {}

    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace vyn
