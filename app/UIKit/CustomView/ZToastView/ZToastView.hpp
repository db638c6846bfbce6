#pragma once

#include <memory>
#include <optional>

#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/CustomView/ZToastView/ZToastViewType.hpp"
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class ZAttributedLabel;
class ZImageTextLabelView;
class ZLabel;

// A transient message laid over a screen. Only the container (the pill or bar) is painted; the toast is as
// tall as it. Pills are rounded to half their height on every layout pass; the bar keeps square corners.
// It has no timer and no tap action. Main thread only.
class ZToastView : public ZUIView {
public:
    explicit ZToastView(ZToastViewType toastType);

    // Both colours or no change; the text colour only reaches a primary toast's label.
    virtual void setColor(const std::optional<UIColor>& textColor, const std::optional<UIColor>& bgColor);
    // Fades in while rising 4 points (2.2 s spring).
    virtual void show();
    // Sinks 4 points below the resting place while fading out, then leaves its superview.
    virtual void hide();

    void layoutSubviews() override;

    ZToastViewType toastType() const { return toastType_; }
    const std::shared_ptr<ZUIView>& containerView() const { return containerView_; }
    const std::shared_ptr<ZAttributedLabel>& toastLabel() const { return toastLabel_; }
    const std::shared_ptr<ZImageTextLabelView>& imgLblView() const { return imgLblView_; }
    const std::shared_ptr<ZLabel>& label() const { return label_; }

private:
    void setup(ZToastViewType toastType);
    void createContainerView();
    void createLabel();
    void createImageTextView();
    void createTextLabel();
    void pinContent(UIView& content, ZConstants::Padding vertical);

    std::shared_ptr<ZUIView> containerView_;
    std::shared_ptr<ZAttributedLabel> toastLabel_;
    std::shared_ptr<ZImageTextLabelView> imgLblView_;
    std::shared_ptr<ZLabel> label_;
    ZToastViewType toastType_;
};

}  // namespace vyn
