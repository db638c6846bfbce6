#pragma once

#include <memory>

#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetErrorProtocol.hpp"
#include "UIKit/ErrorView/RUKErrorViewDelegate.hpp"
#include "UIKit/ErrorView/ZErrorVM.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

class ZFlatButton;
class ZLabel;
class ZOutlineButton;

// The error card shown in a bottom sheet: title, body and up to two buttons stacked 16 points apart, inset
// by `padding` from the top and sides and 24 points from the bottom. It reports taps to its delegate and
// never closes itself. Main thread only.
class RUKErrorView : public ZUIView, public ZSheetErrorProtocol {
public:
    explicit RUKErrorView(std::shared_ptr<ZErrorVM> errorVM,
                          CGFloat padding = rawValue(ZConstants::Padding::k16));

    std::shared_ptr<ZError> error() const override { return error_; }
    const std::shared_ptr<ZErrorVM>& errorVM() const { return errorVM_; }
    void setErrorVM(std::shared_ptr<ZErrorVM> errorVM) { errorVM_ = std::move(errorVM); }
    std::shared_ptr<RUKErrorViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<RUKErrorViewDelegate> delegate) { delegate_ = std::move(delegate); }
    CGFloat padding() const { return padding_; }

    const std::shared_ptr<ZLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ZLabel>& bodyLabel() const { return bodyLabel_; }
    const std::shared_ptr<ZOutlineButton>& secondaryActionButton() const { return secondaryActionButton_; }
    const std::shared_ptr<ZFlatButton>& primaryActionButton() const { return primaryActionButton_; }

    // Fills the card from the view model.
    virtual void config();
    virtual void secondaryActionButtonTapped();
    virtual void primaryActionButtonTapped();

private:
    void setupView();
    void createVerticalStackView();

    std::shared_ptr<ZError> error_;
    std::shared_ptr<ZLabel> titleLabel_;
    std::shared_ptr<ZLabel> bodyLabel_;
    std::shared_ptr<ZOutlineButton> secondaryActionButton_;
    std::shared_ptr<ZFlatButton> primaryActionButton_;
    std::shared_ptr<UIStackView> verticalStackView_;
    std::shared_ptr<ZErrorVM> errorVM_;
    std::weak_ptr<RUKErrorViewDelegate> delegate_;
    CGFloat padding_ = 0;
};

}  // namespace vyn
