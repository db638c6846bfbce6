/*
 * Converts between PNG files and a packed array of three bytes per pixel, using Cairo image
 * surfaces for decoding and encoding. Loading averages each square block of file pixels into one;
 * saving writes one file pixel per stored pixel. Failures come back as an empty optional or false,
 * and the surfaces free themselves on every return path.
 */
#include "ScreenImage.hpp"

#include <cairo.h>

#include <memory>

namespace vyn::test {
namespace {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo keeps a pixel as one native-endian word: 0xAARRGGBB.
std::uint32_t wordAt(const unsigned char* data, int stride, int x, int y) {
    // The stride counts bytes, not pixels, so the row offset is added before the cast to words.
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
}

}  // namespace

// The channels start at zero, so a new image is black until painted.
ScreenImage::ScreenImage(int width, int height)
    : width_(width), height_(height), channels_(static_cast<std::size_t>(width) * height * 3) {}

std::optional<ScreenImage> ScreenImage::load(const std::filesystem::path& png, int pointScale) {
    const CairoSurface surface(cairo_image_surface_create_from_png(png.c_str()), &cairo_surface_destroy);
    // Cairo reports a failed read through the surface's status rather than a null pointer, so this
    // must come before its data is used.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Integer division drops an incomplete last block: 751 pixels at scale 2 become 375.
    ScreenImage image(cairo_image_surface_get_width(surface.get()) / pointScale,
                      cairo_image_surface_get_height(surface.get()) / pointScale);
    const int samples = pointScale * pointScale;
    for (int y = 0; y < image.height_; ++y) {
        for (int x = 0; x < image.width_; ++x) {
            int sums[3] = {0, 0, 0};
            for (int dy = 0; dy < pointScale; ++dy) {
                for (int dx = 0; dx < pointScale; ++dx) {
                    const auto word = wordAt(data, stride, x * pointScale + dx, y * pointScale + dy);
                    sums[0] += static_cast<int>(word >> 16 & 0xff);
                    sums[1] += static_cast<int>(word >> 8 & 0xff);
                    sums[2] += static_cast<int>(word & 0xff);
                }
            }
            // Adding half the sample count rounds to nearest: four samples summing to 42 give 44 /
            // 4 = 11, where plain division gives 10.
            image.setPixel(x, y, static_cast<std::uint8_t>((sums[0] + samples / 2) / samples),
                           static_cast<std::uint8_t>((sums[1] + samples / 2) / samples),
                           static_cast<std::uint8_t>((sums[2] + samples / 2) / samples));
        }
    }
    return image;
}

bool ScreenImage::save(const std::filesystem::path& png) const {
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_),
                               &cairo_surface_destroy);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const auto* rgb = pixel(x, y);
            row[x] = 0xff000000u | static_cast<std::uint32_t>(rgb[0]) << 16 |
                     static_cast<std::uint32_t>(rgb[1]) << 8 | rgb[2];
        }
    }
    // Tells Cairo that the pixels were changed behind its back, before it reads them for the PNG.
    cairo_surface_mark_dirty(surface.get());
    return cairo_surface_write_to_png(surface.get(), png.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Coordinates are not checked; the caller keeps them inside the image.
void ScreenImage::setPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    auto* rgb = &channels_[index(x, y)];
    rgb[0] = red;
    rgb[1] = green;
    rgb[2] = blue;
}

}  // namespace vyn::test
