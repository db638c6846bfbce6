#pragma once

#include <memory>
#include <optional>
#include <string>

#include "uikit/UIView.hpp"

namespace vyn {

class ZLabel;

// One coloured band of the score bar: as wide as its `width` says (read by the proportional stack through
// the intrinsic size), 24 points high, with a centred caption.
class BarView : public UIView {
public:
    BarView();

    CGFloat width() const { return width_; }
    void setWidth(CGFloat width);
    const std::shared_ptr<ZLabel>& label() const { return label_; }
    void setText(const std::optional<std::string>& text);

    CGSize intrinsicContentSize() const override;

private:
    void setupView();
    void createLabel();

    CGFloat width_ = 1;
    std::shared_ptr<ZLabel> label_;
};

}  // namespace vyn
