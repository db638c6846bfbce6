#pragma once

#include <string>

#include "foundation/NSRange.hpp"
#include "uikit/UIScrollViewDelegate.hpp"

namespace vyn {

class UITextView;

// Lets an owner watch and steer the editing of a text view; every call has the platform's default.
class UITextViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(UITextView&) { return true; }
    virtual void textViewDidBeginEditing(UITextView&) {}
    virtual bool textViewShouldEndEditing(UITextView&) { return true; }
    virtual void textViewDidEndEditing(UITextView&) {}
    // `range` counts UTF-16 units of the current text; `text` replaces it.
    virtual bool textViewShouldChangeTextIn(UITextView&, NSRange range, const std::string& text) {
        (void)range;
        (void)text;
        return true;
    }
    virtual void textViewDidChange(UITextView&) {}
};

}  // namespace vyn
