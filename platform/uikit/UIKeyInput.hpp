#pragma once

#include <string>

#include "foundation/NSRange.hpp"

namespace vyn {

// What the keyboard types into: text is inserted at the end, the delete key removes the last character,
// and the return key arrives as "\n". Each change goes through the input's delegate first.
class UIKeyInput {
public:
    virtual ~UIKeyInput() = default;
    virtual bool hasText() const = 0;
    // True when the delegate let the change through.
    virtual bool insertText(const std::string& text) = 0;
    virtual bool deleteBackward() = 0;

    // The UTF-16 range of the last character of `text` (two units for a character outside the Basic
    // Multilingual Plane); an empty range at 0 for the empty text.
    static NSRange lastCharacterRange(const std::string& text);
};

}  // namespace vyn
