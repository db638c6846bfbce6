#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "cassowary/Symbol.hpp"

namespace vyn {

// A hash map from symbols to values stored in one flat array (internal to the solver): open addressing with
// linear probing and backward-shift deletion, so that erasing leaves no tombstones and inserting allocates
// only when the table grows. The tableau's pivots insert and erase constantly; a node-based map would
// allocate on each of them. References to values last until the next insertion.
template <typename Value>
class SymbolMap {
public:
    std::size_t size() const { return size_; }

    Value* find(Symbol key) {
        std::size_t slot = slotOf(key);
        return slot < entries_.size() && entries_[slot].key == key ? &entries_[slot].value : nullptr;
    }
    const Value* find(Symbol key) const { return const_cast<SymbolMap*>(this)->find(key); }

    // The value for `key`, made with `Value{}` when absent.
    Value& operator[](Symbol key) {
        if ((size_ + 1) * 4 > entries_.size() * 3) {
            grow();
        }
        Entry& entry = entries_[slotOf(key)];
        if (!entry.key.isValid()) {
            entry.key = key;
            ++size_;
        }
        return entry.value;
    }

    void erase(Symbol key) {
        std::size_t hole = slotOf(key);
        if (hole >= entries_.size() || !(entries_[hole].key == key)) {
            return;
        }
        // Pull back every later entry of the run that may live in the hole, so that probes never stop early.
        std::size_t mask = entries_.size() - 1;
        for (std::size_t next = (hole + 1) & mask; entries_[next].key.isValid(); next = (next + 1) & mask) {
            std::size_t home = homeOf(entries_[next].key);
            bool staysPut = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!staysPut) {
                entries_[hole] = std::move(entries_[next]);
                hole = next;
            }
        }
        entries_[hole] = Entry{};
        --size_;
    }

    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (const Entry& entry : entries_) {
            if (entry.key.isValid()) {
                visit(entry.key, entry.value);
            }
        }
    }

private:
    struct Entry {
        Symbol key;
        Value value{};
    };

    std::size_t homeOf(Symbol key) const {
        // Fibonacci hashing: the top bits of the product spread consecutive ids across the table.
        return static_cast<std::size_t>((key.id() * 0x9E3779B97F4A7C15ULL) >> shift_);
    }

    // Where `key` is, or the empty entry where it would go; past the end while the table is empty.
    std::size_t slotOf(Symbol key) const {
        if (entries_.empty()) {
            return 0;
        }
        std::size_t mask = entries_.size() - 1;
        std::size_t slot = homeOf(key);
        while (entries_[slot].key.isValid() && !(entries_[slot].key == key)) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }

    void grow() {
        std::vector<Entry> old =
            std::exchange(entries_, std::vector<Entry>(entries_.empty() ? 8 : entries_.size() * 2));
        shift_ = 64;
        for (std::size_t capacity = entries_.size(); capacity > 1; capacity /= 2) {
            --shift_;
        }
        size_ = 0;
        for (Entry& entry : old) {
            if (entry.key.isValid()) {
                (*this)[entry.key] = std::move(entry.value);
            }
        }
    }

    std::vector<Entry> entries_;
    std::size_t size_ = 0;
    unsigned shift_ = 64;
};

}  // namespace vyn
