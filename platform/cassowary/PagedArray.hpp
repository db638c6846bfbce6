#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vyn {

// An array that grows a page at a time (internal to the solver). The tableau keeps an entry per row and per
// symbol; a vector doubling its storage would leave up to half of it unused, and moving it would copy every
// entry. Pages stay where they are, so references to entries last as long as the array.
template <typename T, std::size_t pageSize>
class PagedArray {
public:
    std::size_t size() const { return size_; }

    T& operator[](std::size_t index) { return pages_[index / pageSize][index % pageSize]; }
    const T& operator[](std::size_t index) const { return pages_[index / pageSize][index % pageSize]; }

    // Adds a default-made entry at the end.
    T& append() {
        if (size_ == pages_.size() * pageSize) {
            pages_.push_back(std::make_unique<T[]>(pageSize));
        }
        return (*this)[size_++];
    }

private:
    std::vector<std::unique_ptr<T[]>> pages_;
    std::size_t size_ = 0;
};

}  // namespace vyn
