#pragma once

#include <cstddef>
#include <string_view>

#include "foundation/NSAttributedString.hpp"

namespace vyn {

// The editable form. Every operation takes a range in UTF-16 units; an operation whose range does not lie
// inside the text changes nothing and returns false (the platform would throw).
class NSMutableAttributedString : public NSAttributedString {
public:
    using NSAttributedString::NSAttributedString;
    NSMutableAttributedString(const NSAttributedString& other) : NSAttributedString(other) {}  // NOLINT

    // Sets `key` to `value` over `range`, keeping the other attributes there.
    bool addAttribute(const Key& key, AnyValue value, NSRange range);
    bool addAttributes(const Attributes& attributes, NSRange range);
    // Replaces all attributes over `range` by `attributes`.
    bool setAttributes(const Attributes& attributes, NSRange range);
    bool removeAttribute(const Key& key, NSRange range);

    // Replaces the characters of `range` by `text` (UTF-8), which takes the attributes of the first replaced
    // character, or of the character before when the range is empty.
    bool replaceCharacters(NSRange range, std::string_view text);
    bool replaceCharacters(NSRange range, const NSAttributedString& text);
    bool deleteCharacters(NSRange range);
    bool insert(const NSAttributedString& text, std::size_t location);
    void append(const NSAttributedString& text);

private:
    // Applies `edit` to the attributes of every run inside `range`; false when the range is not inside the
    // text.
    template <class Edit>
    bool editAttributes(NSRange range, Edit edit);
};

}  // namespace vyn
