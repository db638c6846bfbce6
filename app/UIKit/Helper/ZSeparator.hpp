#pragma once

#include "uikit/UIView.hpp"

namespace vyn {

enum class ZSeparatorType { horizontal, vertical };

// A hairline in the primary separator colour: 1 point high (horizontal) or wide (vertical), through the
// size slot of the layout utilities; it takes no touches.
class ZSeparator : public UIView {
public:
    explicit ZSeparator(ZSeparatorType type);

    ZSeparatorType type() const { return type_; }

private:
    ZSeparatorType type_;
};

}  // namespace vyn
