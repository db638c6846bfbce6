#pragma once

#include <memory>
#include <string>

#include "UIKit/Buttons/ZRadioButton.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

// A row of a radio button (16 points in, 12 from the top) and a wrapping text 8 points after it, whose
// height follows the text. A touch only dims the row: its owner decides the selection.
class ZRadioView : public ZUIView {
public:
    // A bare row, without button or label.
    explicit ZRadioView(const CGRect& frame = CGRect::zero()) : ZUIView(frame) {}
    ZRadioView(ZRadioButtonType type, ZFontType fontType = ZFontType::body2);

    // Shows the title and the selection at once.
    void setTitle(const std::string& title, bool isSelected);
    // Stores the selection, then moves the button to it at once or inside a 0.25 s cross-dissolve.
    void setSelected(bool isSelected, bool with);

    const std::shared_ptr<ZRadioButton>& radioButton() const { return radioButton_; }
    const std::shared_ptr<ZLabel>& textLabel() const { return textLabel_; }
    bool isSelected = false;

private:
    void setup(ZRadioButtonType type, ZFontType fontType);

    std::shared_ptr<ZRadioButton> radioButton_;
    std::shared_ptr<ZLabel> textLabel_;
};

}  // namespace vyn
