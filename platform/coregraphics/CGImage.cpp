/*
 * Wraps Cairo image surfaces as shared bitmaps, decodes PNGs into them and reads or crops their
 * pixels. Loading and cropping both end in adopt, which checks the surface and takes over its
 * reference, so Cairo's failures come back as an empty optional there.
 */
#include "coregraphics/CGImage.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vyn {

namespace {

struct PngReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

// Cairo expects exactly the length it asked for, so a short remainder is an error. The offset
// never passes the size, which keeps the subtraction from wrapping.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes.size() - reader->offset < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// Cairo stores ARGB32 as native-endian 32-bit words: alpha in the top byte.
std::uint32_t wordAt(cairo_surface_t* surface, int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t word = 0;
    std::memcpy(&word, row + x * 4, 4);
    return word;
}

}  // namespace

std::optional<CGImage> CGImage::adopt(cairo_surface_t* surface) {
    if (surface == nullptr) {
        return std::nullopt;
    }
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        // The reference was handed over, so a refused surface must be released here or it would
        // leak.
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    // Finishes pending drawing, since wordAt reads the pixel memory directly.
    cairo_surface_flush(surface);
    return CGImage(std::shared_ptr<cairo_surface_t>(surface, cairo_surface_destroy));
}

std::optional<CGImage> CGImage::fromPNGData(std::span<const std::uint8_t> bytes) {
    PngReader reader{bytes};
    // The reader can live on the stack because Cairo reads the whole stream before this call
    // returns.
    return adopt(cairo_image_surface_create_from_png_stream(readPng, &reader));
}

std::optional<CGImage> CGImage::fromPNGFile(const std::filesystem::path& path) {
    return adopt(cairo_image_surface_create_from_png(path.c_str()));
}

int CGImage::width() const {
    return cairo_image_surface_get_width(surface_.get());
}

int CGImage::height() const {
    return cairo_image_surface_get_height(surface_.get());
}

CGColor CGImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return {0, 0, 0, 0};
    }
    const std::uint32_t word = wordAt(surface_.get(), x, y);
    const double a = ((word >> 24) & 0xff) / 255.0;
    if (a == 0) {
        return {0, 0, 0, 0};
    }
    // Undoes the premultiplication: a red byte of 64 under an alpha byte of 128 gives 0.5. The cap
    // holds a colour byte larger than its alpha to 1.
    const auto channel = [&](int shift) { return std::min(1.0, ((word >> shift) & 0xff) / 255.0 / a); };
    return {channel(16), channel(8), channel(0), a};
}

std::optional<CGImage> CGImage::cropping(const CGRect& rect) const {
    const CGRect area = rect.integral().intersection(CGRect(0, 0, width(), height()));
    if (area.isNull() || area.isEmpty()) {
        return std::nullopt;
    }
    const int w = static_cast<int>(area.width()), h = static_cast<int>(area.height());
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    // Shifts the source so that the area's corner lands on the origin: for an area at (10, 20),
    // source pixel (10, 20) becomes (0, 0).
    cairo_set_source_surface(cr, surface_.get(), -area.minX(), -area.minY());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    // The context holds its own reference to the surface; dropping it leaves adopt the single one
    // it takes over.
    cairo_destroy(cr);
    return adopt(out);
}

}  // namespace vyn
