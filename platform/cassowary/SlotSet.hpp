#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace vyn {

// A set of tableau slot numbers (internal to the solver). There is one per symbol and most hold a few dozen
// slots, so it is a single pointer to one array that starts with its capacity, size and hash seed: up to 64
// members the array is a plain list, searched from end to end; beyond, an open-addressing table with linear
// probing and backward-shift deletion, since a column may hold thousands of slots and lose one at every merge
// that cancels a cell. Clearing keeps the array, so that a column refilled by later pivots allocates nothing,
// while `release` gives it back.
class SlotSet {
public:
    bool empty() const { return size() == 0; }
    std::uint32_t size() const { return slots_ ? slots_[sizeIndex] : 0; }

    // Takes a slot not in the set yet: the tableau knows, and a list is then spared a search. `seed` is any
    // number that differs between sets (the tableau passes the symbol's id): it decides where members go
    // once the set is a table, so that sets do not share one order (see `homeOf`).
    void insert(std::uint32_t slot, std::uint32_t seed) {
        if (!slots_) {
            grow(seed);
        }
        if (!isHashed()) {
            if (size() == capacity()) {
                grow(seed);
            }
            if (!isHashed()) {
                members()[size()] = slot;
                ++slots_[sizeIndex];
                return;
            }
        } else if ((size() + 1) * 4 > capacity() * 3) {
            grow(seed);
        }
        insertHashed(slot);
    }

    void erase(std::uint32_t slot) {
        if (empty()) {
            return;
        }
        if (!isHashed()) {
            std::uint32_t* end = members() + size();
            std::uint32_t* found = std::find(members(), end, slot);
            if (found != end) {
                *found = *(end - 1);
                --slots_[sizeIndex];
            }
            return;
        }
        std::uint32_t* table = members();
        std::size_t hole = positionOf(slot);
        if (table[hole] == none) {
            return;
        }
        // Pull back every later member of the run that may live in the hole, so that probes never stop early.
        std::size_t mask = capacity() - 1;
        for (std::size_t next = (hole + 1) & mask; table[next] != none; next = (next + 1) & mask) {
            std::size_t home = homeOf(table[next]);
            bool staysPut = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!staysPut) {
                table[hole] = table[next];
                hole = next;
            }
        }
        table[hole] = none;
        --slots_[sizeIndex];
        // A column that held most rows for a while (a symbol everything depended on, pivoted out again) gives
        // back its room once it is under a quarter full, so that the tableau's memory follows its cells.
        if (size() * 4 < capacity() && capacity() > 2 * listCapacity) {
            rebuild(std::max(2 * listCapacity, std::bit_ceil(size() * 2)), slots_[seedIndex]);
        }
    }

    void clear() {
        if (slots_) {
            std::fill_n(members(), isHashed() ? capacity() : 0, none);
            slots_[sizeIndex] = 0;
        }
    }

    void release() { slots_.reset(); }
    // Empties the set, keeping a list's room, which is small and mostly refilled soon, but giving back a
    // table's.
    void shed() {
        if (isHashed()) {
            release();
        } else {
            clear();
        }
    }

    template <typename Visit>
    void forEach(Visit&& visit) const {
        if (!slots_) {
            return;
        }
        const std::uint32_t* table = members();
        if (!isHashed()) {
            std::for_each(table, table + size(), visit);
            return;
        }
        for (std::size_t at = 0; at < capacity(); ++at) {
            if (table[at] != none) {
                visit(table[at]);
            }
        }
    }

private:
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t listCapacity = 64;
    static constexpr std::size_t capacityIndex = 0;
    static constexpr std::size_t sizeIndex = 1;
    static constexpr std::size_t seedIndex = 2;
    static constexpr std::size_t header = 3;

    std::uint32_t capacity() const { return slots_ ? slots_[capacityIndex] : 0; }
    bool isHashed() const { return capacity() > listCapacity; }
    std::uint32_t* members() { return slots_.get() + header; }
    const std::uint32_t* members() const { return slots_.get() + header; }

    std::size_t homeOf(std::uint32_t slot) const {
        // A substitution fills columns in the order of another column's table. Were homes the same function
        // of the slot in every table, members would come sorted by home and pile up behind each other; each
        // table's own seed makes the orders unrelated. (The mix is MurmurHash3's finaliser.) The seed comes
        // from the set's owner, not from a counter or an address, so that a solver does the same work
        // whatever ran before it.
        std::uint32_t mixed = slot ^ slots_[seedIndex];
        mixed = (mixed ^ (mixed >> 16U)) * 0x85EBCA6BU;
        mixed = (mixed ^ (mixed >> 13U)) * 0xC2B2AE35U;
        return (mixed ^ (mixed >> 16U)) & (capacity() - 1);
    }

    std::size_t positionOf(std::uint32_t slot) const {
        const std::uint32_t* table = members();
        std::size_t mask = capacity() - 1;
        std::size_t at = homeOf(slot);
        while (table[at] != none && table[at] != slot) {
            at = (at + 1) & mask;
        }
        return at;
    }

    void insertHashed(std::uint32_t slot) {
        std::size_t at = positionOf(slot);
        if (members()[at] == none) {
            members()[at] = slot;
            ++slots_[sizeIndex];
        }
    }

    // Lists grow by half, and turn into a table at most three quarters full once past `listCapacity`.
    void grow(std::uint32_t seed) {
        std::uint32_t oldCapacity = capacity();
        std::uint32_t grown = oldCapacity == 0 ? 4 : oldCapacity + oldCapacity / 2;
        if (isHashed()) {
            grown = oldCapacity * 2;
        } else if (grown > listCapacity) {
            grown = std::bit_ceil((size() + 1) * 4 / 3 + 1);
        }
        rebuild(grown, seed * 0x9E3779B9U);
    }

    void rebuild(std::uint32_t newCapacity, std::uint32_t seedWord) {
        SlotSet old;
        std::swap(old, *this);
        slots_ = std::make_unique_for_overwrite<std::uint32_t[]>(header + newCapacity);
        slots_[capacityIndex] = newCapacity;
        slots_[sizeIndex] = 0;
        slots_[seedIndex] = seedWord;
        clear();
        old.forEach([this](std::uint32_t slot) {
            if (isHashed()) {
                insertHashed(slot);
            } else {
                members()[slots_[sizeIndex]++] = slot;
            }
        });
    }

    std::unique_ptr<std::uint32_t[]> slots_;
};

}  // namespace vyn
