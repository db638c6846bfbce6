#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZLabel;
class ZSeparator;

// A one-line disclaimer between two grey hairlines, 8 points from each; the view is as tall as that. No
// screen uses it.
class NoTripDisclaimerView : public ZUIView {
public:
    explicit NoTripDisclaimerView(const CGRect& frame = CGRect::zero());

    // No text empties the label.
    void setText(std::optional<std::string> text);

    const std::shared_ptr<ZSeparator>& topSeparator() const { return topSeparator_; }
    const std::shared_ptr<ZLabel>& disclaimerLabel() const { return disclaimerLabel_; }
    const std::shared_ptr<ZSeparator>& bottomSeparator() const { return bottomSeparator_; }

private:
    std::shared_ptr<ZSeparator> topSeparator_;
    std::shared_ptr<ZLabel> disclaimerLabel_;
    std::shared_ptr<ZSeparator> bottomSeparator_;
};

}  // namespace vyn
