#pragma once

#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Separator/ZSeparatorType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

// The hairline of the kit: a strip in a separator colour whose thickness (1 point at first) is its one
// size constraint, a height for a horizontal line and a width for a vertical one. The owner pins its
// position and length. It takes no touches.
class ZSeparator : public ZUIView {
public:
    explicit ZSeparator(ZSeparatorType type);

    ZSeparatorType type() const { return type_; }
    virtual void setSeparatorColor(const UIColor& color);
    virtual void setSeparatorThickness(ZConstants::Separator thickness);
    // Changes the one size constraint; 0 keeps the line in the layout with no thickness.
    virtual void setSeparatorThickness(CGFloat thickness);

private:
    void setProperties(ZSeparatorType type);
    void setThickness(CGFloat thickness);

    ZSeparatorType type_ = ZSeparatorType::horizontal;
};

}  // namespace vyn
