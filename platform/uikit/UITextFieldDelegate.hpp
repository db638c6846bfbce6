#pragma once

#include <string>

#include "foundation/NSRange.hpp"

namespace vyn {

class UITextField;

// Lets an owner watch and steer the editing of a text field; every call has the platform's default.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(UITextField&) { return true; }
    virtual void textFieldDidBeginEditing(UITextField&) {}
    virtual bool textFieldShouldEndEditing(UITextField&) { return true; }
    virtual void textFieldDidEndEditing(UITextField&) {}
    // `range` counts UTF-16 units of the current text; `string` replaces it.
    virtual bool textFieldShouldChangeCharactersIn(UITextField&, NSRange range, const std::string& string) {
        (void)range;
        (void)string;
        return true;
    }
    virtual bool textFieldShouldClear(UITextField&) { return true; }
    virtual bool textFieldShouldReturn(UITextField&) { return true; }
};

}  // namespace vyn
