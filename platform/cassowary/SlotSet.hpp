#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vyn {

// A set of tableau slot numbers stored in one flat array (internal to the solver): open addressing with
// linear probing and backward-shift deletion. A column of the tableau may hold thousands of slots and lose
// one at every merge that cancels a cell, so both insertion and removal must be constant time; clearing
// keeps the array, so that a column refilled by later pivots allocates nothing.
class SlotSet {
public:
    bool empty() const { return size_ == 0; }

    void insert(std::uint32_t slot) {
        if ((size_ + 1) * 4 > slots_.size() * 3) {
            grow();
        }
        std::size_t at = positionOf(slot);
        if (slots_[at] == none) {
            slots_[at] = slot;
            ++size_;
        }
    }

    void erase(std::uint32_t slot) {
        if (slots_.empty()) {
            return;
        }
        std::size_t hole = positionOf(slot);
        if (slots_[hole] == none) {
            return;
        }
        // Pull back every later member of the run that may live in the hole, so that probes never stop early.
        std::size_t mask = slots_.size() - 1;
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
        std::fill(slots_.begin(), slots_.end(), none);
        size_ = 0;
    }

    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (std::uint32_t slot : slots_) {
            if (slot != none) {
                visit(slot);
            }
        }
    }

private:
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

    std::size_t homeOf(std::uint32_t slot) const {
        return static_cast<std::size_t>((slot * 0x9E3779B97F4A7C15ULL) >> shift_);
    }

    std::size_t positionOf(std::uint32_t slot) const {
        std::size_t mask = slots_.size() - 1;
        std::size_t at = homeOf(slot);
        while (slots_[at] != none && slots_[at] != slot) {
            at = (at + 1) & mask;
        }
        return at;
    }

    void grow() {
        std::vector<std::uint32_t> old(slots_.empty() ? 4 : slots_.size() * 2, none);
        old.swap(slots_);
        shift_ = 64;
        for (std::size_t capacity = slots_.size(); capacity > 1; capacity /= 2) {
            --shift_;
        }
        size_ = 0;
        for (std::uint32_t slot : old) {
            if (slot != none) {
                insert(slot);
            }
        }
    }

    std::vector<std::uint32_t> slots_;
    std::uint32_t size_ = 0;
    unsigned shift_ = 64;
};

}  // namespace vyn
