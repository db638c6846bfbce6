#pragma once

#include <optional>
#include <string>

#include "UIKit/Fonts/ZAlignment.hpp"
#include "uikit/UIColor.hpp"

namespace vyn {

// The text operations every text widget of the kit answers with its own members of the same names.
class ZSetDataProtocol {
public:
    virtual ~ZSetDataProtocol() = default;

    // No text clears what the widget shows.
    virtual void setText(std::optional<std::string> text) = 0;
    virtual void setTextColor(const UIColor& color) = 0;
    virtual void setAlignment(ZAlignment alignment) = 0;
};

}  // namespace vyn
