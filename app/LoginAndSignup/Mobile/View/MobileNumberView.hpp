#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class MobileNumberView;
class MobilePrefixView;
class UITextFieldDelegate;
class ZTextField;

// Hears taps on the number field's country prefix.
class MobileNumberViewDelegate {
public:
    virtual ~MobileNumberViewDelegate() = default;
    virtual void mobileNumberView(MobileNumberView& didTapOnPrefixView) = 0;
};

// A phone number input: the country prefix box on the left, an outlined number field on the right. It knows
// no countries or rules; its owner sets the texts and listens to the inner field.
class MobileNumberView : public ZUIView {
public:
    MobileNumberView();

    std::shared_ptr<MobileNumberViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<MobileNumberViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void setTextFieldDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate);
    // The typed number, read from the inner field at each access.
    std::optional<std::string> textFieldText() const;
    bool selectView() const { return selectView_; }
    void setSelectView(bool selected);
    bool isEnabled() const { return isEnabled_; }
    void setIsEnabled(bool enabled);

    void setErrorText(std::optional<std::string> text);
    void setMobilePlaceHolder(const std::optional<std::string>& text);
    void setText(const std::optional<std::string>& text);
    void setMobilePrefix(const std::optional<std::string>& text, const std::optional<std::string>& imageUrl,
                         bool showArrow = true);
    void becomeMobileFirstResponder();
    void resignMobileFirstResponder();
    void setTextColor(const UIColor& color);

    const std::shared_ptr<MobilePrefixView>& prefixView() const { return prefixView_; }
    const std::shared_ptr<ZTextField>& textField() const { return textField_; }

private:
    void createTextfieldView();
    void createPrefixView();
    void updateBorder();
    void prefixViewTapped();

    std::shared_ptr<MobilePrefixView> prefixView_;
    std::shared_ptr<ZTextField> textField_;
    std::weak_ptr<MobileNumberViewDelegate> delegate_;
    bool selectView_ = false;
    bool isEnabled_ = true;
};

}  // namespace vyn
