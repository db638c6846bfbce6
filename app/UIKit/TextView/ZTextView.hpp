#pragma once

#include <optional>
#include <string>

#include "UIKit/Labels/ZSetDataProtocol.hpp"
#include "uikit/UIFont.hpp"
#include "uikit/UITextView.hpp"

namespace vyn {

// The kit's multi-line text input: body2 text in the primary colour, 4-point insets, a 1-point separator
// border with 4-point corners, an accent cursor. Sized by layout only. Main thread only.
class ZTextView : public UITextView, public ZSetDataProtocol {
public:
    // Whatever the frame, the view starts from a zero frame.
    explicit ZTextView(const CGRect& frame = CGRect::zero());

    // No text empties the view.
    void setText(std::optional<std::string> text) override;
    void setTextColor(const UIColor& color) override;
    virtual void setFont(const UIFont& font);
    void setAlignment(ZAlignment alignment) override;

private:
    void setupProperties();
};

}  // namespace vyn
