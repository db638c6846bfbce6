#pragma once

#include "foundation/NSMutableAttributedString.hpp"
#include "uikit/UILabel.hpp"

namespace vyn {

// A label that shows a ready-made attributed string, one line until told otherwise.
class ZAttributedLabel : public UILabel {
public:
    explicit ZAttributedLabel(const CGRect& frame = CGRect::zero()) : UILabel(frame) {}

    virtual void setAttributedText(const NSMutableAttributedString& attributedString);
    // 0 allows any number of lines; the last one shown is truncated at its tail.
    virtual void setNumberOfLines(int lines = 0);
};

}  // namespace vyn
