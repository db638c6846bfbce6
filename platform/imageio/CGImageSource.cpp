/*
 * Turns GIF bytes into a list of full-canvas images with their delays, and answers queries on that
 * list. giflib pulls the bytes through a callback and unpacks the whole file; the frames are then
 * painted in file order onto one shared canvas, which is copied into a Cairo surface after each
 * frame. Order matters, because what a frame leaves on the canvas is the start of the next one.
 * The queries share one lookup that handles a missing source and an index past the end.
 */
#include "imageio/CGImageSource.hpp"

#include <gif_lib.h>

#include <cairo.h>
#include <algorithm>
#include <cstring>
#include <new>

namespace vyn {

namespace {

// giflib reads through this callback; the cursor walks the caller's bytes.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto& reader = *static_cast<MemoryReader*>(gif->UserData);
    // A request past the end is cut short: with 10 bytes left and 16 asked for, 10 are copied and
    // returned, and giflib sees the short count. The offset therefore stays within the size, and
    // the subtraction cannot wrap.
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(length), reader.bytes.size() - reader.offset);
    if (count > 0) {
        std::memcpy(buffer, reader.bytes.data() + reader.offset, count);
    }
    reader.offset += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// Canvas pixels in Cairo's premultiplied ARGB32; GIF pixels are opaque or fully transparent, so
// premultiplying changes nothing.
using Canvas = std::vector<std::uint32_t>;

constexpr std::uint32_t kTransparent = 0;

std::uint32_t opaque(const GifColorType& colour) {
    return 0xff000000u | (std::uint32_t(colour.Red) << 16) | (std::uint32_t(colour.Green) << 8) | colour.Blue;
}

// The canvas as an image of its own (the canvas goes on changing).
std::optional<CGImage> snapshot(const Canvas& canvas, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through the status of the surface it returns, not through a null
    // pointer, and even a failed surface is given back with destroy.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_surface_flush(surface);
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride is Cairo's choice and counts bytes, while the canvas is packed by width, so
        // rows are copied one at a time.
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                    canvas.data() + static_cast<std::size_t>(y) * width,
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    // Cairo must be told that pixels were written behind its back, just as the flush above had to
    // come before the writing.
    cairo_surface_mark_dirty(surface);
    return CGImage::adopt(surface);
}

// Which canvas pixels a frame covers, clipped to the canvas.
struct Area {
    int left, top, right, bottom;
};

Area clip(const GifImageDesc& desc, int width, int height) {
    // On a canvas 100 wide, a frame at left 90 and 20 wide covers columns 90 to 100, the end
    // excluded. A frame at left 120 gives 100 to 100, an empty area that the loops skip.
    return {std::clamp(desc.Left, 0, width), std::clamp(desc.Top, 0, height),
            std::clamp(desc.Left + desc.Width, 0, width), std::clamp(desc.Top + desc.Height, 0, height)};
}

// Paints a frame's opaque pixels onto the canvas.
void paint(const SavedImage& frame, const ColorMapObject& colours, int transparentIndex, Canvas& canvas,
           int width, int height) {
    const auto& desc = frame.ImageDesc;
    const Area area = clip(desc, width, height);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // The raster is addressed in the frame's own coordinates and full width, even when the
            // frame is clipped. With left 10, top 2 and width 4, canvas pixel (12, 3) is raster
            // entry 1 * 4 + 2 = 6.
            const int index = frame.RasterBits[(y - desc.Top) * desc.Width + (x - desc.Left)];
            // A skipped pixel keeps what earlier frames left there. The second test also keeps an
            // index beyond the colour table from reading past its end. NO_TRANSPARENT_COLOR is
            // negative, so it matches no index.
            if (index == transparentIndex || index >= colours.ColorCount) {
                continue;
            }
            canvas[static_cast<std::size_t>(y) * width + x] = opaque(colours.Colors[index]);
        }
    }
}

std::vector<CGImageSource::Frame> decode(GifFileType& gif) {
    const int width = gif.SWidth;
    const int height = gif.SHeight;
    Canvas canvas(static_cast<std::size_t>(width) * height, kTransparent);
    std::vector<CGImageSource::Frame> frames;
    for (int i = 0; i < gif.ImageCount; ++i) {
        const SavedImage& frame = gif.SavedImages[i];
        // These values hold for a frame without a graphics control extension: nothing is disposed
        // of, no index is transparent, and the zero delay is shown as 0.1 s.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(&gif, i, &control);
        // A frame's own colour table takes precedence over the file's shared one. With neither,
        // the whole decode is given up, not just this frame.
        const ColorMapObject* colours = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif.SColorMap;
        if (!colours || !frame.RasterBits) {
            return {};
        }
        // Must be taken before painting. The other disposal modes do without the copy, which is as
        // large as the canvas.
        const Canvas before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas : Canvas();
        paint(frame, *colours, control.TransparentColor, canvas, width, height);
        auto image = snapshot(canvas, width, height);
        if (!image) {
            return {};
        }
        // The file counts in hundredths of a second: 1 gives 0.01 and is shown as 0.1, while 2
        // gives 0.02 and stays.
        const double unclamped = control.DelayTime / 100.0;
        frames.push_back({std::move(*image), unclamped, unclamped <= 0.01 ? 0.1 : unclamped});
        // Leave the canvas as the next frame must find it.
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            // The frame's area goes back to transparent, not to the background colour named in the
            // file. The image taken above is not affected.
            const Area area = clip(frame.ImageDesc, width, height);
            for (int y = area.top; y < area.bottom; ++y) {
                std::fill_n(canvas.begin() + static_cast<std::ptrdiff_t>(y) * width + area.left,
                            area.right - area.left, kTransparent);
            }
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    return frames;
}

const CGImageSource::Frame* frameAt(const std::shared_ptr<CGImageSource>& source, std::size_t index) {
    // The pointer returned on success points into the source's own list, so it is good for as long
    // as the source lives.
    if (!source || index >= source->frames().size()) {
        return nullptr;
    }
    return &source->frames()[index];
}

}  // namespace

std::shared_ptr<CGImageSource> CGImageSourceCreateWithData(std::span<const std::uint8_t> data) {
    // Declared before the GIF handle, so that it outlives it: giflib holds a pointer to this
    // reader.
    MemoryReader reader{data};
    int error = 0;
    GifFile gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1 || gif->SWidth < 1 ||
        gif->SHeight < 1) {
        return nullptr;
    }
    try {
        auto frames = decode(*gif);
        return frames.empty() ? nullptr : std::make_shared<CGImageSource>(std::move(frames));
    } catch (const std::bad_alloc&) {
        // A canvas size no memory holds: as unreadable as a broken file.
        return nullptr;
    }
}

std::size_t CGImageSourceGetCount(const std::shared_ptr<CGImageSource>& source) {
    return source ? source->frames().size() : 0;
}

std::optional<CGImage> CGImageSourceCreateImageAtIndex(const std::shared_ptr<CGImageSource>& source,
                                                       std::size_t index) {
    const auto* frame = frameAt(source, index);
    return frame ? std::optional<CGImage>(frame->image) : std::nullopt;
}

std::optional<NotificationValue::Dictionary> CGImageSourceCopyPropertiesAtIndex(
    const std::shared_ptr<CGImageSource>& source, std::size_t index) {
    const auto* frame = frameAt(source, index);
    if (!frame) {
        return std::nullopt;
    }
    NotificationValue::Dictionary gif{
        {std::string(kCGImagePropertyGIFUnclampedDelayTime), frame->unclampedDelay},
        {std::string(kCGImagePropertyGIFDelayTime), frame->delay},
    };
    return NotificationValue::Dictionary{{std::string(kCGImagePropertyGIFDictionary), std::move(gif)}};
}

}  // namespace vyn
