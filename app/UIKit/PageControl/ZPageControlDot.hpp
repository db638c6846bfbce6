#pragma once

#include "uikit/UIButton.hpp"

namespace vyn {

// One page dot: an 8-point circle in the accent colour when its page shows, the inactive colour otherwise.
// It has no action; touching it does nothing.
class ZPageControlDot : public UIButton {
public:
    explicit ZPageControlDot(const CGRect& frame = CGRect::zero());

    virtual void setup();
    virtual void layout();
    // Only the colour changes; the control's own selected state is left alone.
    virtual void setSelectedSelected(bool selected);

    void layoutSubviews() override;
};

}  // namespace vyn
