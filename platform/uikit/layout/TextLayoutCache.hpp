#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "foundation/NSAttributedString.hpp"
#include "uikit/UIFont.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

// Text layouts by everything that decides them: the attributed text, the default font, the options, the
// screen scale sizes are rounded to and the generation of the font set. Views measure and draw the same
// text on every pass; shaping it again each time was most of the cost of a frame. A changed input is a
// different key, so an entry never goes stale; the least recently used entries leave past `capacity`.
// Main thread only.
class TextLayoutCache {
public:
    static constexpr std::size_t capacity = 512;

    static TextLayoutCache& shared();

    // Lets go of every kept layout.
    void clear() { entries_ = {}; }
    std::size_t size() const { return entries_.size(); }

    // The layout of `text`, made on first use. `fontGeneration` changes whenever the fonts text can be set
    // in change.
    std::shared_ptr<const PangoTextLayout> layout(const NSAttributedString& text, const UIFont& font,
                                                  const PangoTextLayout::Options& options,
                                                  std::uint64_t fontGeneration);

private:
    struct Key {
        NSAttributedString text;
        std::string fontName;
        CGFloat pointSize;
        PangoTextLayout::Options options;
        CGFloat scale;
        std::uint64_t fontGeneration;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<const PangoTextLayout> layout;
        std::uint64_t lastUse;
    };

    void evictLeastRecentlyUsed();

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t clock_ = 0;
};

}  // namespace vyn
