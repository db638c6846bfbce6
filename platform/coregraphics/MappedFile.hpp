#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace vyn {

// A file mapped read-only into memory for as long as the value lives. Only the pages read become resident,
// and they are the page cache's, so a large file costs little until it is used.
class MappedFile {
    struct Mapped {
        const std::uint8_t* data;
        std::size_t size;
    };

public:
    // Nothing for a missing, unreadable or empty file.
    static std::unique_ptr<const MappedFile> open(const std::filesystem::path& path);

    // Takes over a mapping made by open().
    explicit MappedFile(Mapped mapped) : data_(mapped.data), size_(mapped.size) {}
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace vyn
