/*
 * Takes mutable attributed strings and hands the base label an NSAttributedString made from them,
 * and pairs each line limit with truncation at the tail.
 */
#include "UIKit/Labels/ZAttributedLabel.hpp"

namespace vyn {

void ZAttributedLabel::setAttributedText(const NSMutableAttributedString& attributedString) {
    UILabel::setAttributedText(NSAttributedString(attributedString));
}

void ZAttributedLabel::setNumberOfLines(int lines) {
    UILabel::setNumberOfLines(lines);
    setLineBreakMode(NSLineBreakMode::byTruncatingTail);
}

}  // namespace vyn
