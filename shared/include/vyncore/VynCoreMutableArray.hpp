#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vyn {

// A mutable list shared with the layer: the exported view models hand out their own lists this way, so a
// holder sees what later fetches put there, and a list given to a setter is the one later fetches fill.
// Elements are the layer's objects behind the exported class T (T::Value); objectAtIndex makes a new face
// over the same object each time, so compare elements with isEqual. Main thread only.
template <class T>
class VynCoreMutableArray {
public:
    using Storage = std::vector<std::shared_ptr<typename T::Value>>;

    VynCoreMutableArray() : storage_(std::make_shared<Storage>()) {}
    explicit VynCoreMutableArray(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {}

    std::size_t count() const { return storage_->size(); }
    // The element at `index`, which must be below count().
    std::shared_ptr<T> objectAtIndex(std::size_t index) const {
        return std::make_shared<T>(storage_->at(index));
    }
    void addObject(const T& object) { storage_->push_back(object.value()); }
    void removeObjectAtIndex(std::size_t index) {
        storage_->erase(storage_->begin() + static_cast<std::ptrdiff_t>(index));
    }
    void removeAllObjects() { storage_->clear(); }

    // The list both sides share.
    const std::shared_ptr<Storage>& storage() const { return storage_; }

private:
    std::shared_ptr<Storage> storage_;
};

}  // namespace vyn
