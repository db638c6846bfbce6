#pragma once

#include "material/MDCTextInputControllerBase.hpp"

namespace vyn {

// Draws the field with an outline in the colour of its state; the placeholder floats onto the outline.
class MDCTextInputControllerOutlined : public MDCTextInputControllerBase {
public:
    explicit MDCTextInputControllerOutlined(const std::shared_ptr<MDCTextField>& textInput)
        : MDCTextInputControllerBase(textInput, MDCTextField::Appearance::Style::outlined) {}
};

}  // namespace vyn
