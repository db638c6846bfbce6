/*
 * Hands out finished text layouts from one hash map, so a repeated request gets the same shared
 * object without shaping the text again. A request becomes a key, which also takes in the current
 * screen scale; a match is returned, and a miss builds a layout and stores it. A counter stepped
 * on each request orders the entries by use, and the lowest value leaves when the map is full.
 */
#include "uikit/layout/TextLayoutCache.hpp"

#include <algorithm>
#include <functional>

#include "uikit/UIScreen.hpp"

namespace vyn {

namespace {

void combineHash(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

TextLayoutCache& TextLayoutCache::shared() {
    static TextLayoutCache cache;
    return cache;
}

std::size_t TextLayoutCache::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::u16string>()(key.text.utf16());
    // Only the number of runs is hashed, so equal strings with different attributes can collide;
    // the full key comparison tells them apart.
    combineHash(seed, key.text.runs().size());
    combineHash(seed, std::hash<std::string>()(key.fontName));
    combineHash(seed, std::hash<CGFloat>()(key.pointSize));
    combineHash(seed, std::hash<CGFloat>()(key.options.maxWidth));
    combineHash(seed, std::hash<int>()(key.options.numberOfLines));
    combineHash(seed, std::hash<CGFloat>()(key.options.maxHeight));
    combineHash(seed, static_cast<std::size_t>(key.options.alignment));
    combineHash(seed, static_cast<std::size_t>(key.options.lineBreakMode));
    combineHash(seed, std::hash<CGFloat>()(key.scale));
    combineHash(seed, key.fontGeneration);
    return seed;
}

std::shared_ptr<const PangoTextLayout> TextLayoutCache::layout(const NSAttributedString& text,
                                                               const UIFont& font,
                                                               const PangoTextLayout::Options& options,
                                                               std::uint64_t fontGeneration) {
    Key key{text, font.fontName(), font.pointSize(), options, UIScreen::main().scale(), fontGeneration};
    if (auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUse = ++clock_;
        return found->second.layout;
    }
    // Making room before inserting keeps the map at 512 entries at most. A caller still holding an
    // evicted layout keeps it alive through its shared pointer.
    if (entries_.size() >= capacity) {
        evictLeastRecentlyUsed();
    }
    auto made = std::make_shared<const PangoTextLayout>(text, font, options);
    entries_.emplace(std::move(key), Entry{made, ++clock_});
    return made;
}

void TextLayoutCache::evictLeastRecentlyUsed() {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    if (oldest != entries_.end()) {
        entries_.erase(oldest);
    }
}

}  // namespace vyn
