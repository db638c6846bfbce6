#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/CustomView/ZActioonView/ZActionViewDelegate.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

class ZFlatButton;
class ZLabel;

// A bottom action bar: an optional centred line of text above one full-width filled button, 16 points clear
// of the safe-area bottom, with a shadow. Main thread only.
class ZActionView : public ZUIView {
public:
    ZActionView();

    std::shared_ptr<ZActionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZActionViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // An absent or empty label text hides the line (keeping its old text).
    void config(const std::string& buttonText, const std::optional<std::string>& labelText);
    // Enabled: the accent style; disabled: the inactive style, which takes no taps.
    void enableButton(bool enabled);
    void actionButtonTapped();

    const std::shared_ptr<ZFlatButton>& actionButton() const { return actionButton_; }
    const std::shared_ptr<ZLabel>& label() const { return label_; }

private:
    void createViews();
    void createVerticalStackView();
    void createButton();
    void createLabel();

    std::shared_ptr<ZFlatButton> actionButton_;
    std::shared_ptr<ZLabel> label_;
    std::weak_ptr<ZActionViewDelegate> delegate_;
    std::shared_ptr<UIStackView> verticalStackView_;
};

}  // namespace vyn
