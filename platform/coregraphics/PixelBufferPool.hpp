#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace vyn {

// Pixel memory for bitmaps, handed on from bitmaps that were let go to new ones of the same size. A fresh
// buffer the size of a screen costs a page fault for every 4 KiB on its first write, every frame; a reused
// one costs clearing it. Small bitmaps are cheap either way and are not kept.
class PixelBufferPool {
public:
    // Buffers smaller than this are left to the allocator.
    static constexpr std::size_t minimumBytes = 64 * 1024;
    // Buffers kept waiting for a bitmap.
    static constexpr std::size_t kept = 4;

    static PixelBufferPool& shared();
    ~PixelBufferPool();

    // An ARGB32 image surface of `width` x `height`, every pixel transparent; its memory comes back to the
    // pool when the surface is destroyed. Never null (an error surface when it cannot be made).
    cairo_surface_t* makeSurface(int width, int height);
    // While not keeping, the pool gives the memory of every buffer back to the system at once, those waiting
    // for a bitmap first: bitmaps let go while nothing is drawn are not worth keeping.
    void setKeeping(bool keeping);
    std::size_t keptBuffers() const;

private:
    struct Buffer {
        std::size_t bytes;
        std::unique_ptr<unsigned char[]> data;
    };

    static void giveBack(void* buffer);
    std::unique_ptr<Buffer> take(std::size_t bytes);
    void keep(std::unique_ptr<Buffer> buffer);

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Buffer>> free_;
    bool keeping_ = true;
};

}  // namespace vyn
