#pragma once

#include "material/MDCTextInputControllerBase.hpp"

namespace vyn {

// Draws the field on a light fill with an underline in the colour of its state; the placeholder floats to
// the top of the fill.
class MDCTextInputControllerFilled : public MDCTextInputControllerBase {
public:
    explicit MDCTextInputControllerFilled(const std::shared_ptr<MDCTextField>& textInput)
        : MDCTextInputControllerBase(textInput, MDCTextField::Appearance::Style::filled) {}
};

}  // namespace vyn
