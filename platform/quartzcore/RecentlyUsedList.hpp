#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyn {

// A few values by key, the least recently used leaving once `capacity` are kept. A list searched in order:
// for the handful of entries a drawing cache keeps, cheaper than hashing keys as large as theirs.
template <typename Key, typename Value, std::size_t capacity>
class RecentlyUsedList {
public:
    // The value kept for `key`, now the most recently used; nullptr when none is.
    Value* find(const Key& key) {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& entry) { return entry.key == key; });
        if (found == entries_.end()) {
            return nullptr;
        }
        found->lastUse = ++clock_;
        return &found->value;
    }

    void insert(Key key, Value value) {
        if (entries_.size() >= capacity) {
            entries_.erase(
                std::min_element(entries_.begin(), entries_.end(),
                                 [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; }));
        }
        entries_.push_back({std::move(key), std::move(value), ++clock_});
    }

    void clear() {
        entries_.clear();
        entries_.shrink_to_fit();
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::uint64_t lastUse;
    };

    std::vector<Entry> entries_;
    std::uint64_t clock_ = 0;
};

}  // namespace vyn
