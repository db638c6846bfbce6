#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/AnyValue.hpp"
#include "foundation/NSRange.hpp"

namespace vyn {

// Text with attributes over stretches of it, counted in UTF-16 code units as the platform counts them (a
// character outside the Basic Multilingual Plane, such as most emoji, takes two units).
//
// Attribute values are boxed (`AnyValue`): Foundation stores colours, fonts and paragraph styles of the UI
// kit without knowing their types. The text-styling attributes the kits read are named in `Key`; numbers
// (kern, baseline offset) are stored as double, underline and strikethrough styles as their std::int64_t raw
// values.
//
// A value type: copies are independent. Not thread-safe; use one instance from one thread at a time.
class NSAttributedString {
public:
    using Key = std::string;
    using Attributes = std::map<Key, AnyValue>;

    // The attribute names of the text system.
    struct Keys {
        static inline const Key foregroundColor = "NSColor";
        static inline const Key font = "NSFont";
        static inline const Key kern = "NSKern";
        static inline const Key paragraphStyle = "NSParagraphStyle";
        static inline const Key underlineStyle = "NSUnderline";
        static inline const Key underlineColor = "NSUnderlineColor";
        static inline const Key strikethroughStyle = "NSStrikethrough";
        static inline const Key strikethroughColor = "NSStrikethroughColor";
        static inline const Key baselineOffset = "NSBaselineOffset";
    };

    // One stretch of uniform attributes.
    struct Run {
        NSRange range;
        Attributes attributes;
        bool operator==(const Run&) const = default;
    };

    NSAttributedString() = default;
    // `text` is UTF-8; invalid sequences are replaced by U+FFFD. `attributes` cover the whole text.
    explicit NSAttributedString(std::string_view text, Attributes attributes = {});

    // The text as UTF-8.
    std::string string() const;
    const std::u16string& utf16() const { return text_; }
    // Length in UTF-16 code units.
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    // The attributes at `location` and, through `effectiveRange`, the whole run that holds them. An index
    // outside the text gives no attributes and the range {NSNotFound, 0}.
    const Attributes& attributes(std::size_t location, NSRange* effectiveRange = nullptr) const;
    // One attribute at `location`, or nullptr; `effectiveRange` is the run around it (as above).
    const AnyValue* attribute(const Key& key, std::size_t location, NSRange* effectiveRange = nullptr) const;
    // The attribute's value as T at `location`, or nullptr when absent or of another type.
    template <class T>
    const T* attribute(const Key& key, std::size_t location) const {
        const AnyValue* value = attribute(key, location);
        return value == nullptr ? nullptr : value->get<T>();
    }

    // Calls `block` for each run in `range` (clipped to the text), in order, with the run's part inside it.
    void enumerateAttributes(NSRange range,
                             const std::function<void(const Attributes&, NSRange)>& block) const;
    // Calls `block` for each stretch of `range` where `key` keeps one value (nullptr where it is absent).
    void enumerateAttribute(const Key& key, NSRange range,
                            const std::function<void(const AnyValue*, NSRange)>& block) const;

    // The runs in order, adjacent runs with equal attributes merged. Empty for the empty text.
    const std::vector<Run>& runs() const { return runs_; }

    // The part within `range`, or nothing when the range does not lie inside the text.
    std::optional<NSAttributedString> attributedSubstring(NSRange range) const;

    // The first occurrence of `text` (exact, case-sensitive), or {NSNotFound, 0}. The empty text is not
    // found.
    NSRange range(std::string_view text) const;

    bool operator==(const NSAttributedString&) const = default;

protected:
    bool contains(NSRange range) const {
        return range.location <= length() && range.length <= length() - range.location;
    }
    // Splits runs so that `range` starts and ends on run boundaries; returns the indices [first, last).
    std::pair<std::size_t, std::size_t> isolate(NSRange range);
    void coalesce();
    void replace(NSRange range, const NSAttributedString& replacement);

    std::u16string text_;
    std::vector<Run> runs_;
};

}  // namespace vyn
