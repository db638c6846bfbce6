#pragma once

#include <memory>

#include "Home/Setting/View/SettingAddressSelectorData.hpp"
#include "Home/Setting/View/SettingAddressViewDelegate.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "vyncore/VynCoreZAddressType.hpp"

namespace vyn {

class ZGhostButton;
class ZSnippetView;

// One saved place of the settings screen: its glyph, kind and address in a snippet, and an "Edit" button
// at the trailing side that reports the row's kind of place to the delegate. Main thread only.
class SettingAddressView : public ZUIView {
public:
    explicit SettingAddressView(std::shared_ptr<VynCoreZAddressType> addressType);

    std::shared_ptr<SettingAddressViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<SettingAddressViewDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<VynCoreZAddressType>& addressType() const { return addressType_; }
    const std::shared_ptr<ZSnippetView>& snippetView() const { return snippetView_; }
    const std::shared_ptr<ZGhostButton>& actionButton() const { return actionButton_; }

    // Shows the record; any number of times.
    void config(const SettingAddressSelectorType& type);
    virtual void buttonTapped();

protected:
    virtual void setupView();
    virtual void createSnippetView();
    virtual void createActionButton();
    virtual void config(const SettingAddressSelectorData& object);
    virtual void showHideActionButton(const SettingAddressSelectorData& data);

private:
    std::shared_ptr<ZSnippetView> snippetView_;
    std::shared_ptr<ZGhostButton> actionButton_;
    std::shared_ptr<VynCoreZAddressType> addressType_;
    std::weak_ptr<SettingAddressViewDelegate> delegate_;
};

}  // namespace vyn
