/*
 * Lends large pixel buffers to cairo surfaces and takes them back when cairo destroys the surface.
 * makeSurface() obtains a buffer through take() and attaches it as user data; giveBack() is the
 * destroy callback that passes it to keep(). The mutex guards the waiting buffers and the keeping
 * flag.
 */
#include "coregraphics/PixelBufferPool.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace vyn {

namespace {

// Cairo identifies user data by the address of this key, not its content.
const cairo_user_data_key_t pooledBufferKey{};

// Surfaces may outlive the pool at exit; their memory is then simply freed.
constinit bool poolOpen = false;

}  // namespace

PixelBufferPool& PixelBufferPool::shared() {
    static PixelBufferPool pool;
    poolOpen = true;
    return pool;
}

PixelBufferPool::~PixelBufferPool() {
    poolOpen = false;
}

cairo_surface_t* PixelBufferPool::makeSurface(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    // Cairo returns a negative stride for a width it cannot handle, which would wrap to a huge
    // byte count. A 128 x 128 surface needs 512 * 128 = 65536 bytes and is just large enough to be
    // pooled.
    if (stride <= 0 || bytes < minimumBytes) {
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    std::unique_ptr<Buffer> buffer = take(bytes);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(buffer->data.get(), CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        return surface;
    }
    // The surface owns the buffer from here (a C callback takes it back), and returns it on destruction.
    if (cairo_surface_set_user_data(surface, &pooledBufferKey, buffer.get(), &PixelBufferPool::giveBack) ==
        CAIRO_STATUS_SUCCESS) {
        static_cast<void>(buffer.release());
    } else {
        // The surface goes first, while the local pointer still holds the memory it draws into.
        cairo_surface_destroy(surface);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    return surface;
}

std::unique_ptr<PixelBufferPool::Buffer> PixelBufferPool::take(std::size_t bytes) {
    {
        const std::lock_guard lock(mutex_);
        // The size must match exactly; a larger buffer is not cut down.
        const auto found =
            std::find_if(free_.begin(), free_.end(), [bytes](const auto& b) { return b->bytes == bytes; });
        if (found != free_.end()) {
            std::unique_ptr<Buffer> buffer = std::move(*found);
            free_.erase(found);
            std::memset(buffer->data.get(), 0, bytes);
            return buffer;
        }
    }
    // make_unique zeroes the array, so new buffers are as transparent as the cleared ones.
    return std::make_unique<Buffer>(Buffer{bytes, std::make_unique<unsigned char[]>(bytes)});
}

void PixelBufferPool::keep(std::unique_ptr<Buffer> buffer) {
    const std::lock_guard lock(mutex_);
    if (!keeping_) {
        return;
    }
    // New buffers are added at the back, so the front one has waited longest and is dropped.
    if (free_.size() == kept) {
        free_.erase(free_.begin());
    }
    free_.push_back(std::move(buffer));
}

void PixelBufferPool::setKeeping(bool keeping) {
    const std::lock_guard lock(mutex_);
    keeping_ = keeping;
    if (!keeping_) {
        free_.clear();
        free_.shrink_to_fit();
    }
}

std::size_t PixelBufferPool::keptBuffers() const {
    const std::lock_guard lock(mutex_);
    return free_.size();
}

void PixelBufferPool::giveBack(void* data) {
    // Owning the buffer at once means it is freed on return if the pool is closed.
    std::unique_ptr<Buffer> buffer(static_cast<Buffer*>(data));
    if (poolOpen) {
        shared().keep(std::move(buffer));
    }
}

}  // namespace vyn
