/*
 * Holds text as UTF-16 together with a list of runs, each a range and the attributes that apply to
 * it. The runs are sorted, touch one another and cover the whole text, and an empty text has none;
 * the searches and merges here depend on that. Locations and lengths count UTF-16 units, not bytes
 * or characters. Lookups find a run by binary search, while edits rebuild or split the run list
 * and `coalesce` joins equal neighbours again.
 */
#include "foundation/NSAttributedString.hpp"

#include <algorithm>

#include "foundation/Utf16.hpp"

namespace vyn {
namespace {

const NSAttributedString::Attributes& noAttributes() {
    static const NSAttributedString::Attributes empty;
    return empty;
}

constexpr NSRange kNotFound{NSRange::NSNotFound, 0};

// Ranges that do not overlap give length 0; the comparison is needed because the unsigned `end -
// start` would wrap. {0, 3} and {5, 2} give start 5 and end 3, so {5, 0}.
NSRange intersection(NSRange a, NSRange b) {
    const std::size_t start = std::max(a.location, b.location);
    const std::size_t end = std::min(a.maxRange(), b.maxRange());
    return end > start ? NSRange{start, end - start} : NSRange{start, 0};
}

const AnyValue* valueIn(const NSAttributedString::Attributes& attributes,
                        const NSAttributedString::Key& key) {
    auto found = attributes.find(key);
    return found == attributes.end() ? nullptr : &found->second;
}

// A missing attribute equals another missing one, so stretches without the key join up just as
// stretches with equal values do.
bool sameValue(const AnyValue* a, const AnyValue* b) {
    return (a == nullptr && b == nullptr) || (a != nullptr && b != nullptr && *a == *b);
}

}  // namespace

NSAttributedString::NSAttributedString(std::string_view text, Attributes attributes)
    : text_(Utf16::fromUtf8(text)) {
    // An empty text gets no run, and the attributes passed with it are dropped.
    if (!text_.empty()) {
        runs_.push_back(Run{{0, text_.size()}, std::move(attributes)});
    }
}

std::string NSAttributedString::string() const {
    return Utf16::toUtf8(text_);
}

namespace {

// The index of the run holding `location`, which must lie inside the text.
std::size_t runIndexAt(const std::vector<NSAttributedString::Run>& runs, std::size_t location) {
    // Finds the first run that starts after `location` and steps back one. With runs starting at
    // 0, 5 and 9, location 5 finds index 2 and returns 1. An empty list would make the subtraction
    // wrap.
    auto found = std::upper_bound(
        runs.begin(), runs.end(), location,
        [](std::size_t at, const NSAttributedString::Run& run) { return at < run.range.location; });
    return static_cast<std::size_t>(found - runs.begin()) - 1;
}

}  // namespace

const NSAttributedString::Attributes& NSAttributedString::attributes(std::size_t location,
                                                                     NSRange* effectiveRange) const {
    if (location >= length()) {
        if (effectiveRange != nullptr) {
            *effectiveRange = kNotFound;
        }
        return noAttributes();
    }
    // The returned reference points into the run itself, so it lasts until the runs change.
    const auto& run = runs_[runIndexAt(runs_, location)];
    if (effectiveRange != nullptr) {
        *effectiveRange = run.range;
    }
    return run.attributes;
}

const AnyValue* NSAttributedString::attribute(const Key& key, std::size_t location,
                                              NSRange* effectiveRange) const {
    if (location >= length()) {
        if (effectiveRange != nullptr) {
            *effectiveRange = kNotFound;
        }
        return nullptr;
    }
    const std::size_t index = runIndexAt(runs_, location);
    const AnyValue* value = valueIn(runs_[index].attributes, key);
    if (effectiveRange != nullptr) {
        // Widen over neighbouring runs that differ in other attributes only.
        std::size_t first = index;
        // Take runs {0, 3} bold and red, {3, 4} bold, {7, 2} plain. Asking for bold at 4 starts at
        // index 1, widens back to index 0, stops before index 2 and reports {0, 7}.
        while (first > 0 && sameValue(valueIn(runs_[first - 1].attributes, key), value)) {
            --first;
        }
        std::size_t last = index;
        while (last + 1 < runs_.size() && sameValue(valueIn(runs_[last + 1].attributes, key), value)) {
            ++last;
        }
        *effectiveRange = {runs_[first].range.location,
                           runs_[last].range.maxRange() - runs_[first].range.location};
    }
    return value;
}

void NSAttributedString::enumerateAttributes(
    NSRange range, const std::function<void(const Attributes&, NSRange)>& block) const {
    const NSRange clipped = intersection(range, {0, length()});
    for (const auto& run : runs_) {
        const NSRange part = intersection(run.range, clipped);
        if (part.length > 0) {
            block(run.attributes, part);
        }
    }
}

// Reports the longest stretches over which the key keeps one value, with a null value where the
// key is absent. Runs that differ just in other attributes are joined before the block is called.
void NSAttributedString::enumerateAttribute(
    const Key& key, NSRange range, const std::function<void(const AnyValue*, NSRange)>& block) const {
    const NSRange clipped = intersection(range, {0, length()});
    const AnyValue* current = nullptr;
    NSRange stretch{0, 0};
    for (const auto& run : runs_) {
        const NSRange part = intersection(run.range, clipped);
        if (part.length == 0) {
            continue;
        }
        const AnyValue* value = valueIn(run.attributes, key);
        // The length tells whether a stretch is open; `current` cannot, since null is also a real
        // value here. Adding lengths is enough because clipped runs touch.
        if (stretch.length > 0 && sameValue(current, value)) {
            stretch.length += part.length;
            continue;
        }
        if (stretch.length > 0) {
            block(current, stretch);
        }
        current = value;
        stretch = part;
    }
    // The loop reports a stretch when the next one begins, so the last is still pending here.
    if (stretch.length > 0) {
        block(current, stretch);
    }
}

std::optional<NSAttributedString> NSAttributedString::attributedSubstring(NSRange range) const {
    if (!contains(range)) {
        return std::nullopt;
    }
    NSAttributedString result;
    result.text_ = text_.substr(range.location, range.length);
    for (const auto& run : runs_) {
        const NSRange part = intersection(run.range, range);
        if (part.length > 0) {
            // Locations are rebased to the new text: run {3, 4} cut by range {5, 4} leaves {5, 2},
            // stored as {0, 2}.
            result.runs_.push_back(Run{{part.location - range.location, part.length}, run.attributes});
        }
    }
    return result;
}

NSRange NSAttributedString::range(std::string_view text) const {
    const std::u16string needle = Utf16::fromUtf8(text);
    // Searching for an empty text would match at 0, so it is turned into not found.
    if (needle.empty()) {
        return kNotFound;
    }
    const auto at = text_.find(needle);
    return at == std::u16string::npos ? kNotFound : NSRange{at, needle.size()};
}

// Splits runs so that both ends of `range` fall on run borders, then returns the half-open index
// span of the runs inside it. One run {0, 10} with range {3, 4} becomes {0, 3}, {3, 4}, {7, 3} and
// gives {1, 2}. The text looks the same afterwards, but equal neighbours may remain until
// `coalesce` runs, which makes the indexes stale.
std::pair<std::size_t, std::size_t> NSAttributedString::isolate(NSRange range) {
    auto splitAt = [this](std::size_t at) {
        if (at == 0 || at >= length()) {
            return;
        }
        const std::size_t index = runIndexAt(runs_, at);
        Run& run = runs_[index];
        if (run.range.location == at) {
            return;
        }
        // The tail is built before the run is shortened, as it needs the old end. The insert comes
        // last because it can invalidate `run`.
        Run tail{{at, run.range.maxRange() - at}, run.attributes};
        run.range.length = at - run.range.location;
        runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(tail));
    };
    splitAt(range.location);
    splitAt(range.maxRange());
    std::size_t first = 0;
    while (first < runs_.size() && runs_[first].range.location < range.location) {
        ++first;
    }
    std::size_t last = first;
    while (last < runs_.size() && runs_[last].range.maxRange() <= range.maxRange()) {
        ++last;
    }
    return {first, last};
}

// Drops empty runs and joins neighbours with equal attributes. Extending the length alone is right
// because the runs touch in order.
void NSAttributedString::coalesce() {
    std::vector<Run> merged;
    merged.reserve(runs_.size());
    for (auto& run : runs_) {
        if (run.range.length == 0) {
            continue;
        }
        if (!merged.empty() && merged.back().attributes == run.attributes) {
            merged.back().range.length += run.range.length;
            continue;
        }
        merged.push_back(std::move(run));
    }
    runs_ = std::move(merged);
}

// Swaps the text and runs of `range` for those of `replacement`. The range must lie inside the
// text, or the unsigned length of the part after it would wrap. The new runs are collected apart,
// so the old runs and lengths stay readable until the end.
void NSAttributedString::replace(NSRange range, const NSAttributedString& replacement) {
    std::vector<Run> runs;
    for (const auto& run : runs_) {
        const NSRange before = intersection(run.range, {0, range.location});
        if (before.length > 0) {
            runs.push_back(Run{before, run.attributes});
        }
    }
    for (const auto& run : replacement.runs_) {
        runs.push_back(Run{{run.range.location + range.location, run.range.length}, run.attributes});
    }
    // Where the text after the range will begin. Replacing {3, 4} in 10 units with 2 units gives
    // 5, so an old run {7, 3} moves to {5, 3}.
    const std::size_t shiftedStart = range.location + replacement.length();
    for (const auto& run : runs_) {
        const NSRange after = intersection(run.range, {range.maxRange(), length() - range.maxRange()});
        if (after.length > 0) {
            runs.push_back(
                Run{{after.location - range.maxRange() + shiftedStart, after.length}, run.attributes});
        }
    }
    text_.replace(range.location, range.length, replacement.text_);
    runs_ = std::move(runs);
    // The seams on either side of the inserted runs may now join equal attributes.
    coalesce();
}

}  // namespace vyn
