#pragma once

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "quartzcore/RecentlyUsedList.hpp"

namespace vyn {

// Drawn groups by everything that decided them, for drawing caches: the least recently used leave past
// `capacity`. Main thread only.
template <typename Key, std::size_t capacity>
class KeptGroups {
public:
    void clear() { groups_.clear(); }

    // The group `draw` leaves (a new reference the caller releases): the one kept under `key` when there
    // is one, else drawn and kept unless drawing failed. Without a key it is drawn each time.
    cairo_pattern_t* group(std::optional<Key> key, cairo_t* cr,
                           const std::function<cairo_pattern_t*()>& draw) {
        if (!key) {
            return draw();
        }
        if (const auto* kept = groups_.find(*key)) {
            return cairo_pattern_reference(kept->get());
        }
        cairo_pattern_t* drawn = draw();
        if (cairo_pattern_status(drawn) == CAIRO_STATUS_SUCCESS && cairo_status(cr) == CAIRO_STATUS_SUCCESS) {
            groups_.insert(std::move(*key), Group(cairo_pattern_reference(drawn)));
        }
        return drawn;
    }

private:
    struct PatternRelease {
        void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
    };
    using Group = std::unique_ptr<cairo_pattern_t, PatternRelease>;

    RecentlyUsedList<Key, Group, capacity> groups_;
};

}  // namespace vyn
