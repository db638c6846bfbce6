/*
 * Maps a regular file into memory and unmaps it when the owning object is destroyed.
 */
#include "coregraphics/MappedFile.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vyn {

std::unique_ptr<const MappedFile> MappedFile::open(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    // Starting as MAP_FAILED lets every failure below reach the one check after the descriptor is
    // closed. Size 0 is excluded because mmap rejects an empty length.
    void* mapping = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        mapping =
            mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    // The mapping keeps the file's pages; the descriptor is no longer needed.
    ::close(descriptor);
    if (mapping == MAP_FAILED) {
        return nullptr;
    }
    return std::make_unique<const MappedFile>(
        Mapped{static_cast<const std::uint8_t*>(mapping), static_cast<std::size_t>(status.st_size)});
}

MappedFile::~MappedFile() {
    // Copying is deleted, so each mapping is released once, with the length it was mapped with.
    munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace vyn
