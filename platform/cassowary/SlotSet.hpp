#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace vyn {

// A set of tableau slot numbers stored in one flat array (internal to the solver): open addressing with
// linear probing and backward-shift deletion. A column of the tableau may hold thousands of slots and lose
// one at every merge that cancels a cell, so both insertion and removal must be constant time. There is one
// per symbol, so it is kept to a pointer and two counts; clearing keeps the array, so that a column refilled
// by later pivots allocates nothing, while `release` gives it back.
class SlotSet {
public:
    SlotSet() = default;
    SlotSet(SlotSet&& other) noexcept
        : slots_(std::move(other.slots_)),
          size_(std::exchange(other.size_, 0)),
          capacityBits_(std::exchange(other.capacityBits_, 0)) {}
    SlotSet& operator=(SlotSet&& other) noexcept {
        slots_ = std::move(other.slots_);
        size_ = std::exchange(other.size_, 0);
        capacityBits_ = std::exchange(other.capacityBits_, 0);
        return *this;
    }
    ~SlotSet() = default;
    SlotSet(const SlotSet&) = delete;
    SlotSet& operator=(const SlotSet&) = delete;

    bool empty() const { return size_ == 0; }

    void insert(std::uint32_t slot) {
        if ((size_ + 1U) * 4U > capacity() * 3U) {
            grow();
        }
        std::size_t at = positionOf(slot);
        if (slots_[at] == none) {
            slots_[at] = slot;
            ++size_;
        }
    }

    void erase(std::uint32_t slot) {
        if (size_ == 0) {
            return;
        }
        std::size_t hole = positionOf(slot);
        if (slots_[hole] == none) {
            return;
        }
        // Pull back every later member of the run that may live in the hole, so that probes never stop early.
        std::size_t mask = capacity() - 1;
        for (std::size_t next = (hole + 1) & mask; slots_[next] != none; next = (next + 1) & mask) {
            std::size_t home = homeOf(slots_[next]);
            bool staysPut = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!staysPut) {
                slots_[hole] = slots_[next];
                hole = next;
            }
        }
        slots_[hole] = none;
        --size_;
    }

    void clear() {
        std::fill_n(slots_.get(), capacity(), none);
        size_ = 0;
    }

    void release() {
        slots_.reset();
        size_ = 0;
        capacityBits_ = 0;
    }

    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (std::size_t at = 0; at < capacity(); ++at) {
            if (slots_[at] != none) {
                visit(slots_[at]);
            }
        }
    }

private:
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

    std::size_t capacity() const { return capacityBits_ == 0 ? 0 : std::size_t{1} << capacityBits_; }

    std::size_t homeOf(std::uint32_t slot) const {
        // Fibonacci hashing: the top bits of the product spread consecutive slots across the table.
        return static_cast<std::size_t>((slot * 0x9E3779B97F4A7C15ULL) >> (64U - capacityBits_));
    }

    std::size_t positionOf(std::uint32_t slot) const {
        std::size_t mask = capacity() - 1;
        std::size_t at = homeOf(slot);
        while (slots_[at] != none && slots_[at] != slot) {
            at = (at + 1) & mask;
        }
        return at;
    }

    void grow() {
        std::size_t oldCapacity = capacity();
        std::unique_ptr<std::uint32_t[]> old = std::move(slots_);
        capacityBits_ = static_cast<std::uint8_t>(capacityBits_ == 0 ? 2 : capacityBits_ + 1);
        slots_ = std::make_unique_for_overwrite<std::uint32_t[]>(capacity());
        clear();
        for (std::size_t at = 0; at < oldCapacity; ++at) {
            if (old[at] != none) {
                insert(old[at]);
            }
        }
    }

    std::unique_ptr<std::uint32_t[]> slots_;
    std::uint32_t size_ = 0;
    std::uint8_t capacityBits_ = 0;
};

}  // namespace vyn
