#pragma once

#include <memory>

#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

class HomeLoginVM;
class MobileLoginView;
class MobilePrefixView;
class ZLabelView;
class ZSeparator;

// Hears a tap on the country part of the chooser's mobile row.
class MobileLoginViewDelegate {
public:
    virtual ~MobileLoginViewDelegate() = default;
    virtual void mobileLoginViewDidTapCountryCode(MobileLoginView& view) = 0;
};

// The chooser's mobile row, display only: the selected country's flag and prefix with a drop-down arrow, a
// short vertical hairline and the grey prompt. It reports a tap on the country part alone; a tap elsewhere
// on the row is its owner's to handle. Main thread only.
class MobileLoginView : public ZUIView {
public:
    MobileLoginView();

    // Shows the chooser's selected country and prompt; each call replaces what the last one set.
    void config(const HomeLoginVM& vm);

    const std::shared_ptr<MobilePrefixView>& mobilePrefixView() const { return mobilePrefixView_; }
    const std::shared_ptr<ZSeparator>& verticalSeparator() const { return verticalSeparator_; }
    const std::shared_ptr<ZLabelView>& textLabelView() const { return textLabelView_; }
    std::shared_ptr<MobileLoginViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<MobileLoginViewDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    void setupViews();
    void createPrefixView();
    void createSeparator();
    void createTextLabel();
    void prefixViewTapped();

    std::shared_ptr<MobilePrefixView> mobilePrefixView_;
    std::shared_ptr<ZSeparator> verticalSeparator_;
    std::shared_ptr<ZLabelView> textLabelView_;
    std::weak_ptr<MobileLoginViewDelegate> delegate_;
};

}  // namespace vyn
